// The chart's shell: its controls, the load, the deferred header load, the
// tab logic with its gates and lazy loads, the keys, the unit-report links,
// the statement of account and the close. The header load, the request
// guard and the action panel have files of their own.
#include "frmfinal.h"

#include "frmmessage.h"
#include "kestrova/orders/sendrequestspage.h"
#include "kestrova/common/hasright.h"
#include "kestrova/common/mainwindowframe.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/workstation.h"
#include "nursesnotespage.h"
#include "nursingrecord.h"
#include "orschedulepage.h"
#include "nursingprofilepage.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/keys.h"
#include "platform/forms/label.h"
#include "platform/forms/statusbar.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"
#include "requeststatustab.h"
#include "resultstab.h"
#include "sendrequeststab.h"
#include "vitalsignspage.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMessage = QStringLiteral("Message");

// Boxes that start from a single blank at every load; the others start empty.
bool startsWithBlank(const QString &name)
{
    // The names are the boxes' object names, which resetHeader() passes in. Renaming a box in
    // buildHeader() without changing this list would make it start empty instead of with a blank.
    static const QStringList blanks = {
        QStringLiteral("txtPatient"),      QStringLiteral("txtId"),           QStringLiteral("txtPno"),
        QStringLiteral("txtRoom"),         QStringLiteral("txtSex"),          QStringLiteral("txtStatus"),
        QStringLiteral("txtDiagnosis"),    QStringLiteral("txtDateAdmitted"), QStringLiteral("txtDateDischarged"),
        QStringLiteral("txtDoctor1"),      QStringLiteral("txtDoctor2"),      QStringLiteral("txtDoctor3"),
    };
    return blanks.contains(name);
}

// A date-time box's text in one of the fixed forms; empty stays empty.
QString dateText(const TextBox *box, values::DateForm form)
{
    // The text is parsed and then formatted again, so one box can supply a date in one call and a
    // time in another. Text that cannot be parsed gives an empty string, just as an empty box
    // does.
    const auto dt = values::parseAnyDateTime(values::trimBlanks(box->text()));
    return dt ? values::formatDateTime(*dt, form) : QString();
}

// What a tab asks for before it may be entered: the right's number as text, and the message shown
// to a user who lacks it. A null right means that the tab is open to everyone.
struct TabGate
{
    const char *right;
    const char *refusal;
};

// The right each tab needs, none for the others.
TabGate gateOf(int tab)
{
    switch (tab) {
    case frmFinal::kResults:
        return {"10", "Sorry you don't have access right to View Results!"};
    case frmFinal::kPatientProfile:
        return {"11", "Sorry you don't have access right to Update Patient Profile!"};
    case frmFinal::kScheduleOperation:
        return {"12", "Sorry you don't have access right to Schedule Operation!"};
    default:
        // The null right makes tabSSTab1_Click() skip the check, and the refusal is then not read.
        return {nullptr, nullptr};
    }
}

} // namespace

