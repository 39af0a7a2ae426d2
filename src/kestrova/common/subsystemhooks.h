// Where the subsystems meet without knowing each other. The shell opens the
// chart's windows, and the chart goes back to the shell's patient list,
// through these hooks; each side registers its own at start-up
// (wireSubsystems in kestrova/wiring.h does it for the program and for the
// tests that cross from one side to the other). A hook nobody registered
// answers as if its window were not part of the workstation: an opener says
// that its screen is not available yet, a question about the patient list
// answers as if the list were not loaded.
//
//     ws.hooks().openChart(hospitalNumber, admissionNumber, 2);
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// Tells the user that a screen of a later part of the system is not part of
// this workstation yet.
void notAvailableYet(const QString &screen);

class SubsystemHooks
{
public:
    using ChartOpener = std::function<void(const QString &hospitalNumber, const QString &admissionNumber, int tab)>;
    using WindowOpener = std::function<QWidget &()>;
    using Action = std::function<void()>;
    using Question = std::function<std::optional<bool>()>;

    // ---- the chart's side
    // Opens the patient's chart (frmFinal) on a tab.
    void setOpenChart(ChartOpener opener) { m_openChart = std::move(opener); }
    void openChart(const QString &hospitalNumber, const QString &admissionNumber, int tab) const;
    // The delivery list entry (frmDelivery) and the delivery procedures
    // record (frmChart), loaded on first touch; nullptr, after saying so,
    // when no side registered them.
    void setDeliveryList(WindowOpener opener) { m_deliveryList = std::move(opener); }
    QWidget *deliveryList() const;
    void setDeliveryRecord(WindowOpener opener) { m_deliveryRecord = std::move(opener); }
    QWidget *deliveryRecord() const;

    // ---- the results' side
    // Shows the result inquiry window (frmXray) modally under the caption,
    // for the kind the opener left in Workstation::ResultInquiryKind.
    using CaptionOpener = std::function<void(const QString &caption)>;
    void setOpenResultInquiry(CaptionOpener opener) { m_openResultInquiry = std::move(opener); }
    void openResultInquiry(const QString &caption) const;
    // Shows the unit's list of verified results for printing (frmAutoPrint)
    // modally; returns once it has closed, also when it closed itself while
    // opening because no list had a row.
    void setOpenVerifiedResults(Action opener) { m_openVerifiedResults = std::move(opener); }
    void openVerifiedResults() const;

    // ---- the discharge side
    // Lists the unit's discharge notices (frmDischargeNotice) and, when the
    // nurse chose one, shows its clearance (frmClearPatient), both modally.
    void setListDischargeNotices(Action action) { m_listDischargeNotices = std::move(action); }
    void listDischargeNotices() const;

    // ---- the main window's side
    // Arms the main window's discharge-notice poll; nothing without a main window.
    void setArmNoticePoll(Action action) { m_armNoticePoll = std::move(action); }
    void armNoticePoll() const;

    // ---- the charges' side
    // Shows Recievable Update (frmRecievable), loaded on first touch, or
    // brings it forward when it is open.
    void setOpenReceivableUpdate(Action opener) { m_openReceivableUpdate = std::move(opener); }
    void openReceivableUpdate() const;

    // Shows the walk-in assessment window (frmAssessmentEntry) under the
    // caption, its department labels read from the unit's charging codes,
    // for the unit.
    using AssessmentOpener = std::function<void(const QString &caption, const QString &unitCode)>;
    void setOpenWalkInAssessment(AssessmentOpener opener) { m_openWalkInAssessment = std::move(opener); }
    void openWalkInAssessment(const QString &caption, const QString &unitCode) const;

    // ---- the patient list's side
    // The chart closed: the list takes the focus back.
    void setReturnToPatientList(Action action) { m_returnToPatientList = std::move(action); }
    void returnToPatientList() const;
    // Whether the list shows in-patients; nullopt while no list is loaded.
    void setInPatientsChosen(Question question) { m_inPatientsChosen = std::move(question); }
    std::optional<bool> inPatientsChosen() const;

private:
    ChartOpener m_openChart;
    WindowOpener m_deliveryList, m_deliveryRecord;
    CaptionOpener m_openResultInquiry;
    Action m_openVerifiedResults;
    Action m_listDischargeNotices, m_armNoticePoll;
    Action m_openReceivableUpdate;
    AssessmentOpener m_openWalkInAssessment;
    Action m_returnToPatientList;
    Question m_inPatientsChosen;
};
