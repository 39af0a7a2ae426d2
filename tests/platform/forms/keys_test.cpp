/*
 * Follows a key from the window's preview through the focused control's keyDown and keyPress
 * handlers to the control's own editing, and on to the window, where Enter presses a focused
 * command button and Esc takes a dialog's way out. A key consumed in a keyDown handler goes no
 * further. The Validation tests add checks that run when the focus leaves a box and can hold it
 * there. Boxes and Dialog are the windows the tests work on; press and type send keys to a given
 * control, pressInFocus to the one that has the focus.
 */
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/forms/validation.h"
#include "support/forms/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A window of boxes laid out top to bottom, with a button at the end.
struct Boxes : Form
{
    explicit Boxes(int count)
    {
        auto *layout = new QVBoxLayout(this);
        for (int i = 0; i < count; ++i) {
            // Creation order is also the tab order Qt starts with: the boxes from first to last,
            // then OK. The Form is their parent and deletes them.
            boxes << new TextBox(QStringLiteral("txtBox(%1)").arg(i), this);
            layout->addWidget(boxes.back());
        }
        button = new QPushButton("&OK", this);
        button->setObjectName("cmdOK");
        layout->addWidget(button);
        resize(300, 60 * count);
    }
    QList<TextBox *> boxes;
    QPushButton *button;
};

int upperCase(int code)
{
    // For example 'a', 97, becomes 65, 'A'; digits, signs and control codes such as 8 come back
    // unchanged.
    return code >= 'a' && code <= 'z' ? code - 32 : code;
}

} // namespace

