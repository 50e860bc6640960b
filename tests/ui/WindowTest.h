#pragma once

// A test of the real window over the real screens on a headless platform: the window shown at
// its default size, its widgets found by their object names.
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "frontend/MainWindow.h"
#include "support/TestApp.h"

namespace amort::frontend {

class WindowTest : public ::testing::Test {
protected:
    WindowTest() : window_(app_.world(), app_.platform().numbers, nullptr) { window_.show(); }

    // The widget of that name and class; a failure, and nullptr, when there is none.
    template <class W>
    W* Widget(const std::string& name) {
        W* widget = window_.findChild<W*>(QString::fromStdString(name));
        EXPECT_NE(widget, nullptr) << "no widget named " << name;
        return widget;
    }

    testing::TestApp app_;
    MainWindow window_;
};

}  // namespace amort::frontend
