// "Patient's Inquiry": a small fixed window that shows the patient of the
// patient list's row InfoListRow: name, hospital and admission numbers,
// admission date and room. It reads the list's grid and in-patient switch and
// the patient-search component's current admission when it loads, and closes
// with its close box.
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

class QLabel;
class Workstation;

class frmInfo : public Form
{
    Q_OBJECT

public:
    explicit frmInfo(Workstation &ws, QWidget *parent = nullptr);

    QLabel *lblPatient;
    ControlArray<QLabel> lblInfo{QStringLiteral("lblInfo")}; // hospital, admission number, date, room
    QLabel *Image1; // the background tile, hidden

protected:
    void load() override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Workstation &m_ws;
};
