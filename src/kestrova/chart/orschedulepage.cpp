/*
 * Shows the operating rooms' appointments for a day of the current month and sends requests for an
 * operation. The constructor only builds the controls; later loads fill the schedule view's model
 * with rooms, day settings and the selected day's appointments. Searches write a code and a name
 * into a pair of boxes, and the save takes both from there. The workstation's ServerNow is shared
 * state: it sets the days offered and the month that may be viewed, and a save overwrites it with
 * the schedule database's time before checking the start.
 */
#include "orschedulepage.h"

#include "charthost.h"
#include "kestrova/common/workstation.h"
#include "nursingrecord.h"
#include "platform/data/connection.h"
#include "platform/forms/dayscheduleview.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using values::DateForm;

namespace {

// The picker's and the month view's date as the schedule procedures take
// it: "mm/dd/yyyy " with its trailing blank.
QString scheduleDateText(const QDate &date) { return values::formatDate(date, DateForm::Date) + u' '; }

// A start time typed or chosen in the list ("2:00:00 PM", "14:30"); nothing
// for a text that is not a time of day.
std::optional<QTime> readTime(const QString &text)
{
    const QString t = text.trimmed();
    // Texts with a date separator are refused before parsing, because the parser also reads dates:
    // "03/05/2024" must not pass as a time of day.
    if (t.isEmpty() || t.contains(u'/') || t.contains(u'-'))
        return std::nullopt;
    const auto parsed = values::parseAnyDateTime(t);
    if (!parsed)
        return std::nullopt;
    return parsed->time();
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QPushButton *searchButton(const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(name);
    button->setFixedWidth(30);
    button->setToolTip(QStringLiteral("Search"));
    return button;
}

} // namespace

// The three builders must run before the layout code, which uses the widgets they create; until
// then those pointers are null. Nothing is read from the database here.
ORSchedulePage::ORSchedulePage(Workstation &ws, ChartHost &chart, QWidget *parent)
    : QWidget(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("ORSchedulePage"));
    nursingrecord::useChartFont(*this);
    buildMonthAndSchedule();
    buildRequestEntry();
    buildDetailsPanel();

    // The month and a clicked appointment's details on the left, the day in
    // the middle, the request on the right.
    auto *left = new QVBoxLayout;
    left->addWidget(MonthView1);
    // A hidden widget takes no room in a layout, so while the details panel is hidden the stretch
    // below fills the column and keeps the month at the top. Once shown, the panel's stretch
    // factor of 1 gives it the spare height.
    left->addWidget(pictSchedule, 1);
    left->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(left);
    layout->addWidget(Schedule1, 1);
    layout->addWidget(fraSchedule);
}

