// amort_bare_window: an empty Qt Widgets window of the app's default size, as the baseline of
// bench/process-bench.
#include <QApplication>
#include <QWidget>

#include "frontend/PaintTrace.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(412, 860);
    amort::frontend::InstallPaintTrace(&window, [] { return std::string("bare"); });
    window.show();
    return QApplication::exec();
}
