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
    lblPrompt = signinlook::addLabel(this, "lblPrompt", QStringLiteral("Please sign in to validate user..."), 240, 660, 4620);
    lblUserID = signinlook::addLabel(this, "lblUserID", QStringLiteral("User Code / ID"), 240, 1170, 1560);
    lblAccessCode = signinlook::addLabel(this, "lblAccessCode", QStringLiteral("User Password"), 240, 1725, 1560);

    txtUserID = new TextBox(QStringLiteral("txtUserID"), this);
    forms::placeTwips(txtUserID, 1860, 1080, 3000, 465);
    txtUserID->setAdvancesOnEnter(true);
    signinlook::setEntryLook(txtUserID);

    txtAccessCode = new TextBox(QStringLiteral("txtAccessCode"), this);
    forms::placeTwips(txtAccessCode, 1860, 1635, 3000, 465);
    signinlook::setEntryLook(txtAccessCode);
    signinlook::setSecretEntry(txtAccessCode);

    for (TextBox *box : {txtUserID, txtAccessCode})
        connect(box, &TextBox::keyDown, this, [this](KeyDown &key) {
            if (key.key != Qt::Key_Escape)
                return;
            key.consume();
            unloadForm();
        });
    connect(txtAccessCode, &TextBox::keyPress, this, [this](KeyPress &key) {
        if (key.code != forms::kEnterCode)
            return;
        key.cancel();
        signIn();
    });
    setTabOrder(txtUserID, txtAccessCode);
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
    txtAccessCode->clear();
    if (access == UserAccess::Accepted) {
        m_ws.ValidatedUserID = values::trimBlanks(txtUserID->text());
    } else {
        if (access == UserAccess::Refused)
            showUnauthorizedUser(m_ws);
        m_ws.ValidatedUserID.clear();
    }
    unloadForm();
}
