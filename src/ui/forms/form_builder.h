// Builds the widgets of a sheet window from its layout rows. The builder
// knows how each kind of row looks; SheetForm wires the widgets to the record.
#pragma once

#include <span>

#include "layout/form_layout.h"
#include "paper/control_look.h"

class QWidget;

namespace ei::gui {

// A text box, list or row label for a field of the record, with its default
// text and list items.
QWidget* buildField(const ControlRow& row, const FieldSpec& fieldSpec, QWidget* parent);
// An option group titled with its caption; options are built into it.
QWidget* buildFrame(const ControlRow& row, const FieldSpec& fieldSpec, QWidget* parent);
QWidget* buildOption(const ControlRow& row, std::string_view caption, QWidget* frame);
QWidget* buildCaption(const ControlRow& row, QWidget* parent);
QWidget* buildButton(const ControlRow& row, QWidget* parent);

}  // namespace ei::gui