void ORSchedulePage::buildMonthAndSchedule()
{
    MonthView1 = new QCalendarWidget(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->setFixedSize(240, 170);
    connect(MonthView1, &QCalendarWidget::clicked, this, &ORSchedulePage::MonthView1_DateClick);

    Schedule1 = new DayScheduleView(QStringLiteral("Schedule1"), this);
    Schedule1->setColumnWidth(150);
    Schedule1->setRowHeight(24);
    QFont item(QStringLiteral("Courier New"));
    item.setPointSizeF(8.25);
    Schedule1->setItemFont(item);
    QFont time(QStringLiteral("Arial"), 12);
    time.setBold(true);
    Schedule1->setTimeFont(time);
    Schedule1->setHeadingFont(QFont(QStringLiteral("Arial"), 10));
    connect(Schedule1, &DayScheduleView::appointmentSelected, this, &ORSchedulePage::Schedule1_AppointmentSelected);
}

void ORSchedulePage::buildRequestEntry()
{
    fraSchedule = new QGroupBox(QStringLiteral("Request for Operation Schedule"), this);
    fraSchedule->setObjectName(QStringLiteral("fraSchedule"));
    fraSchedule->setFixedWidth(260);
    auto *form = new QFormLayout(fraSchedule);
    form->setLabelAlignment(Qt::AlignRight);

    auto *picker = dtpSchedule.add(0, new QDateEdit(fraSchedule));
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    picker->setCalendarPopup(true);
    form->addRow(caption(QStringLiteral("Schedule Date:"), fraSchedule), picker);

    cboStartTime = new QComboBox(fraSchedule);
    cboStartTime->setObjectName(QStringLiteral("cboStartTime"));
    // The box takes typed times as well, such as "14:30"; NoInsert keeps them out of the list.
    // What was typed is therefore checked only at the save, by readTime.
    cboStartTime->setEditable(true);
    cboStartTime->setInsertPolicy(QComboBox::NoInsert);
    // Hours become twelve-hour texts: 1 gives "1:00:00 AM", 12 gives "12:00:00 PM" because 12 % 12
    // is 0, and 23 gives "11:00:00 PM". Midnight is not in the list.
    for (int hour = 1; hour <= 23; ++hour)
        cboStartTime->addItem(QStringLiteral("%1:00:00 %2").arg(hour % 12 == 0 ? 12 : hour % 12).arg(hour < 12 ? "AM" : "PM"));
    form->addRow(caption(QStringLiteral("Starting Time :"), fraSchedule), cboStartTime);

    // Each search row: the code box (locked: codes come from the searches
    // only), the name box, the search button.
    auto searchRow = [this, form](const QString &label, ControlArray<TextBox> &boxes, QPushButton *button, bool codeShown) {
        // Index 0 is the code and index 1 the name in all three arrays, and the searches and the
        // save rely on it. A code box that is not shown stays out of the row's layout but still
        // exists as a child of the frame, so the procedure's code is kept there for the save.
        auto *row = new QHBoxLayout;
        row->setSpacing(2);
        auto *code = boxes.add(0, new TextBox(fraSchedule));
        code->setReadOnly(true);
        code->setFixedWidth(52);
        code->setVisible(codeShown);
        auto *name = boxes.add(1, new TextBox(fraSchedule));
        if (codeShown)
            row->addWidget(code);
        row->addWidget(name, 1);
        row->addWidget(button);
        form->addRow(caption(label, fraSchedule), row);
    };
    cmdProcedure = searchButton(QStringLiteral("cmdProcedure"), fraSchedule);
    searchRow(QStringLiteral("Procedure:"), txtOperation, cmdProcedure, false);
    Command1 = searchButton(QStringLiteral("Command1"), fraSchedule);
    searchRow(QStringLiteral("Surgeon"), txtSurgeon, Command1, true);
    Command2 = searchButton(QStringLiteral("Command2"), fraSchedule);
    searchRow(QStringLiteral("Anesthesiologist"), txtAnesthesiologist, Command2, true);

    txtScheduleRemarks = new QPlainTextEdit(fraSchedule);
    txtScheduleRemarks->setObjectName(QStringLiteral("txtScheduleRemarks"));
    txtScheduleRemarks->setTabChangesFocus(true);
    form->addRow(caption(QStringLiteral("Remarks"), fraSchedule), txtScheduleRemarks);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSaveSchedule.add(0, new QPushButton(QStringLiteral("Save"), fraSchedule)));
    buttons->addWidget(cmdSaveSchedule.add(1, new QPushButton(QStringLiteral("Exit"), fraSchedule)));
    form->addRow(buttons);

    connect(cmdProcedure, &QPushButton::clicked, this, &ORSchedulePage::cmdProcedure_Click);
    connect(Command1, &QPushButton::clicked, this, [this] { searchDoctor(txtSurgeon); });
    connect(Command2, &QPushButton::clicked, this, [this] { searchDoctor(txtAnesthesiologist); });
    // Enter in the procedure box searches and goes on to the box unchanged.
    txtOperation.connect(&TextBox::keyPress, [this](int index, KeyPress &key) {
        if (index == 1 && key.code == forms::kEnterCode)
            cmdProcedure_Click();
    });
    // Only the name box, index 1, reacts to keys.
    txtSurgeon.connect(&TextBox::keyPress, [this](int index, KeyPress &key) {
        if (index == 1)
            doctorKeyPress(txtSurgeon, key);
    });
    txtAnesthesiologist.connect(&TextBox::keyPress, [this](int index, KeyPress &key) {
        if (index == 1)
            doctorKeyPress(txtAnesthesiologist, key);
    });
    cmdSaveSchedule.connect(&QPushButton::clicked, [this](int index, bool) { cmdSaveSchedule_Click(index); });
}

