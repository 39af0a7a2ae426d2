/*
 * Asks for a code and opens the rights editor when both the code and the signed-in user's
 * department match the installation's settings. Enter in the box runs txtAccessCode_Enter, which
 * goes on only if admits agrees, shows the editor modally and then unloads this form.
 */
#include "frmaccesscode.h"

#include "frmuserrights.h"
#include "kestrova/common/signinlook.h"
#include "kestrova/common/workstation.h"

#include "components/currentuser.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QLabel>

namespace {

// Equal texts, compared without stopping at the first difference, and
// never equal when the expected one is not set.
bool sameSecret(const QString &typed, const QString &expected)
{
    // Equal lengths are also what keeps the loop's index inside both texts.
    if (expected.isEmpty() || typed.size() != expected.size())
        return false;
    char16_t difference = 0;
    // Each XOR is 0 only for equal characters, and OR keeps any bit once set: 'A' against 'C'
    // gives 2, which no later match removes.
    for (qsizetype i = 0; i < typed.size(); ++i)
        difference |= typed[i].unicode() ^ expected[i].unicode();
    return difference == 0;
}

} // namespace

frmAccessCode::frmAccessCode(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmAccessCode"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    signinlook::frameWindow(this, 4800, 2175);

    lblHeading = signinlook::addHeadingBand(this, QStringLiteral("lblHeading"), QStringLiteral("Access Code Entry"), 525);
    lblPrompt = signinlook::addLabel(this, "lblPrompt", QStringLiteral("Please sign in to access the system"), 240, 720,
                                     4320);
    lblPrompt->setAlignment(Qt::AlignCenter);

    txtAccessCode = new TextBox(QStringLiteral("txtAccessCode"), this);
    forms::placeTwips(txtAccessCode, 600, 1230, 3600, 555);
    txtAccessCode->setAlignment(Qt::AlignCenter);
    signinlook::setEntryLook(txtAccessCode);
    QFont large = txtAccessCode->font();
    large.setPointSize(18);
    txtAccessCode->setFont(large);
    signinlook::setSecretEntry(txtAccessCode);
    signinlook::onEnter(txtAccessCode, this, [this] { txtAccessCode_Enter(); });

    auto *preview = new KeyPreview(this);
    connect(preview, &KeyPreview::keyDown, this, [this](KeyDown &key) {
        // Other keys are not consumed and go on to the entry box.
        if (key.key != Qt::Key_Escape)
            return;
        key.consume();
        unloadForm();
    });
    txtAccessCode->setFocus();
}

bool frmAccessCode::admits() const
{
    // Only the typed text is trimmed and put in upper case, so " ab1 " is compared as "AB1". The
    // setting is taken as stored and must already have that form.
    const QString typed = values::upper(values::trimBlanks(txtAccessCode->text()));
    const bool code = sameSecret(typed, m_ws.installationSetting(QStringLiteral("RightsEditorCode")));
    const bool department = sameSecret(m_ws.CurrentUser().PasswordDeptCode(),
                                       m_ws.installationSetting(QStringLiteral("RightsEditorDeptCode")));
    return code && department;
}

void frmAccessCode::txtAccessCode_Enter()
{
    if (!admits())
        return;
    // Cleared first, so the code does not stay in the box while the editor is open.
    txtAccessCode->clear();
    // The editor lives on the stack and is destroyed on return, after the gate has been unloaded.
    frmUserRights editor(m_ws, this);
    Dialogs::current().showModal(editor);
    unloadForm();
}
