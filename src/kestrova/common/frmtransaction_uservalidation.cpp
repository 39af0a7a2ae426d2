/*
 * Runs one sign-in check and leaves its result on the shared Workstation. The constructor builds
 * the boxes, wires the keys and then calls load(), which empties the previous result, so leaving
 * by Escape gives the caller the same empty ValidatedUserID as a refusal. signIn() passes both
 * texts to Check_UserAccess and closes the dialog whatever the answer.
 */
#include "frmtransaction_uservalidation.h"

#include "signinlook.h"
#include "useraccess.h"
#include "workstation.h"

#include "platform/forms/keys.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QLabel>

frmTransaction_UserValidation::frmTransaction_UserValidation(Workstation &ws, QWidget *parent)
    : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmTransaction_UserValidation"));
    // No title bar, no control box: the dialog ends by Enter or Escape.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    signinlook::frameWindow(this, 5100, 2430);

    lblHeading = signinlook::addHeadingBand(this, QStringLiteral("lblHeading"), QStringLiteral("Access Code Entry"), 525);
    const signinlook::SignInBoxes boxes =
        signinlook::addSignInBoxes(this, QStringLiteral("Please sign in to validate user..."), QStringLiteral("User Code / ID"), 1080, 3000);
    lblPrompt = boxes.lblPrompt;
    lblUserID = boxes.lblUserID;
    lblAccessCode = boxes.lblAccessCode;
    txtUserID = boxes.txtUserID;
    txtAccessCode = boxes.txtAccessCode;

    for (TextBox *box : {txtUserID, txtAccessCode})
        connect(box, &TextBox::keyDown, this, [this](KeyDown &key) {
            if (key.key != Qt::Key_Escape)
                return;
            key.consume();
            unloadForm();
        });
    signinlook::onEnter(txtAccessCode, this, [this] { signIn(); });
    txtUserID->setFocus();
    load();
}

void frmTransaction_UserValidation::load()
{
    m_ws.ValidatedUserID.clear();
    m_ws.ValidatedUserName.clear();
}

void frmTransaction_UserValidation::unload() { txtAccessCode->clear(); }

void frmTransaction_UserValidation::signIn()
{
    const UserAccess access = Check_UserAccess(m_ws, txtUserID->text(), txtAccessCode->text());
    // Emptied before the answer is looked at, so the typed code is already gone when
    // showUnauthorizedUser runs.
    txtAccessCode->clear();
    if (access == UserAccess::Accepted) {
        m_ws.ValidatedUserID = values::trimBlanks(txtUserID->text());
    } else {
        // An answer that is neither Accepted nor Refused adds no message here, but the id is
        // emptied for it just the same.
        if (access == UserAccess::Refused)
            showUnauthorizedUser(m_ws);
        m_ws.ValidatedUserID.clear();
    }
    unloadForm();
}