// Builds the window in an order that matters: header boxes, pages, shortcuts to the pages'
// controls, then the status bar, the layout, the timer and the meter. The patient's data is not
// read here; load() prepares the chart and starts the timer for that.
frmFinal::frmFinal(Workstation &ws, QWidget *parent)
    : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmFinal"));
    setWindowTitle(QStringLiteral("Clinical Procedures"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    setAutoFillBackground(true);

    auto *preview = new KeyPreview(this);
    connect(preview, &KeyPreview::keyDown, this, [this](KeyDown &key) { Form_KeyDown(key); });

    // The pages receive the chart itself, and accessors such as admissionNumber() read these boxes
    // directly, so the boxes must exist before any page is made.
    buildHeader();

    tabSSTab1 = new TabStrip(QStringLiteral("tabSSTab1"), this);
    sendRequestsTab = new SendRequestsTab(*this);
    requestStatusTab = new RequestStatusTab(*this);
    resultsTab = new ResultsTab(*this);
    vitalSignsPage = new VitalSignsPage(ws, *this);
    nursesNotesPage = new NursesNotesPage(ws, *this);
    nursingProfilePage = new NursingProfilePage(ws, *this);
    clinicalSummaryPage = new ClinicalSummaryPage(ws, *this);
    orSchedulePage = new ORSchedulePage(ws, *this);
    // The order of this list becomes the tab index, which tabSSTab1_Click() and gateOf() compare
    // with constants such as kResults. Moving an entry without changing the constants would load
    // and guard the wrong page.
    const std::pair<QWidget *, const char *> pages[] = {
        {sendRequestsTab, "&Send Requests"}, {requestStatusTab, "Nurses Activity Request"},
        {resultsTab, "&View  Results"},      {vitalSignsPage, "Vita&L Signs"},
        {nursesNotesPage, "&Nurses Notes"},  {nursingProfilePage, "Patient Pro&File"},
        {clinicalSummaryPage, "&Clinical Summary"}, {orSchedulePage, "Schedule Operation"},
    };
    for (const auto &[page, caption] : pages)
        tabSSTab1->addTab(page, QString::fromLatin1(caption));
    // Selected before the signal is connected, so building the window does not run the tab's load.
    tabSSTab1->setCurrentIndex(0);
    connect(tabSSTab1, &TabStrip::tabClicked, this, [this](int) { reported("Loading the Tab", [this] { tabSSTab1_Click(); }); });

    // From here on the chart keeps pointers to controls that the pages created, so that its own
    // methods can use them directly. load() and changePatient() depend on several of them, so they
    // must be set before either runs.
    cmdExit = sendRequestsTab->orders->cmdExit;
    mshflexOrders = sendRequestsTab->orders->mshflexOrders;
    cmdSaveVitalSign = vitalSignsPage->cmdSaveVitalSign;
    mshflexProcessed.add(3, vitalSignsPage->mshflexProcessed3);
    cmdSaveNotes = nursesNotesPage->cmdSaveNotes;
    txtADMDiagnosis = nursingProfilePage->txtADMDiagnosis;
    txtChiefComplaints = nursingProfilePage->txtChiefComplaints;
    txtImpression = nursingProfilePage->txtImpression;
    txtMannerOfAdmission = nursingProfilePage->txtMannerOfAdmission;
    MonthView1 = orSchedulePage->MonthView1;

    buildStatusBar();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(4);
    layout->addWidget(frame3);
    layout->addWidget(tabSSTab1, 1);
    layout->addWidget(StatusBar1);

    // load() and F5 switch the timer on, and Timer1_Timer() switches it off again, so each start
    // gives one header load.
    Timer1 = new Timer(QStringLiteral("Timer1"), 1, this,
                       [this] { reported("Loading Patient Records", [this] { Timer1_Timer(); }); });
    buildMeter();
    resetHeader();

    // The window's initialisation.
    Load_ExamCatalogues();
}

frmFinal::~frmFinal() = default;

// Creates the captions and boxes from a table, so that a box is added by one entry holding its
// member, object name, caption and share of the row.
void frmFinal::buildHeader()
{
    frame3 = new QGroupBox(this);
    frame3->setObjectName(QStringLiteral("frame3"));
    auto *rows = new QVBoxLayout(frame3);
    rows->setContentsMargins(6, 4, 6, 4);
    rows->setSpacing(3);
    struct Box
    {
        // The address of the chart's member pointer, through which the loop below stores the box
        // it makes.
        TextBox **target;
        const char *name;
        const char *label;
        int stretch;
    };
    // Four rows of captioned boxes; a box's stretch is its share of its row.
    const std::initializer_list<Box> layout[] = {
        {{&txtPatient, "txtPatient", "Patient Name", 10}, {&txtId, "txtId", "Admission#", 3}, {&txtPno, "txtPno", "Hospital#", 3},
         {&txtRoom, "txtRoom", "Room #", 2}},
        {{&txtDoctor1, "txtDoctor1", "Admitting Dr.:", 1}, {&txtDoctor2, "txtDoctor2", "Attending Dr.:", 1},
         {&txtDoctor3, "txtDoctor3", "Attending Dr.:", 1}},
        {{&txtDateAdmitted, "txtDateAdmitted", "ADM. Date", 6}, {&txtDateDischarged, "txtDateDischarged", "DCR. Date", 6},
         {&txtDob, "txtDob", "Birthdate", 4}, {&txtAge, "txtAge", "Age", 2}, {&txtSex, "txtSex", "Sex", 2},
         {&txtBloodType, "txtBloodType", "B.T.", 2}},
        {{&txtStatus, "txtStatus", "Status", 3}, {&txtAdiet, "txtAdiet", "Diet", 5}, {&txtDiagnosis, "txtDiagnosis", "ADM Diag.", 12}},
    };
    // Only the boxes carry a stretch, and the captions keep their own width. In the first row the
    // shares are 10, 3, 3 and 2, so the patient's name gets about 10/18 of the width left for
    // boxes.
    for (const auto &row : layout) {
        auto *line = new QHBoxLayout;
        line->setSpacing(6);
        bool first = true;
        for (const Box &b : row) {
            auto *caption = new QLabel(QString::fromLatin1(b.label), frame3);
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The first captions of the rows share one width, so the rows line up.
            if (first)
                caption->setMinimumWidth(forms::twipsToPixels(1200));
            first = false;
            line->addWidget(caption);
            *b.target = new TextBox(QString::fromLatin1(b.name), frame3);
            (*b.target)->setReadOnly(true);
            line->addWidget(*b.target, b.stretch);
        }
        rows->addLayout(line);
    }
    // The loop made each box read-only; this one is opened again afterwards, and chartPatient()
    // passes on whatever it then holds as the civil status.
    txtStatus->setReadOnly(false);

    QFont nameFont = font();
    nameFont.setPointSizeF(10);
    nameFont.setBold(true);
    txtPatient->setFont(nameFont);
    txtPatient->setStyleSheet(QStringLiteral("QLineEdit { color: #00006e; }"));
    // The box is read-only: what is typed is only upper-cased.
    connect(txtPatient, &TextBox::keyPress, this, [](KeyPress &key) {
        // Only codes that fit one UTF-16 unit are converted, for example 97 ("a") to 65 ("A").
        // Zero, negative and larger codes pass unchanged, as the cast to char16_t would cut them.
        if (key.code > 0 && key.code < 0x10000)
            key.code = QChar(char16_t(key.code)).toUpper().unicode();
    });
}

void frmFinal::buildStatusBar()
{
    StatusBar1 = new StatusBar(QStringLiteral("StatusBar1"), this);
    for (const char *panel : {"Shortcut Keys", "F6 - Pharmacy Request", "F7 - CSR Request", "F8 - Discharge/Transfer",
                              "F9 - Processing Sheet", "F10 - ICD 10", "F11 - Statement of Account"})
        StatusBar1->addPanel(StatusBar::Text, QString::fromLatin1(panel));
}

void frmFinal::buildMeter()
{
    // A child of the chart that is not added to its layout, so it keeps the size given here and
    // lies over the other controls when shown.
    pctMeter = new QWidget(this);
    pctMeter->setObjectName(QStringLiteral("pctMeter"));
    pctMeter->setAutoFillBackground(true);
    QPalette white = pctMeter->palette();
    white.setColor(QPalette::Window, Qt::white);
    pctMeter->setPalette(white);
    forms::resizeTwips(pctMeter, 4800, 960);
    lblMeter = new QLabel(QStringLiteral("Loading Patient Records"), pctMeter);
    lblMeter->setObjectName(QStringLiteral("lblMeter"));
    forms::placeTwips(lblMeter, 120, 90, 4560, 300);
    ProgressBarMeter = new QProgressBar(pctMeter);
    ProgressBarMeter->setObjectName(QStringLiteral("ProgressBarMeter"));
    // A range of 0 to 0 makes Qt show a busy indicator instead of a percentage.
    ProgressBarMeter->setRange(0, 0);
    forms::placeTwips(ProgressBarMeter, 120, 450, 4560, 330);
    pctMeter->hide();
}

// Clears the header boxes only. The profile page's boxes and the account number are not covered,
// which is why changePatient() clears those itself.
void frmFinal::resetHeader()
{
    for (TextBox *box : {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtId, txtPno, txtDateAdmitted, txtDateDischarged,
                         txtRoom, txtDob, txtAge, txtSex, txtBloodType, txtStatus, txtAdiet, txtDiagnosis})
        box->setText(startsWithBlank(box->objectName()) ? QStringLiteral(" ") : QString());
}

// ---- opening

frmFinal &frmFinal::Open_Chart(Workstation &ws, const QString &hospitalNumber, const QString &admissionNumber, int tab)
{
    // Has to be asked before get(), after which a chart exists either way and a new one could not
    // be told from one already open.
    const bool wasLoaded = ws.forms().isLoaded<frmFinal>();
    frmFinal &chart = ws.forms().get<frmFinal>(ws);
    // Both numbers must match for the patient to count as the same, so a new admission under the
    // same hospital number is a change too. Trimming makes the single blank of a reset box equal
    // to empty.
    const bool otherPatient = values::trimBlanks(chart.txtPno->text()) != values::trimBlanks(hospitalNumber)
                              || values::trimBlanks(chart.txtId->text()) != values::trimBlanks(admissionNumber);
    if (wasLoaded && otherPatient)
        chart.changePatient();
    // Set after changePatient(), because its resetHeader() would wipe the new numbers again.
    chart.txtPno->setText(hospitalNumber);
    chart.txtId->setText(admissionNumber);
    // Selecting the tab that is already current would change nothing, so its handler is called
    // directly to check the right and load the page for this patient.
    if (chart.tabSSTab1->currentIndex() == tab)
        reported("Loading the Tab", [&chart] { chart.tabSSTab1_Click(); });
    else
        chart.tabSSTab1->setCurrentIndex(tab);
    chart.Show_Chart();
    return chart;
}

// The chart already describes another patient: what is in its order grid is
// that patient's, so it is sent or given up now, and the chart then loads as
// if it were opened for the first time.
void frmFinal::changePatient()
{
    // Comes first, while the header still describes the patient the lines belong to.
    offerUnsentLines();
    // Stops a header load still waiting for the old patient; load() at the end starts the timer
    // again.
    Timer1->setEnabled(false);
    resetHeader();
    ChartAccountNumber.clear();
    for (TextBox *box : {txtADMDiagnosis, txtChiefComplaints, txtImpression, txtMannerOfAdmission})
        box->clear();
    load();
}

// With a main window the chart is shown as its child; without one it opens as a maximised window
// of its own.
void frmFinal::Show_Chart()
{
    if (m_ws.MainWindow) {
        m_ws.MainWindow->showChild(*this, true);
        return;
    }
    showMaximized();
    activateWindow();
}

// ---- what the pages read

QString frmFinal::admissionNumber() const { return txtId->text(); }
QString frmFinal::hospitalNumber() const { return txtPno->text(); }
QString frmFinal::patientName() const { return txtPatient->text(); }

// Takes a copy of what the boxes show now, so a caller's ChartPatient does not follow later
// changes. Whether the patient is an in-patient is asked afresh here instead of being taken from
// m_inPatient, which load() sets.
ChartPatient frmFinal::chartPatient() const
{
    ChartPatient p;
    p.hospitalNumber = txtPno->text();
    p.admissionNumber = txtId->text();
    p.room = txtRoom->text();
    p.patientName = txtPatient->text();
    p.age = txtAge->text();
    p.sex = txtSex->text();
    p.attendingDoctor = txtDoctor2->text();
    p.admittingDoctor = txtDoctor1->text();
    p.dateAdmitted = txtDateAdmitted->text();
    p.admittingDiagnosis = txtADMDiagnosis->text();
    p.civilStatus = txtStatus->text();
    p.accountNumber = ChartAccountNumber;
    p.inPatient = Is_InPatientChosen();
    return p;
}

void frmFinal::setBoxText(const QString &box, const QString &text)
{
    // The search goes through nested children as well, so boxes on the pages can be reached by
    // object name. A name that matches no TextBox is ignored without a message.
    if (auto *target = findChild<TextBox *>(box))
        target->setText(text);
}

// ---- load and unload

void frmFinal::load()
{
    // Also called by changePatient() on a chart already in use, so each step has to undo what the
    // previous patient left as well as set up a new window.
    Load_ExamCatalogues();
    resultsTab->reset();
    for (int tab = 5; tab <= 8; ++tab)
        tabSSTab2->setTabVisible(tab, false);
    orSchedulePage->showServerDate();
    // The header is read later, when the timer fires, so load() returns without waiting for it.
    Timer1->setEnabled(true);
    const bool print = m_ws.HospitalSettings.StationPrintFlag;
    for (QPushButton *button : {cmdResultX[2], cmdResultU[2], cmdCTExit[2]})
        button->setVisible(print);

    m_inPatient = Is_InPatientChosen();
    // The casts give the list one element type, which a braced list in a range-based for needs.
    // For a patient who is not an in-patient the saving of notes and vital signs is switched off,
    // and so are three of the next-patient controls.
    for (QWidget *control : {static_cast<QWidget *>(cmdSaveNotes), static_cast<QWidget *>(cmdSaveVitalSign),
                             static_cast<QWidget *>(cmdNextPatient[3]), static_cast<QWidget *>(cmdNextPatient[4]),
                             static_cast<QWidget *>(cmdNextPatient[6])})
        control->setEnabled(m_inPatient);
    cmdNextPatient[6]->setVisible(m_inPatient);

    // The flags live in the Workstation and outlast this load. Setting them makes a page read its
    // data again on its next entry, even if it was read for an earlier patient.
    ChartReloadFlagsRecord &flags = m_ws.ChartReloadFlags;
    for (bool *flag : {&flags.ReloadXray, &flags.ReloadUltrasound, &flags.ReloadCTScan, &flags.ReloadLaboratory,
                       &flags.ReloadHeartStation, &flags.ReloadRehabMedicine, &flags.ReloadNuclear, &flags.ReloadPulmonary,
                       &flags.ReloadClinicalSummary})
        *flag = true;

    // Stays empty if the reading fails, and the window then gets the plain title. A package named
    // "A" would give "Package Type : A".
    QString package;
    reported("Reading the Admission Package", [&] {
        package = m_ws.Get_AdmissionPackage(m_ws.SelectedPatient.SelectedIDNum, m_ws.SelectedPatient.PatientType);
    });
    setWindowTitle(values::trimBlanks(package).isEmpty() ? QStringLiteral("Clinical Procedure")
                                                         : QStringLiteral("Package Type : ") + package);
}

void frmFinal::unload()
{
    // Keeps a header load that is still waiting from running once the chart has been unloaded.
    Timer1->setEnabled(false);
    Unload_DepartmentPickers();
}

// ---- the deferred header load

void frmFinal::Timer1_Timer()
{
    // Switched off before the work starts, so the timer cannot fire again during a slow load. If
    // the load throws, the timer stays off until F5 or another load() starts it.
    Timer1->setEnabled(false);
    Get_PatientInfo();
    // The first tab is selected before tab 8 is hidden, so the tab being hidden is not the current
    // one.
    tabSSTab2->setCurrentIndex(0);
    tabSSTab2->setTabVisible(8, false);
}

// ---- tabs

void frmFinal::tabSSTab1_Click()
{
    // The index is read from the strip and not passed in, which lets Open_Chart() call this method
    // without a signal.
    const int tab = tabSSTab1->currentIndex();
    const TabGate gate = gateOf(tab);
    if (gate.right && !Has_Right(m_ws, QString::fromLatin1(gate.right))) {
        Dialogs::current().message(QString::fromLatin1(gate.refusal), kMessage, Dialogs::Icon::Information);
        // The user is sent to a tab that gateOf() leaves open, so a refusal cannot lead to another
        // refusal. The return keeps the refused page from being loaded.
        tabSSTab1->setCurrentIndex(kSendRequests);
        return;
    }
    ChartReloadFlagsRecord &flags = m_ws.ChartReloadFlags;
    switch (tab) {
    case kResults:
        if (flags.ReloadXray) {
            Get_XrayResults();
            // Cleared only after the results were read. If reading throws, the flag stays set and
            // the next entry to the tab tries again.
            flags.ReloadXray = false;
        }
        break;
    case kVitalSigns:
        // No reload flag is tested here, so these readings are fetched at each entry to the tab;
        // the notes and the profile below work the same way.
        Get_VitalSigns();
        break;
    case kNursesNotes:
        Get_NursesNotes();
        break;
    case kPatientProfile:
        Get_PatientProfile();
        break;
    case kClinicalSummary:
        // Loads the list while ReloadClinicalSummary asks for it, then clears it.
        clinicalSummaryPage->tabEntered();
        break;
    case kScheduleOperation:
        Get_ORRooms();
        Reset_ORScheduleEntry();
        break;
    default:
        break;
    }
}

// ---- keys

void frmFinal::Form_KeyDown(KeyDown &key)
{
    // The switch only chooses the work. Running it once at the end gives all the keys the same
    // consuming and the same error report.
    std::function<void()> action;
    switch (key.key) {
    case Qt::Key_F5:
        // F5 does not load anything itself; it starts the timer, so a refresh takes the same path
        // as the first header load.
        action = [this] { Timer1->setEnabled(true); };
        break;
    case Qt::Key_F6:
        action = [this] { Open_PharmacyRequest(); };
        break;
    case Qt::Key_F7:
        action = [this] { Open_SupplyRequest(); };
        break;
    case Qt::Key_F10:
        action = [this] { m_ws.IcdSearch().ValidateICDCode(); };
        break;
    case Qt::Key_F11:
        action = [this] { Statement_Of_Account(); };
        break;
    default:
        // Every other key belongs to the box or grid that has the focus.
        return;
    }
    // Done before the action runs, so the key is already marked as used even if the action fails.
    key.consume();
    reported("Answering the Key", action);
}

// The phrase completes a sentence, so callers start it with an "-ing" verb: "Closing the Chart"
// becomes "Error While Closing the Chart". The result is passed on, though the callers here do not
// use it.
bool frmFinal::reported(const char *action, const std::function<void()> &work)
{
    return nursingrecord::runReported(QStringLiteral("Error While %1  ").arg(QLatin1StringView(action)), work);
}

// ---- reports

QString frmFinal::reportFolder() const
{
    // A folder set in m_reportFolder wins; otherwise it is the Reports folder beside the program.
    return m_reportFolder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/Reports") : m_reportFolder;
}

QString frmFinal::reportPath(const QString &file) const
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("\\Reports\\") + file;
}

