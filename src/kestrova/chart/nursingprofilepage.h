// The chart's "Patient Pro&File" tab: the nursing profile of the patient in
// the chart's header. The allergies belong to the patient (the patient
// master, read through the patient-search component); the histories and the
// findings belong to the admission (the unit's profile table). One Save
// writes both in one transaction.
//
// Ticked boxes are kept in fixed slots: at a save the ticked boxes of a group
// fill its slots in index order, the rest get an empty text; at a load every
// slot ticks the box it names, whatever its position. Allergies take at most
// five ticks, past and family history four each.
//
// The text boxes stay locked until Edit; the chart's header load writes the
// four admission boxes, which this tab only shows. The tab needs right "11",
// which the chart checks before it runs Get_PatientProfile.
#pragma once

#include "platform/forms/controlarray.h"

#include <QStringList>
#include <QWidget>

class ChartHost;
class QCheckBox;
class QPushButton;
class TextArea;
class TextBox;
class Workstation;

class NursingProfilePage : public QWidget
{
    Q_OBJECT
public:
    NursingProfilePage(Workstation &ws, ChartHost &chart, QWidget *parent = nullptr);

    // Reloads the whole tab from the database; unsaved changes go. Neither
    // locks nor unlocks the boxes.
    void Get_PatientProfile();

    // The code saved for each allergy box, by index ("F1" for 0 ...).
    static const QStringList &allergyCodes();

    ControlArray<QCheckBox> chkAllergy{QStringLiteral("chkAllergy")}; // 12 boxes, at most 5 ticked
    ControlArray<QCheckBox> chkPH{QStringLiteral("chkPH")};           // 18 boxes, at most 4
    ControlArray<QCheckBox> chkFH{QStringLiteral("chkFH")};           // 8 boxes, at most 4
    ControlArray<QCheckBox> chkPSH{QStringLiteral("chkPSH")};         // 3 boxes

    TextArea *txtBriefHistory;
    TextArea *txtSkin;
    TextArea *txtHeadNeck;
    TextArea *txtThorax;
    TextArea *txtAbdomen;
    TextArea *txtExtremeties;
    TextArea *txtLympNodes;
    TextArea *txtGenitalia;
    TextArea *txtRectal;
    TextArea *txtNeurological;

    // Filled by the chart's header load; always locked.
    TextBox *txtADMDiagnosis;
    TextBox *txtChiefComplaints;
    TextBox *txtMannerOfAdmission;
    TextBox *txtImpression;

    QPushButton *cmdUpdate;         // "&Edit"
    QPushButton *cmdSaveprofile;    // "&Save"
    QPushButton *cmdProfileRefresh; // "Refresh"
    QPushButton *cmdEXitProfile;    // "Exit"

private:
    // The ten boxes in the order of their profile columns and of the save's
    // arguments 3 to 12.
    QList<TextArea *> profileBoxes() const;
    void enforceLimit(ControlArray<QCheckBox> &group, int limit, const QString &refusal, int clicked);
    void setProfileLocked(bool locked);
    void cmdUpdate_Click();
    void cmdSaveprofile_Click();
    void clearEverything();
    void loadAllergies();
    void loadAdmissionProfile();

    Workstation &m_ws;
    ChartHost &m_chart;
};
