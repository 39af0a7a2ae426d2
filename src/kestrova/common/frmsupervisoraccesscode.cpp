/*
 * Collects a cancellation reason and a supervisor's sign-in, and hands both back through the
 * workstation. OK and Enter in the access code box run signIn, which checks the user first and the
 * reason second; Exit and Escape go straight to the unload. The results are emptied at load and
 * again at unload unless m_completed is set, so the caller gets both values or neither.
 */
#include "frmsupervisoraccesscode.h"

#include "signinlook.h"
#include "useraccess.h"
#include "workstation.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The reason as it is stored: the lines joined without a blank.
QString oneLineReason(const QString &typed)
{
    // "double" and "entry" typed on two lines become "doubleentry". Text made up only of line
    // breaks and blanks comes out empty and counts as no reason.
    QString reason = typed;
    reason.remove(u'\r');
    reason.remove(u'\n');
    return values::trimBlanks(reason);
}

} // namespace

frmSupervisorAccessCode::frmSupervisorAccessCode(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmSupervisorAccessCode"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    signinlook::frameWindow(this, 5400, 4500);

    lblHeading = signinlook::addHeadingBand(this, QStringLiteral("lblHeading"), QStringLiteral("Access Code Entry"), 525);

    fraRemarks = new QGroupBox(QStringLiteral("Reason for Cancellation"), this);
    fraRemarks->setObjectName(QStringLiteral("fraRemarks"));
    forms::placeTwips(fraRemarks, 120, 630, 5160, 1530);
    txtRemarks = new QPlainTextEdit(fraRemarks);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the user id box instead of being typed into the reason.
    txtRemarks->setTabChangesFocus(true);
    forms::placeTwips(txtRemarks, 120, 300, 4920, 1110);

    const signinlook::SignInBoxes boxes =
        signinlook::addSignInBoxes(this, QStringLiteral("Please sign in to validate user........"), QStringLiteral("User ID/Code"), 2700, 3300);
    lblPrompt = boxes.lblPrompt;
    lblUserID = boxes.lblUserID;
    lblAccessCode = boxes.lblAccessCode;
    txtUserID = boxes.txtUserID;
    txtAccessCode = boxes.txtAccessCode;
    signinlook::onEnter(txtAccessCode, this, [this] { signIn(); });

    const char *captions[] = {"OK", "Exit"};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        forms::placeTwips(button, 2760 + i * 1320, 3900, 1200, 420);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        cmdOption[size_t(i)] = button;
    }

    // Escape anywhere leaves as Exit does.
    auto *preview = new KeyPreview(this);
    connect(preview, &KeyPreview::keyDown, this, [this](KeyDown &key) {
        if (key.key != Qt::Key_Escape)
            return;
        // Taken here so that the control with the focus does not act on Escape as well.
        key.consume();
        cmdOption_Click(1);
    });

    setTabOrder(txtRemarks, txtUserID);
    setTabOrder(txtAccessCode, cmdOption[0]);
    setTabOrder(cmdOption[0], cmdOption[1]);
    txtRemarks->setFocus();
    load();
}

void frmSupervisorAccessCode::load()
{
    m_ws.SupervisorUserID.clear();
    m_ws.CancelReason.clear();
}

void frmSupervisorAccessCode::unload()
{
    // The access code is wiped however the dialog ends, after a successful sign-in too.
    txtAccessCode->clear();
    // Only a supervisor with a reason reaches the caller.
    if (!m_completed) {
        // signIn stores the user id before it looks at the reason, so leaving after "Please Enter
        // Remarks!" would otherwise hand back a supervisor without a reason.
        m_ws.SupervisorUserID.clear();
        m_ws.CancelReason.clear();
    }
}

void frmSupervisorAccessCode::cmdOption_Click(int index)
{
    if (index == 0) {
        signIn();
        return;
    }
    unloadForm();
}

void frmSupervisorAccessCode::signIn()
{
    const UserAccess access = Check_UserAccess(m_ws, txtUserID->text(), txtAccessCode->text());
    if (access != UserAccess::Accepted) {
        // Only a refusal brings the unauthorized user message; any other result short of
        // acceptance closes the dialog with no message from here.
        if (access == UserAccess::Refused)
            showUnauthorizedUser(m_ws);
        unloadForm();
        return;
    }
    m_ws.SupervisorUserID = values::trimBlanks(txtUserID->text());
    const QString reason = oneLineReason(txtRemarks->toPlainText());
    if (reason.isEmpty()) {
        Dialogs::current().message(QStringLiteral("Please Enter Remarks!"), QString(), Dialogs::Icon::Critical);
        // The user id and access code stay in their boxes, so once a reason is typed, OK repeats
        // the whole check without retyping them.
        txtRemarks->setFocus();
        return;
    }
    m_ws.CancelReason = reason;
    // Set before the unload, which would otherwise empty the two results just stored.
    m_completed = true;
    unloadForm();
}
