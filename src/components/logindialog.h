// The current-user component's own login window: user id and password.
// It only collects them; the component checks them against the directory.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace Halvex_User {

class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LoginDialog(QWidget *parent = nullptr);

    QString userId() const;
    QString password() const;
    void setUserId(const QString &id);
    // Empties the password box (after every attempt, so it never lingers).
    void clearPassword();

    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtPassword = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    // Centred over the main window, or on the screen before it shows.
    void showEvent(QShowEvent *event) override;
};

} // namespace Halvex_User
