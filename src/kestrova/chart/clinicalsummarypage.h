// The chart's Clinical Summary tab: the list of the patient's stays from
// the confinement service, and a formatted summary of the stay the nurse
// picks, written run by run into a rich text box (each run its own font,
// size, colour and italic flag, as Qt's rich text keeps them).
//
// The page is its own widget, hosted by the chart on its tab; what it needs
// of the chart (the patient's numbers, the header boxes an out-patient's
// summary rewrites, the chart's close) comes through ClinicalSummaryChart.
// Whether the chart's patient is an in-patient it tells from the chart's own
// number (a registration's ends in "B"), not from the patient list's
// switch, which may have been turned since the chart was opened.
//
// The x-ray, ultrasound and CT readings are results: a user without the
// right to view results ("10") gets the summary without them.
//
// Summarising a stay opens that stay in the patient-search component; the
// chart's other operations read the component as the chart's patient, so
// the summary opens the chart's own patient there again before it returns,
// also when writing the document failed.
#pragma once

#include "kestrova/chart/charthost.h"
#include "platform/forms/controlarray.h"

#include <QWidget>

class FlexGrid;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class Workstation;

// What the Clinical Summary tab needs of the chart that hosts it, beyond
// what every nursing-record page reads.
class ClinicalSummaryChart : public ChartHost
{
public:
    // Writes one of the chart's header or profile boxes (txtPatient,
    // txtChiefComplaints, ...) by its code name.
    virtual void setBoxText(const QString &box, const QString &text) = 0;
};

// The text filled to a column width. Mode 1: trimmed, then followed by
// blanks up to the width when shorter; a trimmed text as long as the width
// or longer comes back as given, untrimmed. Any other mode: empty.
QString Pad_Text(const QString &text, int width, int mode);

class ClinicalSummaryPage : public QWidget
{
    Q_OBJECT
public:
    // Colours of the document's runs (&H00BBGGRR&).
    static constexpr quint32 kBlue = 0x00FF0000;
    static constexpr quint32 kBlack = 0;

    ClinicalSummaryPage(Workstation &ws, ClinicalSummaryChart &chart, QWidget *parent = nullptr);
    ~ClinicalSummaryPage() override;

    // The chart's tab logic on entering the tab: loads the list while
    // ReloadClinicalSummary asks for it, then clears the flag. A list that
    // could not be loaded leaves the flag set, so the next visit tries again.
    void tabEntered();

    // Empties the summary and fills the list with the patient's stays; with
    // none, the list keeps one empty row and the list and View are disabled.
    // Returns false when the service call failed (its message was shown).
    bool Get_ConfinementHistory();
    // Writes the summary of the list's current stay.
    void Show_ClinicalSummary();

    // Writes one run into rtbClinical: the selection takes the font, colour,
    // size and italic flag first, then the run goes after the selected text
    // (before it when beforeSelection). A line break is "\r\n" or "\n".
    void Add_ClinicalText(const QString &text, int fontSize, const QString &fontName, quint32 color, bool italic,
                          bool beforeSelection = false);

    // ---- controls, by their code names
    FlexGrid *mshflexClin = nullptr;
    QTextEdit *rtbClinical = nullptr;
    ControlArray<QLabel> lblClinHEad{QStringLiteral("lblClinHEad")};
    ControlArray<QPushButton> cmdClinical{QStringLiteral("cmdClinical")};

private:
    void buildPersonalPanel(QGroupBox *frame);
    void cmdClinical_Click(int index);
    void resetList();
    bool chartIsInPatient() const;

    // The parts of the document, top to bottom.
    void writeLetterhead();
    void writeInPatientBlock();
    void writeOutPatientBlock();
    struct PatientFacts;
    void writePatientBlock(const PatientFacts &facts);
    void writeMedications(const QString &stay);
    void writeExaminations(const QString &stay, const char *heading, const char *kind);
    void emptyLine(bool italic);
    void reopenChartPatient();

    Workstation &m_ws;
    ClinicalSummaryChart &m_chart;
};
