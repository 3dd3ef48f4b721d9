// Screenshots of both sheets as the window system shows them, for looking
// at the layout: the design sheet before and after a compute on its
// defaults and after ten presses (the verdicts that no longer fit at the top
// left in the strip at the foot), the cost sheet before and after its compute,
// and the background menu over the cost sheet.
//
//   eisheet_screenshots DIR
//
// Writes form1.png, form1_computed.png, form1_pressed.png, form2.png,
// form2_computed.png, form2_menu.png, factory_data.png, factory_prices.png
// (工厂资料's two tabs) and form1_focused.png (工作频率 400 typed, with the
// focus) into DIR; exits 0 when all were written.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTextStream>
#include <QThread>
#include <QWindow>

#include "ui/factory_data/factory_data_window.h"
#include "ui/setup/application_setup.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"
#include "ui/sheets/sheet_menu.h"

namespace ei::gui {
namespace {

void settle() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
}

// Grabs the window from the screen, as the window system shows it.
bool snap(QWidget& window, const QString& path) {
    window.show();
    window.raise();
    for (int i = 0; i < 100 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i) settle();
    window.repaint();
    settle();
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    const bool saved = !shot.isNull() && shot.save(path);
    QTextStream(stderr) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
}

// The background menu open over the window, both grabbed from the screen.
bool snapMenu(DesignWindow& design, SheetForm& window, const QString& path) {
    const auto menu = design.menu().contextMenu(window);
    menu->popup(window.mapToGlobal(QPoint(40, 40)));
    for (int i = 0; i < 100 && !(menu->windowHandle() && menu->windowHandle()->isExposed()); ++i) settle();
    settle();
    const QRect area = window.frameGeometry().united(menu->geometry());
    const QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    menu->close();
    const bool saved = !shot.isNull() && shot.save(path);
    QTextStream(stderr) << (saved ? "wrote " : "could not write ") << path << '\n';
    return saved;
}

int takeScreenshots(DesignWindow& design, const QString& dir) {
    if (!QDir().mkpath(dir)) return 1;
    const QDir out(dir);
    bool ok = snap(design, out.filePath(QStringLiteral("form1.png")));
    design.compute();
    ok = snap(design, out.filePath(QStringLiteral("form1_computed.png"))) && ok;
    for (int press = 1; press < 10; ++press) design.compute();
    ok = snap(design, out.filePath(QStringLiteral("form1_pressed.png"))) && ok;
    design.showCostSheet();
    CostWindow& cost = *design.costWindow();
    ok = snap(cost, out.filePath(QStringLiteral("form2.png"))) && ok;
    cost.compute();
    ok = snap(cost, out.filePath(QStringLiteral("form2_computed.png"))) && ok;
    ok = snapMenu(design, cost, out.filePath(QStringLiteral("form2_menu.png"))) && ok;
    design.showFactoryData();
    FactoryDataWindow& data = *design.factoryData();
    ok = snap(data, out.filePath(QStringLiteral("factory_data.png"))) && ok;
    data.findChild<QTabWidget*>()->setCurrentIndex(1);
    ok = snap(data, out.filePath(QStringLiteral("factory_prices.png"))) && ok;
    data.close();
    design.showDesignSheet();
    design.control("cboF1")->setFocus();
    static_cast<QComboBox*>(design.control("cboF1"))->setEditText(QStringLiteral("400"));
    ok = snap(design, out.filePath(QStringLiteral("form1_focused.png"))) && ok;
    return ok ? 0 : 1;
}

}  // namespace
}  // namespace ei::gui

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ei::gui::setUpApplication(app);
    if (argc != 2) {
        QTextStream(stderr) << "usage: eisheet_screenshots DIR\n";
        return 2;
    }
    ei::Order designOrder;
    ei::gui::DesignWindow design(designOrder);
    return ei::gui::takeScreenshots(design, QString::fromLocal8Bit(argv[1]));
}
