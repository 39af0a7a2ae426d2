// What a look at a window checks, so that a test of how a window looks
// asserts it rather than only saving a picture: a control lying partly
// outside the window or its container, two controls a nurse works covering
// each other, a caption cut short by the width of its label or button.
//
//     testui::showActive(window);
//     EXPECT_TRUE(testui::looksWhole(window));
//     testui::saveScreenshot(window, "frmPostDiet");
#pragma once

#include <gtest/gtest.h>

class QWidget;

namespace testui {

// The window must be shown. Fails naming each fault by the controls' code
// names.
::testing::AssertionResult looksWhole(const QWidget &window);

} // namespace testui