ReportService &frmFinal::reports()
{
    // The service is made at the first report and then kept by the Workstation. The report folder
    // and the main window's area are therefore taken as they are at that first use. Without a main
    // window the area is null.
    if (!m_ws.hasReports()) {
        QMdiArea *area = m_ws.MainWindow ? m_ws.MainWindow->mdiArea : nullptr;
        m_ws.setReports(std::make_unique<ReportService>(m_ws.CurrentReport, reportServiceSetup(m_ws, area, reportFolder())));
    }
    return m_ws.Reports();
}

void frmFinal::Statement_Of_Account()
{
    const Quorvant::PatientMasterRecord &master = m_ws.PatientSearch().PatientMaster;
    const QString account = values::trimBlanks(master.Account.AccountNumber);
    // An account number equal to the hospital number means that the patient pays in person: 12345
    // in both gives "PERSONAL". Any other account shows its company as the payer.
    const QString payer = account == values::trimBlanks(txtPno->text()) ? QStringLiteral("PERSONAL")
                                                                         : values::trimBlanks(master.Account.Company);
    // The report gets its values by position. The two empty strings hold places 14 and 15, so that
    // the employee's name stays at 16 and the doctor at 17. A missing discharge date leaves places
    // 9 and 13 empty.
    const ValueList values = {
        txtId->text(),
        m_ws.HospitalSettings.HospitalAddress,
        txtPatient->text(),
        values::trimBlanks(master.Address.CompleteAddress),
        account,
        payer,
        txtPno->text(),
        dateText(txtDateAdmitted, values::DateForm::Date),
        dateText(txtDateDischarged, values::DateForm::Date),
        txtRoom->text(),
        m_ws.SelectedPatient.PatientRoomRate,
        dateText(txtDateAdmitted, values::DateForm::TimeAmPm),
        dateText(txtDateDischarged, values::DateForm::TimeAmPm),
        QString(),
        QString(),
        m_ws.CurrentUser().EmployeeName(),
        txtDoctor2->text(),
    };
    ReportService &service = reports();
    service.Open_Report(reportPath(QStringLiteral("StatementOfAccountPatientsLedgerByDepartment.RPT")), values);
    // Both subreports belong to the report opened just before and are limited by the admission
    // number, so they are added after it and before Show_Report().
    service.Open_Subreport(QStringLiteral("HospitalBill"), {txtId->text()});
    service.Open_Subreport(QStringLiteral("MedicalFee"), {txtId->text()});
    service.Show_Report(false, QStringLiteral("Statement Of Accounts"), false);
}

