// The fee mark-up of one of the unit's procedures: whether today is a
// holiday and, on a holiday or a Sunday, which mark-up applies (1 " 30% for
// STAT", 2 "60% for Scheduled"). The answer goes to the workstation's
// MarkupType and HolidayMarkup; the caller then asks the mark-up procedure
// for the price. Every showing starts from nothing: MarkupType 0, no
// holiday. Sunday is the server's weekday, whatever the language.
//
//     ws.Get_ServerDate();
//     frmMarkUp markUp(ws);
//     Dialogs::current().showModal(markUp);   // OK or Cancel unloads it
//     price = charges::Get_FeeMarkUp(ws, code, cls, ws.HolidayMarkup, ws.MarkupType, dept);
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class Workstation;

class frmMarkUp : public Form
{
    Q_OBJECT

public:
    explicit frmMarkUp(Workstation &ws, QWidget *parent = nullptr);

    ControlArray<QLabel> lblHeading{QStringLiteral("lblHeading")}; // (0) the title band
    QFrame *fraPanel;                    // the grey panel
    QCheckBox *chkHoliday;
    QLabel *Label1;
    ControlArray<QRadioButton> opt30{QStringLiteral("opt30")}; // (0) 30% for STAT, (1) 60% for Scheduled
    QPushButton *cmdOption;              // OK
    QPushButton *cmdCancel;

    void chkHoliday_Click();
    void opt30_Click(int index);
    void cmdOption_Click();
    void cmdCancel_Click();

protected:
    void load() override;

private:
    void clearOptions();
    void enableOptions(bool on);

    Workstation &m_ws;
    bool m_sunday = false;
};
