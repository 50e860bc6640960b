#pragma once

// A screen of the real window at a phone's sizes, its banner shown: the widgets driven as a user
// does (typed into, clicked, Enter in a field), each input followed by a frame of the model and
// the window brought in step; and what the user sees checked, a widget in view within the page
// and above the banner. Each test of a suite runs at every size of kPhoneSizes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <string>

#include "frontend/AdViews.h"
#include "frontend/MainWindow.h"
#include "ui/WindowTest.h"

namespace amort::frontend {

struct PhoneSize {
    int width;
    int height;
};

// A common phone, and a small one.
inline constexpr PhoneSize kPhoneSizes[] = {{412, 860}, {360, 740}};

// "412x860": the test's name at that size.
inline std::string PhoneSizeName(const ::testing::TestParamInfo<PhoneSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class PhoneWindowTest : public WindowTest, public ::testing::WithParamInterface<PhoneSize> {
protected:
    explicit PhoneWindowTest(const char* screen) {
        window_.resize(GetParam().width, GetParam().height);
        window_.Banner().show();
        app_.Open(screen);
        Settle();
    }
    void Settle() {
        window_.Sync();
        for (int i = 0; i < 3; ++i) QApplication::sendPostedEvents();
    }
    // The field emptied, then the text typed into it.
    void Type(const std::string& field, const char* text) {
        QLineEdit* edit = Widget<QLineEdit>(field);
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    void Click(const std::string& button) {
        QPushButton* push = Widget<QPushButton>(button);
        ASSERT_NE(push, nullptr);
        QTest::mouseClick(push, Qt::LeftButton);
        app_.world().RunFrame();
        Settle();
    }
    // The text typed into the focused field, then Enter.
    void Enter(const std::string& field, const char* text) {
        QApplication::setActiveWindow(&window_);
        QLineEdit* edit = Widget<QLineEdit>(field);
        ASSERT_NE(edit, nullptr);
        edit->setFocus(Qt::TabFocusReason);
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        app_.world().RunFrame();
        Settle();
    }
    // The widget lies within the page's visible part, which ends above the banner; a label there
    // says something.
    void ExpectInView(const std::string& name) {
        QWidget* widget = Widget<QWidget>(name);
        auto* page = Widget<QScrollArea>("body");
        ASSERT_NE(widget, nullptr);
        ASSERT_NE(page, nullptr);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            ASSERT_FALSE(label->text().isEmpty()) << name << " is empty";
        }
        const QRect box(widget->mapTo(&window_, QPoint(0, 0)), widget->size());
        const QRect view(page->viewport()->mapTo(&window_, QPoint(0, 0)), page->viewport()->size());
        const QRect banner(window_.Banner().mapTo(&window_, QPoint(0, 0)), window_.Banner().size());
        EXPECT_TRUE(view.contains(box))
            << name << " " << box.x() << "," << box.y() << " " << box.width() << "×" << box.height()
            << ", page " << view.x() << "," << view.y() << " " << view.width() << "×"
            << view.height();
        EXPECT_GT(banner.height(), 0);
        EXPECT_LE(box.bottom(), banner.top()) << name << " under the banner";
    }
};

}  // namespace amort::frontend
