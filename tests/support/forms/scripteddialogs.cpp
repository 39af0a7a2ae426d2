/*
 * Takes the place of the program's dialogs while the object lives and answers them from a queue of
 * expectations. The expect methods append to the queue; showMessage, runModal and runPopup log
 * what was shown, compare it with the front entry and take that entry off when it is of the right
 * sort. Mismatches are reported with ADD_FAILURE, which does not return from the function, so each
 * path still hands the caller a usable result.
 */
#include "scripteddialogs.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString plainText(QString text)
{
    // "&&" is a literal ampersand; a single "&" marks the access key.
    text.replace(QLatin1String("&&"), QChar(0x1));
    // The literal ampersands are parked as a control character by now, so this removes only the
    // access key marks.
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    return text;
}

QString quoted(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    // The replaced object is kept so that the destructor can put it back. Nested instances must
    // therefore go in the reverse order of their making, as scopes ensure.
    m_previous = Dialogs::install(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    verifyAllShown();
    Dialogs::install(m_previous);
}

ScriptedDialogs &ScriptedDialogs::expect(ExpectedMessage message)
{
    // expectMessage and expectMessageStartingWith pass through here, so an empty title gets the
    // program's title there too.
    if (message.title.isEmpty())
        message.title = programTitle();
    m_expected.append({Kind::Message, std::move(message), {}, {}, {}});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectMessage(const QString &text, const QString &title, Icon icon, Answer answer)
{
    // The values are matched to the fields of ExpectedMessage by position, so reordering the
    // struct means changing this and the prefix variant. The nullopt leaves the button set
    // unchecked.
    return expect({text, title, icon, answer, std::nullopt, false});
}

ScriptedDialogs &ScriptedDialogs::expectMessageStartingWith(const QString &prefix, const QString &title, Icon icon,
                                                            Answer answer)
{
    return expect({prefix, title, icon, answer, std::nullopt, true});
}

ScriptedDialogs &ScriptedDialogs::expectModal(const QString &objectName, std::function<void(QWidget &)> script)
{
    // The name is captured by value because the matcher runs later, when the caller's string may
    // be gone.
    return expectModalOf([objectName](QWidget &w) { return w.objectName() == objectName; }, objectName,
                         std::move(script));
}

ScriptedDialogs &ScriptedDialogs::expectModalOf(std::function<bool(QWidget &)> matches, const QString &what,
                                                std::function<void(QWidget &)> script)
{
    m_expected.append({Kind::Modal, {}, what, std::move(matches), std::move(script)});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::expectPopup(const QString &entry)
{
    // The entry text goes into name; matches and script stay empty functions, and calling an empty
    // std::function throws.
    m_expected.append({Kind::Popup, {}, entry, {}, {}});
    return *this;
}

QString ScriptedDialogs::describe(const Expected &e) const
{
    switch (e.kind) {
    case Kind::Message:
        return QStringLiteral("message %1%2, title %3, %4")
            .arg(quoted(e.message.text), e.message.textIsPrefix ? QStringLiteral("...") : QString(),
                 quoted(e.message.title), iconName(e.message.icon));
    case Kind::Modal:
        return QStringLiteral("modal window %1").arg(e.name);
    case Kind::Popup:
        return QStringLiteral("pop-up menu choosing %1").arg(quoted(e.name));
    }
    return {};
}

void ScriptedDialogs::verifyAllShown()
{
    for (const Expected &e : std::as_const(m_expected))
        ADD_FAILURE() << "Expected but never shown: " << describe(e).toStdString()
                      << "\nShown so far:\n  " << m_shown.join(QStringLiteral("\n  ")).toStdString();
    // Forgetting them keeps a later call, such as the destructor's, from reporting the same ones
    // again.
    m_expected.clear();
}

Dialogs::Answer ScriptedDialogs::fallbackAnswer(Buttons buttons)
{
    // Where there is a choice, the answer declines or stops, so a message nobody scripted does not
    // confirm anything.
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    default: return Answer::Cancel;
    }
}

Dialogs::Answer ScriptedDialogs::showMessage(const Message &m)
{
    const QString seen = QStringLiteral("message %1, title %2, %3, %4")
                             .arg(quoted(m.text), quoted(m.title), iconName(m.icon), buttonsName(m.buttons));
    m_shown.append(seen);
    // An entry of another kind stays at the front and can still be met later.
    if (m_expected.isEmpty() || m_expected.front().kind != Kind::Message) {
        ADD_FAILURE() << "Unexpected " << seen.toStdString() << "\nExpected: "
                      << (m_expected.isEmpty() ? std::string("nothing") : describe(m_expected.front()).toStdString());
        return fallbackAnswer(m.buttons);
    }
    // Taken off before the details are compared, so a message with a wrong text uses up its
    // expectation and the next message is held against the next entry.
    const Expected e = m_expected.takeFirst();
    const ExpectedMessage &x = e.message;
    const bool textOk = x.textIsPrefix ? m.text.startsWith(x.text) : m.text == x.text;
    if (!textOk || m.title != x.title || m.icon != x.icon || (x.buttons && *x.buttons != m.buttons)) {
        ADD_FAILURE() << "Shown " << seen.toStdString() << "\nExpected " << describe(e).toStdString()
                      << (x.buttons ? ", " + buttonsName(*x.buttons).toStdString() : std::string());
        return fallbackAnswer(m.buttons);
    }
    // An answer without a button in this message, such as Yes where only Ok is shown, would lead
    // the program down a path no user can take.
    if (!offers(m.buttons, x.answer)) {
        ADD_FAILURE() << "Answer " << answerName(x.answer).toStdString() << " is not offered by "
                      << seen.toStdString();
        return fallbackAnswer(m.buttons);
    }
    return x.answer;
}

void ScriptedDialogs::runModal(QWidget &window)
{
    const QString what = window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                                       : window.objectName();
    m_shown.append(QStringLiteral("modal window %1").arg(what));
    // The script may delete the window; the pointer then turns null and the check after the script
    // is skipped. The name is read beforehand for the same reason.
    QPointer<QWidget> w(&window);
    // The order of the tests matters: front() must not be called on an empty list, and matches is
    // set only for modal entries.
    if (m_expected.isEmpty() || m_expected.front().kind != Kind::Modal || !m_expected.front().matches(window)) {
        ADD_FAILURE() << "Unexpected modal window " << what.toStdString() << "\nExpected: "
                      << (m_expected.isEmpty() ? std::string("nothing") : describe(m_expected.front()).toStdString());
        window.hide();
        return;
    }
    // Removed before the script runs, so dialogs opened by the script meet the entries that
    // follow. The copy keeps the script alive while the queue changes.
    const Expected e = m_expected.takeFirst();
    window.show();
    e.script(window);
    if (w && w->isVisible()) {
        ADD_FAILURE() << "Modal window " << what.toStdString() << " still shown after its script";
        w->hide();
    }
}

QAction *ScriptedDialogs::runPopup(QMenu &menu, const QPoint &)
{
    const QString what = plainText(menu.title());
    m_shown.append(QStringLiteral("pop-up menu %1").arg(quoted(what)));
    if (m_expected.isEmpty() || m_expected.front().kind != Kind::Popup) {
        ADD_FAILURE() << "Unexpected pop-up menu " << quoted(what).toStdString() << "\nExpected: "
                      << (m_expected.isEmpty() ? std::string("nothing") : describe(m_expected.front()).toStdString());
        return nullptr;
    }
    const Expected e = m_expected.takeFirst();
    if (e.name.isEmpty())
        return nullptr;
    // Only the menu's own entries are searched, not those of submenus. The first one with the text
    // decides: if it is hidden or disabled, the search ends there with a failure.
    for (QAction *a : menu.actions()) {
        if (plainText(a->text()) != e.name)
            continue;
        if (!a->isVisible() || !a->isEnabled()) {
            ADD_FAILURE() << "Pop-up entry " << quoted(e.name).toStdString() << " cannot be chosen (hidden or disabled)";
            return nullptr;
        }
        // Triggering runs the slots connected to the action before this returns. A dialog they
        // open finds this pop-up's entry already gone from the queue.
        a->trigger();
        return a;
    }
    ADD_FAILURE() << "Pop-up menu " << quoted(what).toStdString() << " has no entry " << quoted(e.name).toStdString();
    return nullptr;
}
