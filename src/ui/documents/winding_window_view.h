// The winding window's picture in a window: the picture of one design with
// a caption above, or a text in its place.
#pragma once

#include <QString>
#include <QWidget>

#include "design/winding_window_figures.h"

namespace ei::gui {

// A widget that shows the picture of one design, with a caption above.
class WindingWindowView : public QWidget {
public:
    explicit WindingWindowView(QWidget* parent = nullptr);
    void setFigures(const WindingWindowFigures& figures, const QString& caption);
    const WindingWindowFigures& figures() const { return figures_; }
    // What the view says instead of a picture, when not the default.
    void setEmptyText(const QString& text);
    QString emptyText() const { return emptyText_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindingWindowFigures figures_;
    QString caption_;
    QString emptyText_;
};

}  // namespace ei::gui