void ORSchedulePage::buildDetailsPanel()
{
    pictSchedule = new QFrame(this);
    pictSchedule->setObjectName(QStringLiteral("pictSchedule"));
    pictSchedule->setFrameShape(QFrame::StyledPanel);
    pictSchedule->setFixedWidth(240);
    auto *layout = new QVBoxLayout(pictSchedule);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(2);

    auto *heading = new QLabel(QStringLiteral("Scheduled Details"), pictSchedule);
    heading->setObjectName(QStringLiteral("lblScheduledDetails"));
    heading->setStyleSheet(QStringLiteral("background-color: #2F4F8F; color: white; font-weight: bold; padding: 4px;"));
    layout->addWidget(heading);

    auto *form = new QFormLayout;
    form->setContentsMargins(6, 2, 6, 2);
    form->setVerticalSpacing(3);
    auto locked = [this] {
        auto *box = new TextBox(pictSchedule);
        box->setReadOnly(true);
        return box;
    };
    // The indexes are not consecutive and do not follow the rows; Schedule1_AppointmentSelected
    // fills the boxes by these same numbers, so change both together.
    form->addRow(QStringLiteral("Room"), txtScheduleRoom.add(2, locked()));
    form->addRow(QStringLiteral("Schedule Date"), txtDuration.add(5, locked()));
    form->addRow(QStringLiteral("Starting Time"), txtDuration.add(2, locked()));
    form->addRow(QStringLiteral("Length/Duration"), txtDuration.add(3, locked()));
    // The details need several wrapped lines, which a QPlainTextEdit gives but a
    // ControlArray<TextBox> cannot hold. The widget therefore stands outside the array and only
    // carries the object name that element 4 would have.
    txtDurationDetails = new QPlainTextEdit(pictSchedule);
    txtDurationDetails->setObjectName(ControlArray<TextBox>::elementName(QStringLiteral("txtDuration"), 4));
    txtDurationDetails->setReadOnly(true);
    txtDurationDetails->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtDurationDetails->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form->addRow(QStringLiteral("Details"), txtDurationDetails);
    layout->addLayout(form, 1);

    auto *exit = new QHBoxLayout;
    exit->addStretch();
    exit->addWidget(cmdSaveSchedule.add(2, new QPushButton(QStringLiteral("Exit"), pictSchedule)));
    exit->setContentsMargins(6, 0, 6, 0);
    layout->addLayout(exit);
    pictSchedule->hide();
}

void ORSchedulePage::showServerDate()
{
    // Setting the date from code does not emit clicked, so MonthView1_DateClick can call this
    // without calling itself again. The page is set as well, because selecting the date that is
    // already selected would leave a month the user had browsed to on view. No appointments are
    // loaded here.
    MonthView1->setSelectedDate(m_ws.ServerNow.date());
    MonthView1->setCurrentPage(m_ws.ServerNow.date().year(), m_ws.ServerNow.date().month());
}

