// The design data sheet's window ("Form1") as data.
#pragma once

#include "ui/forms/form_layout.h"

namespace ei::gui {

const FormLayout& designLayout();

}  // namespace ei::gui
