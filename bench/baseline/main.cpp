// amort_bare_window: the baseline of bench/process-bench, a Qt Widgets window of the app's
// default size with nothing in it, or (--button) one button at a fixed place whose click changes
// the text of a label: the least a click that paints something costs in the toolkit.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "frontend/PaintTrace.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(412, 860);
    if (QApplication::arguments().contains(QStringLiteral("--button"))) {
        // Placed by hand, so the script clicks it at a known place: 206, 430 in the window.
        auto* button = new QPushButton(QStringLiteral("Cliquer"), &window);
        button->setObjectName(QStringLiteral("bare.button"));
        button->setGeometry(106, 400, 200, 60);
        auto* label = new QLabel(QStringLiteral("0"), &window);
        label->setGeometry(106, 480, 200, 30);
        QObject::connect(button, &QPushButton::clicked, label,
                         [label] { label->setText(QString::number(label->text().toInt() + 1)); });
    }
    amort::frontend::InstallPaintTrace(&window, [] { return std::string("bare"); });
    window.show();
    return QApplication::exec();
}