void frmFinal::lblReports_Click(int index)
{
    const UnitIdentityRecord &unit = m_ws.UnitIdentity;
    const HospitalSettingsRecord &hospital = m_ws.HospitalSettings;
    const QDate today = m_ws.ServerNow.date();
    const QString unitCode = values::trimBlanks(unit.UnitCode);
    // What one link needs to open its report. The switch fills it and a single block at the end
    // opens the report, so a new link takes just one more case.
    struct Link
    {
        const char *file;
        ValueList values;
        const char *caption;
        bool groupTree = false;
    };
    Link link;
    switch (index) {
    case 0:
        link = {"Diet_List.Rpt",
                {unit.UnitCode, values::trimBlanks(hospital.HospitalCompany), values::trimBlanks(hospital.HospitalAddress),
                 values::trimBlanks(unit.UnitName) + QStringLiteral(" - Diet List")},
                "Diet List"};
        break;
    case 1:
        // The procedure is called before the report is opened. It takes the date first, with the
        // year in front, and then the unit; the discharge list below takes the unit first and the
        // date in its usual form.
        m_ws.connection().call(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"),
                               {values::formatDate(today, values::DateForm::YearFirst), unitCode});
        link = {"CensusByStation_QLN.rpt", {values::formatDate(today, values::DateForm::Date)}, "Census Report by Station"};
        break;
    case 2:
        m_ws.connection().call(QStringLiteral("STATION..Nurse_dischargeList"),
                               {unitCode, values::formatDate(today, values::DateForm::Date)});
        link = {"NurseDischargeReport.rpt",
                {values::trimBlanks(unit.UnitName), values::trimBlanks(hospital.HospitalCompany),
                 values::trimBlanks(hospital.HospitalAddress)},
                "Discharged List"};
        break;
    case 3:
        // The one link that asks for the group tree; the others keep the default of false.
        link = {"List_of_RequestOrders.Rpt", {txtId->text()}, "", true};
        break;
    case 4:
        link = {"Posted Medicines.RPT", {txtId->text()}, ""};
        break;
    case 5:
        link = {"Posted Supplies.RPT", {txtId->text()}, ""};
        break;
    case 6:
        link = {"List_Of_Proccess_Request_New.rpt", {txtId->text(), unit.UnitCode}, "List of Processed Request"};
        break;
    default:
        // An unknown index leaves before reports() is called, so no report service is created for
        // it.
        return;
    }
    ReportService &service = reports();
    service.Open_Report(reportPath(QString::fromLatin1(link.file)), link.values);
    service.Show_Report(link.groupTree, QString::fromLatin1(link.caption), false);
}

