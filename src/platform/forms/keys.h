// Key strokes as the screens' handlers see them, in two steps: first the
// key-down (which key, with which modifiers; a handler may consume it), then,
// for a key that types a character, the key press with the character's code
// (13 for Enter, 8 for Backspace), which a handler may change or cancel by
// setting it to 0. A window's key preview sees both before the focused
// control does.
//
//     connect(txtSearch, &TextBox::keyPress, [](KeyPress &k) {
//         k.code = isDigit(k.code) ? 0 : upperCase(k.code);
//     });
//     auto *preview = new KeyPreview(frmFinal);
//     connect(preview, &KeyPreview::keyDown, [](KeyDown &k) {
//         if (k.key == Qt::Key_F5) { reload(); k.consume(); }
//     });
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;
class QWidget;

struct KeyDown
{
    int key = 0; // a Qt::Key; 0 once consumed
    Qt::KeyboardModifiers modifiers;

    void consume() { key = 0; }
    bool isConsumed() const { return key == 0; }
    bool isEnter() const { return key == Qt::Key_Return || key == Qt::Key_Enter; }
};

struct KeyPress
{
    int code = 0; // the character's code; 0 cancels the key

    void cancel() { code = 0; }
    bool isCancelled() const { return code == 0; }
};

namespace forms {

inline constexpr int kEnterCode = 13;
inline constexpr int kBackspaceCode = 8;

// The character code a key event types (Enter gives 13 on every keyboard),
// 0 when the key types nothing (arrows, function keys).
int characterCode(const QKeyEvent *event);
// The same event with another character: the key a filter put in its place.
QKeyEvent withCharacter(const QKeyEvent *event, int code);

// A key stroke the control does not take travels on to its parents as the
// same event, and application-wide key watchers see it at each of them.
// firstSight() marks the event for one watcher (one bit each, in the high
// bits of its time stamp, which nothing else reads) and answers whether this
// watcher sees it for the first time.
inline constexpr quint64 kPreviewWatcher = quint64(1) << 62;
inline constexpr quint64 kLockKeyWatcher = quint64(1) << 61;
bool firstSight(QKeyEvent *event, quint64 watcher);

// One Tab stroke on the control: the focus moves on in its window's tab
// order, through the same path a typed Tab takes (key preview included).
void sendTab(QWidget *control);

// The keys every window of the program shares, after its key preview and
// its controls have had their say:
// - Enter on a focused command button (push or tool button) presses it.
// - Esc that no control took, in a window of its own that is not the main
//   window (a dialog), presses the dialog's cancel button: the one marked
//   with setCancelButton(), else an enabled, visible button captioned
//   Cancel, Close or Exit; without one it closes the dialog when the dialog
//   has a close box. A dialog with neither stays open.
// Qt's own dialog windows (QDialog, message boxes) keep their own rules.
// Installed once, by the first window or key preview made.
void installKeyRules();
// Marks the button Esc presses in its window (the window's Cancel button).
void setCancelButton(QAbstractButton *button);
// The button Esc presses in the window now, nullptr when there is none.
QAbstractButton *cancelButton(const QWidget *window);
// Whether the window's title bar has a close box.
bool hasCloseBox(const QWidget *window);

} // namespace forms

// A window's key preview: every key stroke aimed at a control of the window
// (the innermost window with a preview, for nested ones) is offered here
// first. A key-down consumed here never reaches the control; a key press
// changed here reaches it changed. Owned by the window it previews.
class KeyPreview : public QObject
{
    Q_OBJECT
public:
    explicit KeyPreview(QWidget *window);
    ~KeyPreview() override;

    QWidget *window() const { return m_window; }
    void setEnabled(bool on) { m_enabled = on; }
    bool isEnabled() const { return m_enabled; }

signals:
    void keyDown(KeyDown &key);
    void keyPress(KeyPress &key);
    void keyUp(KeyDown &key);

private:
    QPointer<QWidget> m_window;
    bool m_enabled = true;
};
