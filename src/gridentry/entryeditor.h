// The one-line editor laid over the current cell. It hands every key first
// to its owner (which raises the host's events and applies the column's
// rules) and only then lets the line edit act on what is left of the key.
#pragma once

#include <QLineEdit>

namespace Moravel {

class EditorHooks
{
public:
    virtual ~EditorHooks() = default;
    virtual void editorKeyDown(int &keyCode, int &shift) = 0;
    virtual void editorKeyPress(int &keyAscii) = 0;
    virtual void editorDoubleClicked() = 0;
    virtual void editorFocusLost(Qt::FocusReason reason) = 0;
    virtual bool editorUpperCases() const = 0;
};

class EntryEditor : public QLineEdit
{
    Q_OBJECT

public:
    EntryEditor(EditorHooks *hooks, QWidget *parent);

    // Typing stops at this many characters (0: no limit). Texts set by code
    // are never cut, as a cell may hold a longer text than may be typed.
    void setLimit(int limit) { m_limit = limit; }
    int limit() const { return m_limit; }
    // Where a typed key goes: the start of the selection, or the caret.
    int selectionStartOrCaret() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool roomFor(int characters) const;
    void pasteWithinLimit();

    EditorHooks *m_hooks;
    int m_limit = 0;
};

// The spinner at the editor's right: an up and a down arrow, no value of
// its own.
class UpDownControl : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownControl(QWidget *parent);

signals:
    void upClicked();
    void downClicked();
};

} // namespace Moravel
