// "Delivery List Entry": adds one delivery of the patient selected in the
// patient list to the unit's delivery list with one call of
// STATION..sp_Save_Delivery_List: the date and time of delivery chosen in
// the pickers, the attending physician and the type of delivery as looked
// up, the remarks, and the patient's age shown in the window. The date
// offers nothing before the admission date or after the server date of
// opening. Save refuses without a selected patient; every other save is a
// new row.
//
//     frmDelivery entry(ws);
//     Dialogs::current().showModal(entry);
#pragma once

#include "platform/forms/form.h"

#include <array>

class QDateTimeEdit;
class QLabel;
class QPushButton;
class QToolButton;
class TextArea;
class TextBox;
class Workstation;

class frmDelivery : public Form
{
    Q_OBJECT
public:
    explicit frmDelivery(Workstation &ws, QWidget *parent = nullptr);

    // (0) to (4) the captions, (5) to (9) admission number, hospital number,
    // name, room and age.
    std::array<QLabel *, 10> lblInfo;
    std::array<QDateTimeEdit *, 2> dtpDel; // (0) date, (1) time of delivery
    std::array<TextBox *, 2> txtDoctor;    // (0) name, (1) the hidden code
    QToolButton *cmdDoctor;
    std::array<TextBox *, 2> txtType; // (0) name, (1) the hidden code
    QToolButton *cmdType;
    TextArea *txtRemarks;
    std::array<QPushButton *, 2> cmdOption; // (0) "Save", (1) "Exit"

    void cmdOption_Click(int index);

protected:
    void load() override;
    void showEvent(QShowEvent *event) override;

private:
    void lookUpDoctor();
    void lookUpType();
    // The patient's age as the patient search gives it (whole years on the
    // server's today); empty when the birth date is not known.
    QString patientAge();
    void save();

    Workstation &m_ws;
};