TEST(TextBox, AKeyFilterChangesOrCancelsTypedKeys)
{
    struct Case
    {
        const char *typed;
        std::function<void(KeyPress &)> filter;
        const char *shown;
    } cases[] = {
        {"dela cruz", [](KeyPress &k) { k.code = upperCase(k.code); }, "DELA CRUZ"},
        {"ab12c3", [](KeyPress &k) { if (k.code >= '0' && k.code <= '9') k.cancel(); else k.code = upperCase(k.code); }, "ABC"},
        {"12a.5/", [](KeyPress &k) {
             // 8 is Backspace, which arrives here like a character; a filter that let through
             // digits and signs alone would stop the user from deleting.
             const bool numeric = k.code == 8 || k.code == '.' || k.code == '/' || (k.code >= '0' && k.code <= '9');
             if (!numeric) k.cancel();
         }, "12.5/"},
    };
    for (const Case &c : cases) {
        Boxes w(1);
        testui::showActive(w);
        TextBox &box = *w.boxes[0];
        box.setFocus();
        QObject::connect(&box, &TextBox::keyPress, &box, c.filter);
        testui::type(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST(TextBox, KeyDownComesBeforeKeyPressAndCanConsumeTheKey)
{
    Boxes w(1);
    testui::showActive(w);
    TextBox &box = *w.boxes[0];
    box.setFocus();
    QStringList order;
    QObject::connect(&box, &TextBox::keyDown, &box, [&](KeyDown &k) {
        order << QStringLiteral("down");
        if (k.key == Qt::Key_X)
            k.consume();
    });
    QObject::connect(&box, &TextBox::keyPress, &box, [&](KeyPress &k) { order << QStringLiteral("press %1").arg(QChar(k.code)); });
    testui::type(box, "axb");
    EXPECT_EQ(box.text(), "ab");
    // x is consumed in keyDown, so it has a down without a press and does not reach the text.
    EXPECT_EQ(order, QStringList({"down", "press a", "down", "down", "press b"}));
}

TEST(TextBox, EnterInAnAdvancingBoxMovesOnInTheWindowsTabOrder)
{
    Boxes w(3);
    // The window's tab order, not the layout's: 0, 2, 1, OK.
    QWidget::setTabOrder(w.boxes[0], w.boxes[2]);
    // setTabOrder puts the second widget right after the first, so the chain has to be built from
    // front to back.
    QWidget::setTabOrder(w.boxes[2], w.boxes[1]);
    QWidget::setTabOrder(w.boxes[1], w.button);
    testui::showActive(w);
    for (TextBox *b : w.boxes)
        b->setAdvancesOnEnter(true);
    // QLineEdit sends returnPressed when it handles Enter itself, so a count of 0 shows that the
    // key was taken before that.
    QSignalSpy returned(w.boxes[0], &QLineEdit::returnPressed);
    w.boxes[0]->setFocus();

    testui::pressInFocus(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.boxes[2]);
    testui::pressInFocus(Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), w.boxes[1]);
    EXPECT_EQ(returned.count(), 0) << "the Enter key was consumed";
    EXPECT_TRUE(w.boxes[0]->text().isEmpty());

    w.boxes[1]->setAdvancesOnEnter(false);
    testui::pressInFocus(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.boxes[1]);
}

TEST(TextBox, ChangeFollowsCodeUnlessTheProgramClearsQuietly)
{
    TextBox box;
    QSignalSpy changed(&box, &QLineEdit::textChanged);
    box.setText("A");
    box.setTextQuietly("");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(box.text(), "");
}

TEST(TextArea, TabMovesOnAndEnterAdvancesOnlyWhereAsked)
{
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    auto *advancing = new TextArea(QStringLiteral("txtLympNodes"), &w);
    auto *plain = new TextArea(QStringLiteral("txtGenitalia"), &w);
    auto *button = new QPushButton(QStringLiteral("&Save"), &w);
    for (QWidget *c : {static_cast<QWidget *>(advancing), static_cast<QWidget *>(plain), static_cast<QWidget *>(button)})
        layout->addWidget(c);
    advancing->setAdvancesOnEnter(true);
    testui::showActive(w);

    advancing->setFocus();
    testui::type(*advancing, "none");
    testui::pressInFocus(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), plain);
    EXPECT_EQ(advancing->text(), "none");

    testui::type(*plain, "a");
    testui::pressInFocus(Qt::Key_Return);
    testui::type(*plain, "b");
    EXPECT_EQ(plain->text(), "a\nb") << "Enter starts a new line";
    // A plain text edit takes Tab as a character unless told otherwise; here it has to move the
    // focus and leave the text alone.
    testui::pressInFocus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
    EXPECT_EQ(plain->text(), "a\nb") << "Tab types nothing";
}

TEST(TextArea, ChangeFollowsCodeUnlessTheProgramClearsQuietly)
{
    TextArea box;
    QSignalSpy changed(&box, &QPlainTextEdit::textChanged);
    box.setText("A");
    EXPECT_EQ(changed.count(), 1);
    box.setTextQuietly("");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(box.text(), "");
}

TEST(TextBox, MaxLengthZeroMeansNoLimitAndLockedBoxesTakeNoTyping)
{
    Boxes w(1);
    testui::showActive(w);
    TextBox &box = *w.boxes[0];
    box.setFocus();
    box.setMaxLength(3);
    testui::type(box, "12345");
    EXPECT_EQ(box.text(), "123");
    EXPECT_EQ(box.maxLength(), 3);
    // Lifts the limit and reads back as 0, so that typing 45 after 123 gives 12345; QLineEdit
    // itself has no such meaning for 0.
    box.setMaxLength(0);
    EXPECT_EQ(box.maxLength(), 0);
    testui::type(box, "45");
    EXPECT_EQ(box.text(), "12345");

    box.setReadOnly(true);
    int pressed = 0;
    QObject::connect(&box, &TextBox::keyPress, &box, [&](KeyPress &) { ++pressed; });
    testui::type(box, "x");
    EXPECT_EQ(box.text(), "12345");
    EXPECT_EQ(pressed, 1) << "a locked box still sees its keys";
    box.setSelection(1, 2);
    EXPECT_EQ(box.selectionStart(), 1);
    EXPECT_EQ(box.selectionLength(), 2);
}

TEST(KeyPreview, TheWindowSeesKeysFirstAndMayTakeThem)
{
    Boxes w(1);
    testui::showActive(w);
    TextBox &box = *w.boxes[0];
    box.setFocus();
    // Belongs to the window and is deleted with it. From here on it sees keys before the box does.
    auto *preview = new KeyPreview(&w);
    QStringList order;
    QObject::connect(preview, &KeyPreview::keyDown, &w, [&](KeyDown &k) {
        order << QStringLiteral("window down");
        if (k.key == Qt::Key_F5)
            k.consume();
    });
    QObject::connect(&box, &TextBox::keyDown, &box, [&](KeyDown &) { order << QStringLiteral("box down"); });
    QObject::connect(preview, &KeyPreview::keyPress, &w, [&](KeyPress &k) { k.code = upperCase(k.code); });

    testui::press(box, Qt::Key_F5);
    EXPECT_EQ(order, QStringList({"window down"}));
    testui::type(box, "a");
    EXPECT_EQ(box.text(), "A");
    // The list still holds the entry of F5, which the window consumed; the other two are from a.
    EXPECT_EQ(order, QStringList({"window down", "window down", "box down"}));

    // A key the box ignores travels on to the window without a second preview.
    order.clear();
    testui::press(box, Qt::Key_F9);
    EXPECT_EQ(order, QStringList({"window down", "box down"}));
}

TEST(Validation, AFailedCheckKeepsTheFocusAndTheClickDoesNotAct)
{
    Boxes w(2);
    testui::showActive(w);
    int checks = 0;
    bool valid = false;
    // Runs when the focus is about to leave box 0; returning false keeps the focus there.
    forms::onValidate(w.boxes[0], [&] {
        ++checks;
        return valid;
    });
    int okClicks = 0;
    QObject::connect(w.button, &QPushButton::clicked, &w, [&] { ++okClicks; });
    w.boxes[0]->setFocus();

    // The click would take the focus to OK. The check fails, so the focus stays in box 0 and the
    // button's clicked signal is not raised.
    testui::click(*w.button);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(QApplication::focusWidget(), w.boxes[0]);
    EXPECT_EQ(okClicks, 0);

    testui::pressInFocus(Qt::Key_Tab);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(QApplication::focusWidget(), w.boxes[0]);

    valid = true;
    testui::click(*w.button);
    // One check per attempt to leave: the click, the Tab and the second click. Holding the focus
    // in the box must not run the check again.
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), w.button);
}

