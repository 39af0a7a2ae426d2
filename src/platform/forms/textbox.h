// A single-line entry box with the key handling the screens rely on, on top
// of QLineEdit (whose read-only mode is the locked box: focusable, selectable,
// not editable).
//
// Each key stroke raises keyDown (which a handler may consume), then, for a
// key that types a character, keyPress with the character's code: a handler
// may put another character in its place (upper-casing) or cancel it by
// setting the code to 0 (digits only). A box that advances on Enter consumes
// the Enter key and moves the focus on as one Tab stroke would, in the
// window's tab order.
//
// textChanged is the box's Change: it is raised also when code sets the text;
// setTextQuietly() is the program's own clear that raises nothing.
#pragma once

#include "keys.h"

#include <QLineEdit>

class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    TextBox(const QString &name, QWidget *parent);

    // 0 means no limit (QLineEdit's own 0 would allow nothing).
    void setMaxLength(int length);
    int maxLength() const;

    void setAdvancesOnEnter(bool on) { m_advancesOnEnter = on; }
    bool advancesOnEnter() const { return m_advancesOnEnter; }

    // Sets the text without raising textChanged.
    void setTextQuietly(const QString &text);

    // Selection as start and length in characters (QLineEdit::setSelection
    // sets it); with nothing selected the start is the caret's position.
    int selectionStart() const;
    int selectionLength() const;
    void selectAllText() { QLineEdit::setSelection(0, int(text().size())); }

signals:
    void keyDown(KeyDown &key);
    void keyPress(KeyPress &key);
    void keyUp(KeyDown &key);
    void gotFocus();
    void lostFocus();
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool m_advancesOnEnter = false;
};
