// Key order of the editor: key down (host, then navigation), then the typed
// character (host, then the column's format), then the line edit itself.
#include "entryeditor.h"

#include "keys.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace Moravel {

EntryEditor::EntryEditor(EditorHooks *hooks, QWidget *parent)
    : QLineEdit(parent), m_hooks(hooks)
{
    // Every character reaches the cell through the key filter: no drops and
    // no context-menu paste around it.
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // This is QLineEdit's own cap and stays wide. The column's limit lives in m_limit instead,
    // because setMaxLength would also cut texts set by code.
    setMaxLength(32767);
}

int EntryEditor::selectionStartOrCaret() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

// Selected characters don't count, as the insertion replaces them. With a limit of 6, a full text
// of 6 and 2 selected, one more key gives 6 - 2 + 1 = 5 and fits.
bool EntryEditor::roomFor(int characters) const
{
    if (m_limit <= 0)
        return true;
    return text().size() - selectedText().size() + characters <= m_limit;
}

void EntryEditor::pasteWithinLimit()
{
    QString clip = QApplication::clipboard()->text();
    // Line breaks go first, so they use up none of the room. With a limit of 6, a text of 4 and 1
    // selected, the clip is cut to 3 characters; a text already over the limit leaves room for 0,
    // never a negative count.
    clip.remove(u'\n').remove(u'\r');
    if (m_limit > 0)
        clip.truncate(std::max<qsizetype>(0, m_limit - (text().size() - selectedText().size())));
    if (m_hooks->editorUpperCases())
        clip = clip.toUpper();
    insert(clip);
}

void EntryEditor::keyPressEvent(QKeyEvent *event)
{
    int code = keys::keyCode(event);
    int shift = keys::shiftState(event->modifiers());
    m_hooks->editorKeyDown(code, shift);
    // A zeroed code stops only keys that type nothing. A key with a character still goes on to
    // editorKeyPress and is dropped there if that call zeroes it.
    const bool keyDownSwallowed = code == 0;

    const int typed = keys::keyAscii(event);
    int ascii = typed;
    if (ascii != 0) {
        m_hooks->editorKeyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return;
        }
    }
    // The hooks run before this point and may have hidden the editor; the key must then not alter
    // its text.
    if (!isVisible()) {
        event->accept();
        return;
    }
    if (typed == 0) {
        if (keyDownSwallowed) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Taken away from QLineEdit, whose own paste knows neither m_limit nor the column's capitals.
    if (event->matches(QKeySequence::Paste)) {
        pasteWithinLimit();
        event->accept();
        return;
    }
    // Codes below 32 are control characters, such as 8 for Backspace, and must still work when the
    // text is full.
    if (ascii >= 32 && !roomFor(1)) {
        event->accept();
        return;
    }
    if (ascii == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The hook put another character in place of the typed one, say 65 for 97, so the line edit
    // gets a copy of the event that carries "A". Control is removed because QLineEdit does not
    // insert text from a Control key.
    const QString replaced = QString(QChar(char16_t(ascii)));
    QKeyEvent changed(event->type(), event->key(), event->modifiers() & ~Qt::ControlModifier, replaced,
                      event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&changed);
    // Qt looks at the original event to decide whether the key travels on to the parent, so the
    // copy's answer is carried back.
    event->setAccepted(changed.isAccepted());
}

void EntryEditor::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    m_hooks->editorDoubleClicked();
}

void EntryEditor::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_hooks->editorFocusLost(event->reason());
}

UpDownControl::UpDownControl(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto makeArrow = [this, layout](Qt::ArrowType arrow, const QString &name) {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setArrowType(arrow);
        // A held arrow keeps emitting clicked, so upClicked or downClicked repeats until it is let
        // go.
        button->setAutoRepeat(true);
        // Without this a click on an arrow could pull the focus out of the editor and set off
        // editorFocusLost.
        button->setFocusPolicy(Qt::NoFocus);
        // Ignored drops the buttons' size hints, so the two arrows share whatever height the
        // control is given.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(button);
        return button;
    };
    connect(makeArrow(Qt::UpArrow, QStringLiteral("up")), &QToolButton::clicked, this, &UpDownControl::upClicked);
    connect(makeArrow(Qt::DownArrow, QStringLiteral("down")), &QToolButton::clicked, this, &UpDownControl::downClicked);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace Moravel