TEST(Validation, AControlThatCausesNoValidationTakesTheFocusUnchecked)
{
    Boxes w(2);
    testui::showActive(w);
    int checks = 0;
    forms::onValidate(w.boxes[0], [&] {
        ++checks;
        return false;
    });
    // Set on the control that receives the focus, not on the one that has the check. Since the
    // check here would refuse, the click gets through because it isn't run.
    forms::setCausesValidation(w.button, false);
    int okClicks = 0;
    QObject::connect(w.button, &QPushButton::clicked, &w, [&] { ++okClicks; });
    w.boxes[0]->setFocus();
    testui::click(*w.button);
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(okClicks, 1);
    EXPECT_FALSE(forms::causesValidation(w.button));
    EXPECT_TRUE(forms::causesValidation(w.boxes[1]));
}

TEST(Validation, ACheckThatMovesTheFocusItselfKeepsItsChoice)
{
    Boxes w(3);
    testui::showActive(w);
    forms::onValidate(w.boxes[0], [&] {
        // This move leaves box 0 as well, while its check is still running. Returning false would
        // normally keep the focus in box 0, but the check's own choice stands.
        w.boxes[2]->setFocus();
        return false;
    });
    w.boxes[0]->setFocus();
    w.boxes[1]->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), w.boxes[2]);
}

TEST(Validation, MovingToAnotherChildWindowValidatesNothing)
{
    QWidget main;
    main.resize(600, 300);
    // Two Forms inside one main window, each a child window of its own; the focus goes from a box
    // of one to a box of the other. The check would refuse if it ran.
    auto *first = new Form(&main);
    auto *second = new Form(&main);
    first->setGeometry(0, 0, 300, 300);
    second->setGeometry(300, 0, 300, 300);
    auto *box = new TextBox("txtCode", first);
    auto *other = new TextBox("txtName", second);
    int checks = 0;
    forms::onValidate(box, [&] {
        ++checks;
        return false;
    });
    testui::showActive(main);
    box->setFocus();
    other->setFocus();
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(QApplication::focusWidget(), other);
}

