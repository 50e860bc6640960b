#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QString>

namespace amort::frontend {

// A label that remembers its height for the last width asked. Layouts ask a wrapping label for
// its height at the same width many times while a page is laid out, and a QLabel lays its text
// out again for each answer. The answer is kept while the text, font, margins and width stay.
class TextLabel : public QLabel {
public:
    explicit TextLabel(QWidget* parent) : QLabel(parent) {}
    TextLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;

private:
    struct Answer {
        int width = -1;
        QString text;
        QFont font;
        QMargins margins;
        int height = 0;
    };
    mutable Answer last_;
};

}  // namespace amort::frontend
