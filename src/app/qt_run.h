// eicalc's one Qt application, for --pdf and --archive. The first of them
// that needs Qt starts it; main's QtRunScope ends it before main returns,
// after every database connection is closed and removed. An application left
// to the exit handlers would run Qt SQL's clean-up after Qt SQL's own data
// is gone.
#pragma once

namespace ei {

class QtRunScope {
public:
    QtRunScope() = default;
    ~QtRunScope();
    QtRunScope(const QtRunScope&) = delete;
    QtRunScope& operator=(const QtRunScope&) = delete;
};

// Starts the application unless one runs: with `paint` a QGuiApplication on
// the offscreen platform (unless QT_QPA_PLATFORM names another), which
// paints with fonts and needs no display, else a QCoreApplication. False
// when the running one cannot paint.
bool startQtRun(bool paint);

}  // namespace ei
