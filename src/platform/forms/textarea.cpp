/*
 * Adds quiet setting of the text and an optional Enter-as-Tab to QPlainTextEdit.
 */
#include "textarea.h"

#include "keys.h"

#include <QKeyEvent>
#include <QSignalBlocker>

TextArea::TextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

TextArea::TextArea(const QString &name, QWidget *parent)
    : TextArea(parent)
{
    setObjectName(name);
}

void TextArea::setTextQuietly(const QString &text)
{
    const QSignalBlocker quiet(this);
    setPlainText(text);
}

void TextArea::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only a plain Return is diverted: Shift+Enter, and the keypad's Enter, which carries
    // KeypadModifier, go to the editor.
    if (enter && m_advancesOnEnter && event->modifiers() == Qt::NoModifier) {
        forms::sendTab(this);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