void frmFinal::lblReports_MouseMove(int index)
{
    // All links are coloured again at each move, so the one the mouse has just left returns to the
    // normal colour without a handler of its own.
    lblReports.forEach([index](int i, Label *link) {
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, i == index ? RequestStatusTab::hoverColor() : RequestStatusTab::linkColor());
        link->setPalette(palette);
    });
}

// ---- closing

// With lines in the order grid: the prompt, and on YES the order panel's
// Save on tab 0. With NO the lines stay.
void frmFinal::offerUnsentLines()
{
    // An empty grid ends here without a prompt, so closing the chart or changing the patient is
    // not held up.
    if (!hasUnsentLines())
        return;
    // The answer comes back in m_ws.SendRequestsNow, which is read after the window closes; the
    // result of showModal() is not used.
    frmMessage prompt(m_ws.SendRequestsNow, this);
    Dialogs::current().showModal(prompt);
    if (!m_ws.SendRequestsNow)
        return;
    tabSSTab1->setCurrentIndex(kSendRequests);
    Submit_Requests();
}

bool frmFinal::hasUnsentLines() const { return sendRequestsTab->orders->hasUnsentLines(); }

// The entry point for closing. It wraps closeChart(), so a failure in sending or unloading is
// reported to the user.
void frmFinal::Close_Chart()
{
    reported("Closing the Chart", [this] { closeChart(); });
}

void frmFinal::closeChart()
{
    // The unsent lines are dealt with before the exit question. Answering No there keeps the chart
    // open, but lines already sent stay sent.
    offerUnsentLines();
    if (Dialogs::current().message(QStringLiteral("Do you want to Exit?"), kMessage, Dialogs::Icon::Question,
                                   Dialogs::Buttons::YesNo)
        != Dialogs::Answer::Yes)
        return;
    // The patient list is brought back last, when the pickers and the chart are unloaded. That
    // call is still made on this object, so unloadForm() must not destroy the chart before it
    // returns.
    Unload_DepartmentPickers();
    unloadForm();
    Return_ToPatientList();
}