namespace {

// A dialog window with a box, an OK button and, when asked, a way-out button.
struct Dialog : Form
{
    Dialog(Qt::WindowFlags flags, const QString &wayOut = {})
    {
        setWindowFlags(flags);
        auto *layout = new QVBoxLayout(this);
        box = new TextBox(QStringLiteral("txtBox"), this);
        layout->addWidget(box);
        ok = new QPushButton(QStringLiteral("&OK"), this);
        layout->addWidget(ok);
        // Without a caption cancel stays null, so a test may touch it only when it has passed one.
        if (!wayOut.isEmpty()) {
            cancel = new QPushButton(wayOut, this);
            layout->addWidget(cancel);
            // Counts and does not close the window, so a test can tell a pressed button, window
            // still shown, from a close by the close box.
            QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancels; });
        }
        QObject::connect(ok, &QPushButton::clicked, [this] { ++oks; });
        resize(200, 120);
    }
    TextBox *box;
    QPushButton *ok;
    QPushButton *cancel = nullptr;
    int oks = 0, cancels = 0;
};

// CustomizeWindowHint switches off the default title bar buttons, so the close box is there only
// where WindowCloseButtonHint asks for it.
constexpr Qt::WindowFlags kWithCloseBox = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                          | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags kNoControlBox = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

} // namespace

TEST(WindowKeys, EnterOnAFocusedCommandButtonPressesItOnce)
{
    struct Case
    {
        const char *what;
        std::function<QAbstractButton *(QWidget &)> make;
        int expected;
    };
    const Case cases[] = {
        {"push button", [](QWidget &w) { return new QPushButton(QStringLiteral("Save"), &w); }, 1},
        {"tool button", [](QWidget &w) { return new QToolButton(&w); }, 1},
        {"check box: no", [](QWidget &w) { return new QCheckBox(QStringLiteral("Stat"), &w); }, 0},
        {"radio button: no", [](QWidget &w) { return new QRadioButton(QStringLiteral("Routine"), &w); }, 0},
    };
    for (const Case &c : cases) {
        Form window;
        window.resize(200, 100);
        QAbstractButton *button = c.make(window);
        int clicks = 0;
        QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
        testui::showActive(window);
        button->setFocus();
        testui::press(*button, Qt::Key_Return);
        testui::press(*button, Qt::Key_Enter, Qt::KeypadModifier);
        // Return and the keypad's Enter are pressed once each, so a command button counts 2 and a
        // check box or radio button 0.
        EXPECT_EQ(clicks, 2 * c.expected) << c.what;
    }
}