void ORSchedulePage::Get_ORRooms()
{
    nursingrecord::runReported(QStringLiteral("Error While Loading Operating Rooms  "), [this] {
        Connection &db = m_ws.connection();
        // The rooms are fetched before the old ones are cleared, so when this call fails the view
        // keeps the rooms it had.
        const Recordset rooms = db.call(QStringLiteral("SCHEDULE..sp_List_ORRooms"));
        DayScheduleModel &schedule = Schedule1->model();
        schedule.clearRooms();
        for (int row = 0; row < rooms.recordCount(); ++row)
            schedule.addRoom(rooms.value(row, u"Room Name").toString());
        const Recordset day = db.execute(
            QStringLiteral("SELECT StartTime, DayLength, ScheduleIncrement FROM SCHEDULE..tbORApplication"));
        // Without a settings row the schedule keeps the day settings it already has.
        if (!day.isEmpty())
            schedule.setDaySettings(day.field(u"StartTime").toDateTime().time(), int(day.field(u"DayLength").toInteger()),
                                    int(day.field(u"ScheduleIncrement").toInteger()));
    });
}

void ORSchedulePage::Get_ORSchedule()
{
    DayScheduleModel &schedule = Schedule1->model();
    // Clearing and changing the day happen before the query and outside the reported work. If the
    // load then fails, the new day shows empty instead of carrying the previous day's appointments
    // under its date.
    schedule.clearAppointments();
    const QDate day = MonthView1->selectedDate();
    schedule.setDay(day);
    nursingrecord::runReported(QStringLiteral("Error While Loading Operation Schedule  "), [&] {
        const Recordset rows =
            m_ws.connection().call(QStringLiteral("SCHEDULE..sp_Get_ORSCHEDULE"), {Value(scheduleDateText(day))});
        // The day comes from the month view's selection and not from the row; of the row's
        // StartTime only the time of day is used.
        for (int row = 0; row < rows.recordCount(); ++row)
            schedule.addAppointment({QString(), day, rows.value(row, u"RoomName").toString(),
                                     rows.value(row, u"StartTime").toDateTime().time(),
                                     int(rows.value(row, u"Length").toInteger()),
                                     rows.value(row, u"Description").toString(),
                                     rows.value(row, u"CategoryName").toString()});
    });
}

void ORSchedulePage::Reset_ORScheduleEntry()
{
    const QDateTime now = m_ws.ServerNow;
    QDateEdit *picker = dtpSchedule[0];
    // The range is set before the date, since a date edit keeps its date inside its range and an
    // older range could refuse today. Today plus six gives seven days, which may run into the next
    // month: from 28 February 2023 the last day offered is 6 March, a day the month view will not
    // show yet.
    picker->setDateRange(now.date(), now.date().addDays(6));
    picker->setDate(now.date());
    // The present hour is cut to the full hour, so at 10:25 the box offers "10:00:00 AM". For a
    // request for today that start is already past, and the save refuses it until a later one is
    // chosen.
    const int hour = now.time().hour();
    cboStartTime->setEditText(
        QStringLiteral("%1:00:00 %2").arg(hour % 12 == 0 ? 12 : hour % 12).arg(hour < 12 ? "AM" : "PM"));
    txtScheduleRemarks->clear();
    Get_ORSchedule();
    clearRequestBoxes();
}

void ORSchedulePage::clearRequestBoxes()
{
    // Codes and names are emptied together; a code left behind, above all the hidden procedure
    // code, would let the next request pass the completeness check with an old choice.
    for (ControlArray<TextBox> *boxes : {&txtOperation, &txtSurgeon, &txtAnesthesiologist})
        boxes->forEach([](int, TextBox *box) { box->clear(); });
}

void ORSchedulePage::MonthView1_DateClick(const QDate &date)
{
    const QDate server = m_ws.ServerNow.date();
    // Counting months as year * 12 + month makes the comparison hold across a year's end: December
    // 2024 is 24300 and January 2025 is 24301, so January counts as later although its month
    // number is smaller.
    const int clicked = date.year() * 12 + date.month();
    const int current = server.year() * 12 + server.month();
    if (clicked == current) {
        // A click within the current month resets the whole request entry as well as loading the
        // day.
        Reset_ORScheduleEntry();
        return;
    }
    Dialogs::current().message(clicked < current ? QStringLiteral("Can't view last month's schedule!")
                                                 : QStringLiteral("Can't view next month's schedule!"));
    showServerDate();
}

