/*
 * Puts the screens' handlers between the keyboard and QLineEdit. A press goes through keyDown,
 * then keyPress if it types a character, and reaches QLineEdit unchanged, with another character,
 * or not at all.
 */
#include "textbox.h"

#include <QKeyEvent>
#include <QPointer>
#include <QSignalBlocker>

namespace {
constexpr int kNoLimit = 32767;
}

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    QLineEdit::setMaxLength(kNoLimit);
}

TextBox::TextBox(const QString &name, QWidget *parent)
    : TextBox(parent)
{
    setObjectName(name);
}

void TextBox::setMaxLength(int length)
{
    // Zero and negative lengths become 32767, which maxLength() reports as 0 again.
    QLineEdit::setMaxLength(length > 0 ? length : kNoLimit);
}

int TextBox::maxLength() const
{
    const int n = QLineEdit::maxLength();
    return n >= kNoLimit ? 0 : n;
}

void TextBox::setTextQuietly(const QString &text)
{
    const QSignalBlocker quiet(this);
    setText(text);
}

int TextBox::selectionStart() const
{
    const int start = QLineEdit::selectionStart();
    // QLineEdit gives -1 when nothing is selected.
    return start < 0 ? cursorPosition() : start;
}

int TextBox::selectionLength() const
{
    return int(selectedText().size());
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // A handler may delete this box, for instance by closing its window, so self is checked after
    // each signal before any member is touched.
    QPointer<TextBox> self(this);
    KeyDown down{event->key(), event->modifiers()};
    emit keyDown(down);
    if (!self)
        return;
    if (down.isConsumed())
        return;

    const int code = forms::characterCode(event);
    if (code == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    KeyPress press{code};
    emit keyPress(press);
    if (!self || press.isCancelled())
        return;
    // Tested after keyPress, so a handler can still cancel Enter before the focus moves.
    if (press.code == forms::kEnterCode) {
        if (m_advancesOnEnter)
            forms::sendTab(this);
        else
            QLineEdit::keyPressEvent(event); // raises returnPressed
        return;
    }
    if (press.code == code) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The handler chose another character, such as "A" for "a": QLineEdit gets a copy of the event
    // carrying it.
    QKeyEvent changed = forms::withCharacter(event, press.code);
    QLineEdit::keyPressEvent(&changed);
}

void TextBox::keyReleaseEvent(QKeyEvent *event)
{
    KeyDown up{event->key(), event->modifiers()};
    emit keyUp(up);
    if (!up.isConsumed())
        QLineEdit::keyReleaseEvent(event);
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}
