// A document page whose content would reach below the page (a datasheet of
// seven windings with its advice, signatures and lead diagram) is drawn
// smaller, so that nothing falls off the paper: its content is drawn first
// onto a device that only measures it, then, when it is taller than the page,
// again scaled to the page's height.
#pragma once

#include "paper/pdf_document.h"

namespace ei::gui {

PdfPage fittedPage(PdfPage page);

}  // namespace ei::gui