void ORSchedulePage::Schedule1_AppointmentSelected(int index)
{
    const ScheduleAppointment &a = Schedule1->model().appointment(index);
    // An appointment without text has no details to show; the panel stays as it was, hidden or
    // still showing the one clicked before.
    if (a.text.isEmpty())
        return;
    txtScheduleRoom[2]->setText(a.room);
    // The start is a bare time while the formatter takes a date and time, so a fixed date carries
    // it. UTC keeps a daylight-saving change from shifting the hour.
    txtDuration[2]->setText(values::formatDateTime(QDateTime(QDate(1899, 12, 30), a.start, Qt::UTC), DateForm::TimeAmPm));
    txtDuration[5]->setText(values::formatDate(a.day, DateForm::Date));
    txtDuration[3]->setText(QString::number(a.length));
    txtDurationDetails->setPlainText(a.text);
    pictSchedule->show();
}

void ORSchedulePage::cmdProcedure_Click()
{
    Dalmoret::clsCodeSearch &search = m_ws.CodeSearch();
    // Stays false when the search throws, so a reported failure ends like a search without a pick
    // and leaves the boxes untouched.
    bool found = false;
    nursingrecord::runReported(QStringLiteral("Error While Searching Procedure  "), [&] {
        // The section must be set before SearchListing runs, as it is a setting of the search
        // object and not an argument of the call.
        search.setOtherSectionID(QStringLiteral("OR"));
        found = search.SearchListing(txtOperation[1]->text(), Dalmoret::clsCodeSearch::kOtherRevenue);
    });
    if (!found)
        return;
    txtOperation[0]->setText(search.OtherRevenueRecord().ResultCode);
    txtOperation[1]->setText(search.OtherRevenueRecord().OtherRevenue);
}

// Serves surgeon and anesthesiologist alike, working on whichever pair of boxes it is given. The
// text in the name box is what it searches for. The result matters to doctorKeyPress, which moves
// on only after a pick; the search buttons ignore it.
bool ORSchedulePage::searchDoctor(ControlArray<TextBox> &boxes)
{
    Dalmoret::clsCodeSearch &search = m_ws.CodeSearch();
    bool found = false;
    nursingrecord::runReported(QStringLiteral("Error While Searching Doctor  "), [&] {
        found = search.SearchListing(boxes[1]->text(), Dalmoret::clsCodeSearch::kDoctors);
    });
    if (!found)
        return false;
    const Dalmoret::DoctorEntry &doctor = search.DoctorRecord();
    boxes[0]->setText(doctor.ResultCode);
    // Both parts are trimmed and joined with a blank before the comma and none after it: "CRUZ"
    // and "ANA" become "CRUZ ,ANA". The save puts this text into the description.
    boxes[1]->setText(values::trimBlanks(doctor.Lastname) + QStringLiteral(" ,") + values::trimBlanks(doctor.FirstName));
    return true;
}

void ORSchedulePage::doctorKeyPress(ControlArray<TextBox> &boxes, KeyPress &key)
{
    if (key.code != forms::kEnterCode) {
        m_ws.KeyPressHelper().AllUppers(key.code);
        return;
    }
    // Without a pick the Enter is not cancelled and the focus is not moved on. After a pick the
    // Enter is cancelled and a Tab takes its place.
    if (!searchDoctor(boxes))
        return;
    key.cancel();
    forms::sendTab(boxes[1]);
}

void ORSchedulePage::cmdSaveSchedule_Click(int index)
{
    // Save and the chart's Exit sit in the request frame; index 2 belongs to the details panel and
    // hides only that, leaving the chart open.
    switch (index) {
    case 0:
        saveRequest();
        break;
    case 1:
        m_chart.Close_Chart();
        break;
    case 2:
        pictSchedule->hide();
        break;
    }
}

