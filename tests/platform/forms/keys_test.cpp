#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/forms/validation.h"
#include "support/forms/controls.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window of boxes laid out top to bottom, with a button at the end.
struct Boxes : QWidget
{
    explicit Boxes(int count)
    {
        auto *layout = new QVBoxLayout(this);
        for (int i = 0; i < count; ++i) {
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
    EXPECT_EQ(order, QStringList({"down", "press a", "down", "down", "press b"}));
}

TEST(TextBox, EnterInAnAdvancingBoxMovesOnInTheWindowsTabOrder)
{
    Boxes w(3);
    // The window's tab order, not the layout's: 0, 2, 1, OK.
    QWidget::setTabOrder(w.boxes[0], w.boxes[2]);
    QWidget::setTabOrder(w.boxes[2], w.boxes[1]);
    QWidget::setTabOrder(w.boxes[1], w.button);
    testui::showActive(w);
    for (TextBox *b : w.boxes)
        b->setAdvancesOnEnter(true);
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
    forms::onValidate(w.boxes[0], [&] {
        ++checks;
        return valid;
    });
    int okClicks = 0;
    QObject::connect(w.button, &QPushButton::clicked, &w, [&] { ++okClicks; });
    w.boxes[0]->setFocus();

    testui::click(*w.button);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(QApplication::focusWidget(), w.boxes[0]);
    EXPECT_EQ(okClicks, 0);

    testui::pressInFocus(Qt::Key_Tab);
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(QApplication::focusWidget(), w.boxes[0]);

    valid = true;
    testui::click(*w.button);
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
