// A text longer than its field shows its start: in a field without the focus,
// and in every field of a sheet's image on paper or in a PDF.
#pragma once

#include <vector>

class QLineEdit;
class QWidget;

namespace ei::gui {

// The field (a line edit or an editable list) goes back to the start of its
// text whenever it loses the focus to another control.
void showStartWithoutFocus(QWidget& field);

// While it lives, every field of `window` shows the start of its text, the
// one with the focus too; after, each cursor and selection is as it was.
class FieldStartsShown {
public:
    explicit FieldStartsShown(QWidget& window);
    ~FieldStartsShown();
    FieldStartsShown(const FieldStartsShown&) = delete;
    FieldStartsShown& operator=(const FieldStartsShown&) = delete;

private:
    struct Place {
        QLineEdit* edit;
        int cursor, selectionStart, selectionLength;
    };
    std::vector<Place> places_;
};

}  // namespace ei::gui
