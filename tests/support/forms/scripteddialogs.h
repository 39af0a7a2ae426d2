// Dialogs for a test: the test states, in order, the messages it expects
// (text, title, icon, and the answer to give) and the windows it expects to
// be shown modally (with a script that fills and closes them) or the pop-up
// menus it expects (with the entry to choose). Anything else, or anything
// out of order, fails the test with what was shown; an expectation still
// unmet when the object goes fails the test too.
//
//     ScriptedDialogs dialogs;   // installed until it goes out of scope
//     dialogs.expectMessage("Do you want to Exit?", "Message", Dialogs::Icon::Question,
//                           Dialogs::Answer::Yes);
//     dialogs.expectModal<frmRemarks>([](frmRemarks &w) { w.cmdEnter->click(); });
//
// A message given without a title is expected under the program's title
// ("Kestrova"). The script of a modal window runs while the window is shown;
// the window must be hidden or unloaded when the script returns.
#pragma once

#include "platform/forms/dialogs.h"

#include <QStringList>
#include <functional>
#include <optional>

class ScriptedDialogs : public Dialogs
{
public:
    struct ExpectedMessage
    {
        QString text;
        QString title;
        Icon icon = Icon::None;
        Answer answer = Answer::Ok;
        std::optional<Buttons> buttons; // checked when given
        bool textIsPrefix = false;      // for texts that end in a database's own description
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    ScriptedDialogs &expect(ExpectedMessage message);
    ScriptedDialogs &expectMessage(const QString &text, const QString &title, Icon icon,
                                   Answer answer = Answer::Ok);
    ScriptedDialogs &expectMessageStartingWith(const QString &prefix, const QString &title, Icon icon,
                                               Answer answer = Answer::Ok);

    // A window shown modally, found by its objectName (the window's code name).
    ScriptedDialogs &expectModal(const QString &objectName, std::function<void(QWidget &)> script);
    template <class W>
    ScriptedDialogs &expectModal(std::function<void(W &)> script)
    {
        return expectModalOf(
            [](QWidget &w) { return dynamic_cast<W *>(&w) != nullptr; }, typeid(W).name(),
            [script = std::move(script)](QWidget &w) { script(dynamic_cast<W &>(w)); });
    }

    // A pop-up menu; the entry whose text (without its "&") is given is
    // chosen, an empty text dismisses the menu.
    ScriptedDialogs &expectPopup(const QString &entry);

    // Everything shown so far, one line each, for a test's own messages.
    const QStringList &shown() const { return m_shown; }
    int pending() const { return int(m_expected.size()); }
    // Fails the test for each expectation not met yet, and forgets them.
    void verifyAllShown();

protected:
    Answer showMessage(const Message &message) override;
    void runModal(QWidget &window) override;
    QAction *runPopup(QMenu &menu, const QPoint &globalPos) override;

private:
    enum class Kind { Message, Modal, Popup };
    struct Expected
    {
        Kind kind;
        ExpectedMessage message;
        QString name; // objectName, type name or menu entry
        std::function<bool(QWidget &)> matches;
        std::function<void(QWidget &)> script;
    };

    ScriptedDialogs &expectModalOf(std::function<bool(QWidget &)> matches, const QString &what,
                                   std::function<void(QWidget &)> script);
    QString describe(const Expected &e) const;
    static Answer fallbackAnswer(Buttons buttons);

    QList<Expected> m_expected;
    QStringList m_shown;
    Dialogs *m_previous = nullptr;
};