void ORSchedulePage::saveRequest()
{
    const QString procedureCode = txtOperation[0]->text();
    const QString surgeonCode = txtSurgeon[0]->text();
    const QString anesthesiologistCode = txtAnesthesiologist[0]->text();
    // The codes are tested and not the names, so a name that was typed without a search does not
    // make the request complete.
    if (values::trimBlanks(procedureCode).isEmpty() || values::trimBlanks(surgeonCode).isEmpty()
        || values::trimBlanks(anesthesiologistCode).isEmpty()) {
        Dialogs::current().message(QStringLiteral("Can't Save Incomplete Data!"));
        return;
    }
    if (!nursingrecord::patientShown(m_chart))
        return;

    const QDate day = dtpSchedule[0]->date();
    const QString startText = cboStartTime->currentText();
    // The typed start is joined as it stands to the date text, whose trailing blank separates the
    // two: "03/05/2024 " and "2:00:00 PM" give "03/05/2024 2:00:00 PM".
    const QString requestedStart = scheduleDateText(day) + startText;
    // Together with done this tells three outcomes apart: a failure already reported (done false),
    // a refused start (done true, inTime false) and a saved request (both true).
    bool inTime = false;
    const bool done = nursingrecord::runReported(QStringLiteral("Error While Saving Operation Schedule  "), [&] {
        Connection &db = m_ws.connection();
        // The time is read afresh for each save, so a page left open for hours is not checked
        // against an old clock. The new value stays in the workstation and also serves the reset
        // below.
        m_ws.ServerNow = db.call(QStringLiteral("SCHEDULE..sp_Get_TransactionDate")).field(u"Tdate").toDateTime();
        // A start that is not a time cannot be checked, so it is refused
        // like a start already past.
        const std::optional<QTime> start = readTime(startText);
        // The start must be strictly later than the server's time: at 10:00:00 a start of 10:00:00
        // the same day is refused, and 11:00:00 passes.
        inTime = start && QDateTime(day, *start, Qt::UTC) > m_ws.ServerNow;
        if (!inTime)
            return;
        const QString description = QStringLiteral("Patient Name :") + m_chart.patientName() + u' '
                                    + QStringLiteral("Procedure :") + txtOperation[1]->text() + u' '
                                    + QStringLiteral("Surgeon:") + txtSurgeon[1]->text() + u' '
                                    + QStringLiteral("Anesthesiologist :") + txtAnesthesiologist[1]->text() + u' ';
        // The arguments go by position, so their order must match the procedure's. The requested
        // start is passed twice, as first and third, in the text form built above and not as the
        // parsed time.
        db.call(QStringLiteral("SCHEDULE..sp_Save_RequestORSchedule"),
                {Value(requestedStart), Value(description), Value(requestedStart), Value(m_chart.admissionNumber()),
                 Value(m_ws.CurrentUser().EmployeeCode()), Value(procedureCode), Value(surgeonCode),
                 Value(anesthesiologistCode), Value(m_chart.hospitalNumber()), Value(m_ws.UnitIdentity.UnitCode),
                 Value(txtScheduleRemarks->toPlainText())});
    });
    // The failure has already been shown; leaving here keeps the entry filled in, so the user can
    // try again without retyping it.
    if (!done)
        return;
    if (!inTime) {
        Dialogs::current().message(QStringLiteral("Invalid Time of Operation"), QStringLiteral("Message"),
                                   Dialogs::Icon::Critical);
        return;
    }
    Dialogs::current().message(QStringLiteral("Schedule Data Successfully Saved!"));
    // Reloads the day selected in the month view, which need not be the day of the request just
    // saved.
    Reset_ORScheduleEntry();
    clearRequestBoxes();
    txtScheduleRemarks->clear();
}
