// The look check of the tests (support/forms/looks.h) on small windows of
// its own: each fault a person would see is named, a sound window passes.
#include "support/forms/controls.h"
#include "support/forms/looks.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A window of 300 by 200 pixels with a label, a box and a button that fit.
struct Window
{
    // The sizes leave clear gaps, so each case below has one fault of its own making: the label
    // ends at x 70, the box runs from 80 to 280 and the button from y 160 to 188.
    Window()
    {
        window.resize(300, 200);
        label = new QLabel(QStringLiteral("Name"), &window);
        label->setObjectName(QStringLiteral("lblName"));
        label->setGeometry(10, 10, 60, 20);
        box = new QLineEdit(&window);
        box->setObjectName(QStringLiteral("txtName"));
        box->setGeometry(80, 10, 200, 22);
        button = new QPushButton(QStringLiteral("&Save"), &window);
        button->setObjectName(QStringLiteral("cmdSave"));
        button->setGeometry(200, 160, 80, 28);
    }
    // Held by value and parent of the three controls, so they are deleted with it; the pointers
    // below own nothing.
    QWidget window;
    QLabel *label;
    QLineEdit *box;
    QPushButton *button;
};

TEST(LooksWhole, NamesEachFaultAPersonWouldSee)
{
    const struct
    {
        const char *what;
        std::function<void(Window &)> spoil;
        // A piece of the expected message, not the whole of it, so the check may word the rest
        // freely.
        const char *named; // empty: the window looks whole
    } cases[] = {
        {"a sound window", [](Window &) {}, ""},
        {"a box reaching past the window", [](Window &w) { w.box->setGeometry(80, 10, 260, 22); },
         "txtName reaches outside"},
        {"a button over the box", [](Window &w) { w.button->setGeometry(150, 20, 80, 28); },
         "txtName and cmdSave cover each other"},
        {"a caption wider than its label", [](Window &w) { w.label->setText(QStringLiteral("Name of the patient")); },
         "the caption of lblName is cut"},
        {"a caption wider than its button",
         [](Window &w) { w.button->setText(QStringLiteral("Save and print the form")); },
         "the caption of cmdSave is cut"},
        {"a check box too narrow for its caption",
         [](Window &w) {
             // No pointer is kept, because the window passed as parent deletes the check box.
             auto *check = new QCheckBox(QStringLiteral("Extra Meal"), &w.window);
             check->setObjectName(QStringLiteral("chkExtra"));
             check->setGeometry(10, 60, 40, 20);
         },
         "the caption of chkExtra is cut"},
        {"a box reaching past its frame",
         [](Window &w) {
             auto *frame = new QGroupBox(&w.window);
             frame->setObjectName(QStringLiteral("fraRemarks"));
             frame->setGeometry(10, 60, 120, 80);
             auto *inner = new QLineEdit(frame);
             inner->setObjectName(QStringLiteral("txtRemarks"));
             // Ends at x 160 in a frame 120 wide, yet at 170 in the window of 300, so only a check
             // against the direct parent can find it.
             inner->setGeometry(10, 20, 150, 22);
         },
         "txtRemarks reaches outside fraRemarks"},
        {"a label beside a box may not cover it, but a wide label is no fault",
         [](Window &w) { w.label->setGeometry(10, 10, 100, 20); }, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so one spoiled layout can't leak into the next.
        Window w;
        c.spoil(w);
        // Must come before the look check, which fails a window that isn't shown, as the last test
        // proves.
        testui::showActive(w.window);
        const ::testing::AssertionResult looks = testui::looksWhole(w.window);
        // Two cases land here: the untouched window, and the label widened to end at x 110 over a
        // box that starts at 80.
        if (*c.named == '\0') {
            EXPECT_TRUE(looks);
        } else {
            EXPECT_FALSE(looks);
            EXPECT_NE(std::string(looks.message()).find(c.named), std::string::npos) << looks.message();
        }
    }
}

TEST(LooksWhole, SeesNothingOfHiddenControlsOrOfTheInsideOfAControl)
{
    Window w;
    auto *hidden = new QPushButton(QStringLiteral("Hidden"), &w.window);
    hidden->setGeometry(80, 10, 40, 20); // over the box, but not shown
    hidden->hide();
    // Qt puts the clear button inside the line edit as a child widget, so a check that went into
    // controls would find it covering part of the box.
    w.box->setClearButtonEnabled(true);
    testui::showActive(w.window);
    EXPECT_TRUE(testui::looksWhole(w.window));

    // Has no controls that could be at fault, so the failure can only come from the window not
    // being shown.
    QWidget notShown;
    EXPECT_FALSE(testui::looksWhole(notShown));
}

} // namespace
