// The chart's "&Nurses Notes" tab: a free-text note for the admission in the
// chart's header, tagged with a nursing shift, and the notes written
// earlier. Every visit of the tab runs Get_NursesNotes, which shows the date
// and reloads the list; what is being typed stays until it is saved.
//
// An earlier note is read back by its own key, which the list procedure
// gives as its last field and the list keeps with each row unseen; two notes
// saved in the same second share their time stamp. Without a key the note
// is read back by its time-stamp text, the first column of the list (style
// 109, at most 27 characters).
//
// Notes are written only for an in-patient: typing enables Save and stamps
// the date box then; for an out-patient Save stays as the chart set it at
// its load (disabled).
#pragma once

#include <QWidget>

class ChartHost;
class FlexGrid;
class QComboBox;
class QPushButton;
class TabStrip;
class TextArea;
class TextBox;
class Workstation;

class NursesNotesPage : public QWidget
{
    Q_OBJECT
public:
    NursesNotesPage(Workstation &ws, ChartHost &chart, QWidget *parent = nullptr);

    // Shows the date of the server time last read and reloads the list.
    void Get_NursesNotes();

    TabStrip *SSNotebookNotes; // page 0 "Notes Entry", page 1 "Past Notes"
    TextBox *txtDateNotes;
    QComboBox *cboShift;
    TextArea *txtNotesEntry;
    FlexGrid *mshflexPrevNotes;
    TextBox *txtPrevDate;
    TextBox *txtPrevShift;
    TextArea *txtPrevNotes;
    QPushButton *cmdSaveNotes;
    QPushButton *cmdNotesExit;

private:
    enum class Widths { Visit, AfterSave };

    void txtNotesEntry_Change();
    void cmdSaveNotes_Click();
    void mshflexPrevNotes_Click();
    // Runs the list procedure and shows its rows; false when it failed.
    void loadPastNotes(Widths widths);

    Workstation &m_ws;
    ChartHost &m_chart;
};
