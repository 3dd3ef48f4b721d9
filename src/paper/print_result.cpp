#include "paper/print_result.h"

#include <QStringList>

namespace ei::gui {

QFont listingFont() {
    QFont font(QStringLiteral("Noto Sans Mono CJK SC"));
    font.setFamilies({QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("AR PL UKai CN")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(10);
    return font;
}

}  // namespace ei::gui
