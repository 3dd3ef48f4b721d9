// The cost sheet's window ("Form2") as data.
#pragma once

#include "layout/form_layout.h"

namespace ei::gui {

const FormLayout& costLayout();

}  // namespace ei::gui
