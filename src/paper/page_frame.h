// The frame every document page is drawn in: the revision and status of the
// order's version at the foot of the page, and "草稿 — 未发布" large, light and
// see-through across its middle, over the figures, while the version is no release (or a
// release edited since). A design never stored has neither.
#pragma once

#include "documents/document_revision.h"
#include "paper/pdf_document.h"

namespace ei::gui {

// `page` drawn in the frame of `revision`.
PdfPage framedPage(PdfPage page, const DocumentRevision& revision);

}  // namespace ei::gui