TEST(WindowKeys, EnterPressesNothingThatIsDisabledHeldOrTakenFirst)
{
    Form window;
    window.resize(200, 100);
    auto *button = new QPushButton(QStringLiteral("Save"), &window);
    int clicks = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
    testui::showActive(window);
    button->setFocus();

    // The last argument marks the event as an auto-repeat, the way a key held down arrives.
    // sendEvent handles it at once and does not take it over, so it can live on the stack.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(button, &held);
    EXPECT_EQ(clicks, 0) << "a held key";

    auto *preview = new KeyPreview(&window);
    QObject::connect(preview, &KeyPreview::keyDown, [](KeyDown &key) {
        if (key.isEnter())
            key.consume();
    });
    testui::press(*button, Qt::Key_Return);
    EXPECT_EQ(clicks, 0) << "the window's preview took it";
    // Switched off so that the next press is stopped by the disabled button and not by the
    // preview.
    preview->setEnabled(false);

    button->setEnabled(false);
    testui::press(*button, Qt::Key_Return);
    EXPECT_EQ(clicks, 0) << "disabled";
    button->setEnabled(true);
    // The same key now gets through, which shows that the zeros before came from the conditions
    // tested.
    testui::press(*button, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST(WindowKeys, EnterWalksTheBoxesOntoTheButtonAndThenPressesIt)
{
    Boxes window(2);
    for (TextBox *box : window.boxes)
        box->setAdvancesOnEnter(true);
    int clicks = 0;
    QObject::connect(window.button, &QPushButton::clicked, [&] { ++clicks; });
    testui::showActive(window);
    window.boxes[0]->setFocus();
    // The first Enter goes from box 0 to box 1, the second to OK. That second key must not press
    // the button it lands on; a third one does.
    for (int i = 0; i < 2; ++i)
        testui::pressInFocus(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), window.button);
    EXPECT_EQ(clicks, 0);
    testui::pressInFocus(Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST(WindowKeys, AQtDialogKeepsItsOwnDefaultButtonRule)
{
    // A QDialog presses its default button on Enter by itself, and a focused push button in it
    // becomes the default. The rule for focused command buttons must therefore stay out of it, or
    // B would be clicked twice.
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *first = new QPushButton(QStringLiteral("A"), &dialog);
    auto *second = new QPushButton(QStringLiteral("B"), &dialog);
    layout->addWidget(first);
    layout->addWidget(second);
    int clicks = 0;
    QObject::connect(second, &QPushButton::clicked, [&] { ++clicks; });
    testui::showActive(dialog);
    second->setFocus();
    testui::press(*second, Qt::Key_Return);
    EXPECT_EQ(clicks, 1) << "pressed once, not once by each rule";
}

TEST(WindowKeys, EscPressesTheDialogsWayOutOrClosesItByItsCloseBox)
{
    struct Case
    {
        const char *what;
        Qt::WindowFlags flags;
        QString wayOut;
        // Tells the test to name the button with setCancelButton, which makes a caption such as
        // Back count.
        bool marked;
        int cancels;
        bool stillShown;
    };
    // The caption counts without its & and without regard to case. A way-out button comes before
    // the close box, as in the Close case; without one, Esc closes the window if it has a close
    // box and otherwise does nothing.
    const Case cases[] = {
        {"Cancel", kNoControlBox, QStringLiteral("&Cancel"), false, 1, true},
        {"CANCEL", kNoControlBox, QStringLiteral("&CANCEL"), false, 1, true},
        {"Close", kWithCloseBox, QStringLiteral("&Close"), false, 1, true},
        {"Exit", kNoControlBox, QStringLiteral("E&xit"), false, 1, true},
        {"a button marked as the cancel button", kNoControlBox, QStringLiteral("&Back"), true, 1, true},
        {"another caption, close box", kWithCloseBox, QStringLiteral("&Back"), false, 0, false},
        {"close box only", kWithCloseBox, QString(), false, 0, false},
        {"no close box, no way out", kNoControlBox, QString(), false, 0, true},
        {"frameless, no way out", Qt::Dialog | Qt::FramelessWindowHint, QString(), false, 0, true},
    };
    for (const Case &c : cases) {
        Dialog dialog(c.flags, c.wayOut);
        if (c.marked)
            forms::setCancelButton(dialog.cancel);
        testui::showActive(dialog);
        dialog.box->setFocus();
        testui::press(*dialog.box, Qt::Key_Escape);
        EXPECT_EQ(dialog.cancels, c.cancels) << c.what;
        EXPECT_EQ(dialog.isVisible(), c.stillShown) << c.what;
        EXPECT_EQ(dialog.oks, 0) << c.what;
    }
}

TEST(WindowKeys, EscDoesNothingWhereAControlTookItOrTheWindowIsNoDialog)
{
    Dialog taken(kWithCloseBox, QStringLiteral("&Cancel"));
    // Taken by the box, Esc reaches neither the Cancel button nor the close box, though both are
    // there.
    QObject::connect(taken.box, &TextBox::keyDown, [](KeyDown &key) {
        if (key.key == Qt::Key_Escape)
            key.consume();
    });
    testui::showActive(taken);
    taken.box->setFocus();
    testui::press(*taken.box, Qt::Key_Escape);
    EXPECT_EQ(taken.cancels, 0);
    EXPECT_TRUE(taken.isVisible());

    Dialog window(Qt::Window, QStringLiteral("&Cancel"));
    testui::showActive(window);
    window.box->setFocus();
    testui::press(*window.box, Qt::Key_Escape);
    EXPECT_EQ(window.cancels, 0) << "a window of its own, not modal";

    // A disabled way-out button is passed over, and Esc falls through to the close box.
    Dialog disabled(kWithCloseBox, QStringLiteral("&Cancel"));
    disabled.cancel->setEnabled(false);
    testui::showActive(disabled);
    disabled.box->setFocus();
    testui::press(*disabled.box, Qt::Key_Escape);
    EXPECT_EQ(disabled.cancels, 0);
    EXPECT_FALSE(disabled.isVisible()) << "the close box closes it";
}
