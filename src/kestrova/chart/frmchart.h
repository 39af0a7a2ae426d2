// "Delivery Procedures Entry": records one delivery or operation of the
// patient selected in the patient list (the obstetrician and assistants,
// the scrub and circulating nurses picked from the operating-room staff,
// the anesthesiologist and anesthesia, date and times, the operation and its
// category, the sponge count and eight notes) with one call of
// STATION..sp_Save_ORDiagnosis in a transaction. A child window of the main
// window, shown maximised; it refuses to save without a selected patient.
//
// Enter in an entry box looks its text up: the doctor list, the other-revenue
// services of the anesthesia section "OT" or of the unit, or the staff
// picker. A pick puts the code in the box and the name beside it, and moves
// on as a Tab would.
#pragma once

#include "platform/forms/form.h"

#include <QPixmap>
#include <array>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TextArea;
class TextBox;
class Workstation;

class frmChart : public Form
{
    Q_OBJECT
public:
    explicit frmChart(Workstation &ws, QWidget *parent = nullptr);

    std::array<TextBox *, 3> txtSurgeon; // (0) Ob-Gyne, (1) 1st, (2) 2nd assistant
    std::array<TextBox *, 2> txtSNurse;  // scrub nurses
    std::array<TextBox *, 2> txtCNurse;  // circulating nurses
    TextBox *txtAnesthesiologist;
    TextBox *txtAnesthesia;
    TextBox *txtOPerformed;
    std::array<QLabel *, 10> lblInfo; // the looked-up names, in the order of the boxes above
    std::array<QDateTimeEdit *, 3> dtpOperation; // (0) date, (1) time started, (2) time finished
    QComboBox *cboCategory;
    std::array<QRadioButton *, 2> optSponge; // (0) "YES", (1) "NO"
    QTabWidget *SSTab1;
    std::array<TextArea *, 8> txtEntry; // the notes of tabs 0 to 7
    std::array<QPushButton *, 2> cmdOption;   // (0) "&Save", (1) "&Cancel"
    QLabel *Image3; // the background picture, tiled

    // "1" Medium, "2" Minor, "3" Major, "4" Open Heart (exactly so written);
    // empty for anything else.
    static QString Category_Code(const QString &category);

    void cmdOption_Click(int index);

protected:
    void load() override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Lookup { Doctor, Anesthesia, Operation, Staff };
    void addEntryBox(TextBox *box, Lookup lookup, int nameLabel);
    // True when the box got a pick.
    bool lookUp(TextBox *box, Lookup lookup, int nameLabel);
    void save();

    Workstation &m_ws;
};
