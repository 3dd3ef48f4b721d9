// The design data sheet's window ("Form1") as data.
#pragma once

#include "layout/form_layout.h"

namespace ei::gui {

const FormLayout& designLayout();

}  // namespace ei::gui
