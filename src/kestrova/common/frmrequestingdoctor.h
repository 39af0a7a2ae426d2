// "Enter Requesting Doctor": which doctor requested what is being saved.
// It opens on the attending doctor of the charted patient
// (ChartPatientExtras.AttendingDoctorCode) and closes only through OK with a
// code and a name, so on return RequestingDoctorCode and
// RequestingDoctorName are both set:
//
//     frmRequestingDoctor doctor(ws);
//     Dialogs::current().showModal(doctor);
//     save(ws.RequestingDoctorCode, ws.RequestingDoctorName);
//
// A listed doctor's code is checked with the code search, which fills the
// name ("LAST ,FIRST"); the code "0" names a doctor who is not listed, by
// the name typed in the name box. The check runs at load, on Enter in the
// code box, and when the focus leaves either box for another control than
// the lookup button (moving between the two boxes is not leaving them); a
// failed check keeps the focus in the box. OK checks a code changed since
// its last check. Letters typed in either box arrive as capitals.
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

class QLabel;
class QPushButton;
class TextBox;
class Workstation;

class frmRequestingDoctor : public Form
{
    Q_OBJECT

public:
    explicit frmRequestingDoctor(Workstation &ws, QWidget *parent = nullptr);

    static constexpr int kName = 0;
    static constexpr int kCode = 1;

    QLabel *lblRequestingDoctor;
    ControlArray<TextBox> txtRequestingDoctor{QStringLiteral("txtRequestingDoctor")}; // (0) name, (1) code
    QLabel *lblDash;
    QPushButton *cmdReqDoc;
    QPushButton *cmdOption;

    // The check of the code box; true when it passes.
    bool Check_RequestingDoctor();
    void cmdReqDoc_Click();
    void cmdOption_Click();

protected:
    void load() override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool checkCode();
    void showDoctor();
    bool searchDoctor(const QString &code);

    Workstation &m_ws;
    bool m_done = false;
    bool m_checking = false;
    QString m_passedCode; // the code box's text when it last passed its check
};
