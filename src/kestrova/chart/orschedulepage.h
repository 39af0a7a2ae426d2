// The chart's "Schedule Operation" page: the operating rooms' appointments
// of one day of the current month, and the request for an operation for the
// chart's patient (a day within the coming week, a starting hour, the
// procedure, surgeon and anesthesiologist, remarks), sent to the schedule
// database. The page keeps no data of its own besides its controls: the
// rooms, the day's settings and the appointments are read again at every
// load, and every reset empties a half-typed request.
//
// The chart hosts the page on its tab and hands it what the page reads of
// the chart through ChartHost; it runs Get_ORRooms and then
// Reset_ORScheduleEntry at the end of every header load and every visit to
// the tab, and showServerDate() when it loads.
//
// The time a request is checked against comes from the schedule database
// (SCHEDULE..sp_Get_TransactionDate), not from the unit's own server read.
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/textbox.h"

#include <QWidget>

class ChartHost;
class DayScheduleView;
class QCalendarWidget;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class Workstation;

class ORSchedulePage : public QWidget
{
    Q_OBJECT
public:
    ORSchedulePage(Workstation &ws, ChartHost &chart, QWidget *parent = nullptr);

    // The room list and the day's settings into Schedule1.
    void Get_ORRooms();
    // The appointments of the day selected in MonthView1.
    void Get_ORSchedule();
    // Empties the request entry, offers today to six days ahead starting at
    // the present hour, and loads the selected day's appointments.
    void Reset_ORScheduleEntry();
    // The month view on the server's date, as the chart's load sets it.
    void showServerDate();

    // The month's appointments are shown for the day chosen here.
    QCalendarWidget *MonthView1 = nullptr;
    DayScheduleView *Schedule1 = nullptr;

    QGroupBox *fraSchedule = nullptr;
    ControlArray<QDateEdit> dtpSchedule{QStringLiteral("dtpSchedule")};
    QComboBox *cboStartTime = nullptr;
    // Index 0 the code, index 1 the name.
    ControlArray<TextBox> txtOperation{QStringLiteral("txtOperation")};
    ControlArray<TextBox> txtSurgeon{QStringLiteral("txtSurgeon")};
    ControlArray<TextBox> txtAnesthesiologist{QStringLiteral("txtAnesthesiologist")};
    QPushButton *cmdProcedure = nullptr;
    QPushButton *Command1 = nullptr; // surgeon search
    QPushButton *Command2 = nullptr; // anesthesiologist search
    QPlainTextEdit *txtScheduleRemarks = nullptr;
    // 0 Save, 1 Exit (the chart's), 2 Exit of the details panel.
    ControlArray<QPushButton> cmdSaveSchedule{QStringLiteral("cmdSaveSchedule")};

    // Details of a clicked appointment, hidden until one is clicked.
    QFrame *pictSchedule = nullptr;
    ControlArray<TextBox> txtScheduleRoom{QStringLiteral("txtScheduleRoom")}; // (2) Room
    // (5) Schedule Date, (2) Starting Time, (3) Length/Duration.
    ControlArray<TextBox> txtDuration{QStringLiteral("txtDuration")};
    QPlainTextEdit *txtDurationDetails = nullptr; // txtDuration(4) Details

private:
    void buildMonthAndSchedule();
    void buildRequestEntry();
    void buildDetailsPanel();

    void MonthView1_DateClick(const QDate &date);
    void Schedule1_AppointmentSelected(int index);
    void cmdProcedure_Click();
    // True when a doctor was picked into the boxes.
    bool searchDoctor(ControlArray<TextBox> &boxes);
    void doctorKeyPress(ControlArray<TextBox> &boxes, KeyPress &key);
    void cmdSaveSchedule_Click(int index);
    void saveRequest();
    void clearRequestBoxes();

    Workstation &m_ws;
    ChartHost &m_chart;
};
