// What a printing or a written document tells its caller.
#pragma once

#include <QFont>
#include <QString>

namespace ei::gui {

struct PrintResult {
    bool ok = true;
    QString message;  // when not ok: what to tell the user, in Chinese
};

// The listing's font: fixed pitch, with the Chinese glyphs of the captions.
QFont listingFont();

}  // namespace ei::gui
