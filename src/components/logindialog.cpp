/*
 * Builds a small modal form for a user ID and a password and gives the typed values back through
 * accessors. OK and Cancel only close the dialog with accepted or rejected; nothing is checked
 * here, so empty fields reach the caller too.
 */
#include "logindialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace Halvex_User {

LoginDialog::LoginDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *title = new QLabel(QStringLiteral("Sign in with your employee number and password."), this);
    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    // The limit also cuts an ID put in through setUserId.
    txtUserID->setMaxLength(20);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMaxLength(64);
    auto *buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Makes Enter in either field press OK.
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&User ID:"), txtUserID);
    form->addRow(QStringLiteral("&Password:"), txtPassword);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setFixedWidth(360);
}

// Runs at each show, so a reopened dialog is centred again. Subtracting the dialog's own centre
// turns the target centre into a top-left corner: on a 1920 by 1080 area a 360 by 200 dialog goes
// from centre (959, 539) to (780, 440).
void LoginDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QWidget *over = parentWidget() && parentWidget()->isVisible() ? parentWidget() : nullptr;
    const QRect area = over ? over->geometry() : screen()->availableGeometry();
    move(area.center() - rect().center());
}

QString LoginDialog::userId() const { return txtUserID->text().trimmed(); }
// Returned untrimmed, unlike the user ID, since blanks may belong to a password.
QString LoginDialog::password() const { return txtPassword->text(); }
void LoginDialog::setUserId(const QString &id) { txtUserID->setText(id); }
void LoginDialog::clearPassword() { txtPassword->clear(); }

} // namespace Halvex_User
