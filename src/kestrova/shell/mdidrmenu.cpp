/*
 * Runs the unit's main window: it signs the user in, prepares the shared Workstation, and routes
 * menus, toolbar and timers to forms, reports and hooks. The constructor only builds the controls
 * and registers the window; Form_Load takes the instance lock, signs in and loads settings, and
 * returns false after cleaning up if a step fails. Timer1 then shows the splash form and the
 * patient list and starts the results poll. Form_Unload is the common way out for failed starts
 * and for closing, and releases things in an order that keeps the connection until its users are
 * gone.
 */
#include "mdidrmenu.h"

#include "desktopart.h"
#include "frmaccesscode.h"
#include "frminfo.h"
#include "frmsearch.h"
#include "frmsplash.h"
#include "kestrova/common/failuretext.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/hasright.h"
#include "singleinstance.h"
#include "unitreports.h"
#include "kestrova/common/subsystemhooks.h"
#include "kestrova/common/workstation.h"

#include "components/componenterror.h"
#include "platform/agent/agent.h"
#include "platform/agent/agentcharacter.h"
#include "platform/agent/agenterror.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/colorbutton.h"
#include "platform/forms/colors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/statusbar.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kMerlin = QStringLiteral("merlin");

// The client area: the unit's background picture behind the child windows,
// scaled to cover the area.
class BackgroundArea : public QMdiArea
{
public:
    using QMdiArea::QMdiArea;
    void setPicture(const QImage &picture)
    {
        m_picture = picture;
        // The scroll area paints on its viewport, so that is the widget to refresh; updating the
        // area itself would not repaint the picture.
        viewport()->update();
    }
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // Until Form_Load sets a picture, the base class paints the plain background brush.
        if (m_picture.isNull()) {
            QMdiArea::paintEvent(event);
            return;
        }
        QPainter p(viewport());
        const QSize area = viewport()->size();
        // Expanding keeps the proportions and fills both directions, so what does not fit is cut
        // off evenly. An 800 by 600 picture in an area of 1000 by 600 grows to 1000 by 750 and is
        // drawn from y = -75, losing 75 pixels at the top and at the bottom.
        const QSize scaled = m_picture.size().scaled(area, Qt::KeepAspectRatioByExpanding);
        const QRect target(QPoint((area.width() - scaled.width()) / 2, (area.height() - scaled.height()) / 2), scaled);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, m_picture);
    }

private:
    QImage m_picture;
};

QAction *entry(QMenu *menu, const QString &caption, const char *name)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// Does both, so an action that is later only made visible still cannot be triggered until it is
// enabled too.
void hideAndDisable(QAction *a)
{
    a->setVisible(false);
    a->setEnabled(false);
}

} // namespace

// Touches neither the lock file nor the database; steps that can fail that way wait for Form_Load,
// which can report failure through its result. The window registers itself in the Workstation
// last, when its controls exist.
mdiDRMenu::mdiDRMenu(Workstation &ws, StartupEnvironment environment)
    : MainWindowFrame(nullptr), m_ws(ws), m_environment(std::move(environment))
{
    setObjectName(QStringLiteral("mdiDRMenu"));
    setWindowTitle(QStringLiteral("Lumeric Unit"));
    setWindowIcon(desktopart::programIcon());
    auto *area = new BackgroundArea(this);
    area->setObjectName(QStringLiteral("mdiArea"));
    area->setBackground(QColor(0x8f, 0xc4, 0xc4));
    // Closing a child window gives the one used before it back (the chart
    // after its statement's viewer), not the next one opened.
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    mdiArea = area;
    setCentralWidget(mdiArea);
    Agent1 = new Agent(this);
    Agent1->setObjectName(QStringLiteral("Agent1"));
    connect(Agent1, &Agent::DblClick, this, &mdiDRMenu::Agent1_DblClick);
    buildMenus();
    buildToolbar();
    buildStatusBar();
    buildTimers();
    m_ws.MainWindow = this;
}

mdiDRMenu::~mdiDRMenu()
{
    // Clears the pointer only if it still names this window, so a window registered since then is
    // not lost.
    if (m_ws.MainWindow == this)
        m_ws.MainWindow = nullptr;
}

void mdiDRMenu::buildMenus()
{
    QMenuBar *bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuOpen = entry(mnuFile, QStringLiteral("&Patient List"), "mnuOpen");
    mnuUser = entry(mnuFile, QStringLiteral("User Settings"), "mnuUser");

    mnuReports = bar->addMenu(QStringLiteral("R&eports"));
    mnuReports->setObjectName(QStringLiteral("mnuReports"));
    mnuAudit = entry(mnuReports, QStringLiteral("Audit Report"), "mnuAudit");
    mnuDRCensus = entry(mnuReports, QStringLiteral("Census Report"), "mnuDRCensus");
    mnuStock = entry(mnuReports, QStringLiteral("DR Stock Card"), "mnuStock");
    mnuDeliver = mnuReports->addMenu(QStringLiteral("Delivery List"));
    mnuDeliver->setObjectName(QStringLiteral("mnuDeliver"));
    mnuDeliveryDaily = entry(mnuDeliver, QStringLiteral("Daily Report"), "mnuDeliveryDaily");
    mnuDeliveryMonth = entry(mnuDeliver, QStringLiteral("Monthly Report"), "mnuDeliveryMonth");
    mnuMonthly = entry(mnuReports, QStringLiteral("Monthly Report"), "mnuMonthly");
    mnuDischargenoticeStatus = entry(mnuReports, QStringLiteral("Patient Discharge Notice Status"), "mnuDischargenoticeStatus");
    mnuDetailed = entry(mnuReports, QStringLiteral("Income Report (Detailed)"), "mnuDetailed");
    mnuSummary = entry(mnuReports, QStringLiteral("Income Report (Summary)"), "mnuSummary");
    mnuAdmCensus = entry(mnuReports, QStringLiteral("Admission Census"), "mnuAdmCensus");
    mnuCash = entry(mnuReports, QStringLiteral("Cash Basis"), "mnuCash");
    // Hiding the action of the Delivery List submenu hides its daily and monthly entries with it.
    for (QAction *a : {mnuDRCensus, mnuStock, mnuDeliver->menuAction(), mnuDischargenoticeStatus, mnuDetailed, mnuSummary})
        hideAndDisable(a);
    // Hides the whole menu from the bar. The toolbar's report entries call the click methods
    // directly rather than these actions, so they work regardless of this.
    hideAndDisable(mnuReports->menuAction());

    mnuAssessment = bar->addAction(QStringLiteral("&Assessment Entry"));
    mnuAssessment->setObjectName(QStringLiteral("mnuAssessment"));
    hideAndDisable(mnuAssessment);

    mnuInquiry = bar->addMenu(QStringLiteral("&Inquiry"));
    mnuInquiry->setObjectName(QStringLiteral("mnuInquiry"));
    mnuInfo = entry(mnuInquiry, QStringLiteral("Personal Info"), "mnuInfo");
    mnuRS = entry(mnuInquiry, QStringLiteral("Request Status"), "mnuRS");
    mnuLedger = entry(mnuInquiry, QStringLiteral("Patient's Ledger"), "mnuLedger");

    mnuRUpdate = bar->addAction(QStringLiteral("&Receivable Update"));
    mnuRUpdate->setObjectName(QStringLiteral("mnuRUpdate"));
    mnuDeliveryList = bar->addAction(QStringLiteral("&Delivery List Entry"));
    mnuDeliveryList->setObjectName(QStringLiteral("mnuDeliveryList"));
    hideAndDisable(mnuDeliveryList);
    mnuClinical = bar->addAction(QStringLiteral("&Clinical Operations"));
    mnuClinical->setObjectName(QStringLiteral("mnuClinical"));
    hideAndDisable(mnuClinical);

    mnuWindow = bar->addMenu(QStringLiteral("&Window"));
    mnuWindow->setObjectName(QStringLiteral("mnuWindow"));
    // The list is rebuilt each time the menu opens, so it follows windows opened, closed or
    // retitled since. It also means the window pointers captured below are taken from the list as
    // it stands at that moment.
    connect(mnuWindow, &QMenu::aboutToShow, this, [this] {
        mnuWindow->clear();
        const auto windows = mdiArea->subWindowList();
        for (int i = 0; i < windows.size(); ++i) {
            QMdiSubWindow *w = windows[i];
            // The number is filled in first and the title last, so a percent sign in a title is
            // not taken for a placeholder. The second window, titled "Census", becomes "&2 Census"
            // and answers to the key 2.
            QAction *a = mnuWindow->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(w->windowTitle()));
            a->setCheckable(true);
            a->setChecked(w == mdiArea->activeSubWindow());
            connect(a, &QAction::triggered, this, [this, w] { mdiArea->setActiveSubWindow(w); });
        }
    });

    mnuExit = bar->addMenu(QStringLiteral("&Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    mnuExitApps = entry(mnuExit, QStringLiteral("Exit Application"), "mnuExitApps");
    mnuListDischargeNotice = bar->addAction(QStringLiteral("&List Dcr. Notices"));
    mnuListDischargeNotice->setObjectName(QStringLiteral("mnuListDischargeNotice"));

    // Ties each action to its click method in one place; an entry added above does nothing until
    // it has a row here. The table copies the pointers, so it must come after all the actions are
    // created.
    const std::pair<QAction *, void (mdiDRMenu::*)()> handlers[] = {
        {mnuOpen, &mdiDRMenu::mnuOpen_Click},
        {mnuUser, &mdiDRMenu::mnuUser_Click},
        {mnuAudit, &mdiDRMenu::mnuAudit_Click},
        {mnuDRCensus, &mdiDRMenu::mnuDRCensus_Click},
        {mnuDeliveryDaily, &mdiDRMenu::mnuDeliveryDaily_Click},
        {mnuDeliveryMonth, &mdiDRMenu::mnuDeliveryMonth_Click},
        {mnuMonthly, &mdiDRMenu::mnuMonthly_Click},
        {mnuDischargenoticeStatus, &mdiDRMenu::mnuDischargenoticeStatus_Click},
        {mnuDetailed, &mdiDRMenu::mnuDetailed_Click},
        {mnuSummary, &mdiDRMenu::mnuSummary_Click},
        {mnuAdmCensus, &mdiDRMenu::mnuAdmCensus_Click},
        {mnuCash, &mdiDRMenu::mnuCash_Click},
        {mnuAssessment, &mdiDRMenu::mnuAssessment_Click},
        {mnuInfo, &mdiDRMenu::mnuInfo_Click},
        {mnuRS, &mdiDRMenu::mnuRS_Click},
        {mnuLedger, &mdiDRMenu::mnuLedger_Click},
        {mnuRUpdate, &mdiDRMenu::mnuRUpdate_Click},
        {mnuDeliveryList, &mdiDRMenu::mnuDeliveryList_Click},
        {mnuClinical, &mdiDRMenu::mnuClinical_Click},
        {mnuExitApps, &mdiDRMenu::mnuExitApps_Click},
        {mnuListDischargeNotice, &mdiDRMenu::mnuListDischargeNotice_Click},
    };
    for (const auto &[action, handler] : handlers)
        connect(action, &QAction::triggered, this, handler);
}

void mdiDRMenu::buildToolbar()
{
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1->setIconSize(QSize(desktopart::kToolbarIconSize, desktopart::kToolbarIconSize));

    // Builds one toolbar button whose key, not its caption, decides in Toolbar1_ButtonClick what a
    // click does. It returns the button so that dropDown can attach a menu to it.
    auto button = [this](const QString &caption, const QString &key, const char *face) {
        auto *b = new QToolButton(Toolbar1);
        b->setObjectName(QStringLiteral("Toolbar1(%1)").arg(key));
        b->setText(caption);
        b->setIcon(desktopart::toolbarIcon(QString::fromLatin1(face)));
        // A button placed on the toolbar as a widget keeps its own icon size.
        b->setIconSize(Toolbar1->iconSize());
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setMinimumWidth(64);
        Toolbar1->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, key] { Toolbar1_ButtonClick(key); });
        return b;
    };
    auto dropDown = [this](QToolButton *b, std::initializer_list<std::pair<const char *, const char *>> entries) {
        auto *menu = new QMenu(b);
        for (const auto &[text, key] : entries) {
            QAction *a = menu->addAction(QString::fromLatin1(text));
            a->setObjectName(QString::fromLatin1(key));
            connect(a, &QAction::triggered, this, [this, k = QString::fromLatin1(key)] { Toolbar1_ButtonMenuClick(k); });
        }
        b->setMenu(menu);
        // With this mode the arrow opens the menu while the face still sends a click. A button
        // with a menu therefore has two routes, Toolbar1_ButtonClick for the face and
        // Toolbar1_ButtonMenuClick for the entries.
        b->setPopupMode(QToolButton::MenuButtonPopup);
    };
    button(QStringLiteral("Patient List"), QStringLiteral("Open"), "patients");
    dropDown(button(QStringLiteral("View Reports"), QStringLiteral("Report"), "reports"),
             {{"Audit Report", "Audit"}, {"Monthly Report", "Month"}, {"DR Stockcard", "Stock"}});
    dropDown(button(QStringLiteral("Exit App."), QStringLiteral("Exit"), "exit"),
             {{"Exit Application", "Exit"}});

    cmdCommunication = new ColorButton(Toolbar1);
    cmdCommunication->setObjectName(QStringLiteral("cmdCommunication"));
    cmdCommunication->setToolTip(
        QStringLiteral("There are available verified result(s) for printing! Click to view the results...."));
    cmdCommunication->setIcon(desktopart::toolbarIcon(QStringLiteral("results")));
    cmdCommunication->setIconSize(QSize(desktopart::kToolbarIconSize, desktopart::kToolbarIconSize));
    cmdCommunication->setFixedSize(forms::twipsToPixels(675), forms::twipsToPixels(585));
    cmdCommunication->setBorderColor(QColor(0x40, 0x40, 0x00));
    // Needs cmdCommunication to exist, as setBlinkColor paints that button. The colour is the
    // darkest one in blinkColor's table.
    setBlinkColor(forms::bgrColor(0x00004040));
    // Right of the three buttons, which are wider here than the 3180 twips
    // they were drawn to fill.
    Toolbar1->addSeparator();
    // A widget placed on a toolbar is shown and hidden through the action returned here, not
    // through the widget itself, so the action is kept for the results poll.
    m_commAction = Toolbar1->addWidget(cmdCommunication);
    m_commAction->setVisible(false);
    connect(cmdCommunication, &QToolButton::clicked, this, &mdiDRMenu::cmdCommunication_Click);

    ProgressBar1 = new QProgressBar(Toolbar1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // Positioned by hand as a child of the toolbar and not added with addWidget, so it takes no
    // place in the toolbar's layout and would lie over it when shown.
    ProgressBar1->setGeometry(forms::twipsRect(4200, 150, 3600, 300));
    ProgressBar1->hide();
}

// The order of the panels matters, because Form_Load addresses them by number counting from 1: the
// initial goes to panel 2, the name to panel 3, and the long date becomes the tooltip of panel 7,
// the date. A panel inserted before these shifts the numbers.
void mdiDRMenu::buildStatusBar()
{
    StbEr = new StatusBar(QStringLiteral("StbEr"), this);
    setStatusBar(StbEr);
    StbEr->addPanel(StatusBar::Text, QStringLiteral("USER'S INITIAL "));
    StbEr->addPanel(StatusBar::Text, QString(), 900);
    StbEr->addPanel(StatusBar::Text, QString(), 0, true);
    StbEr->addPanel(StatusBar::CapsLock);
    StbEr->addPanel(StatusBar::NumLock);
    StbEr->addPanel(StatusBar::Time);
    StbEr->addPanel(StatusBar::Date);
}

// Creates the timers with their intervals but starts none of them. They repeat until stopped, so a
// handler that must run once, or must not overlap itself, stops its own timer.
void mdiDRMenu::buildTimers()
{
    auto timer = [this](const char *name, int ms, void (mdiDRMenu::*handler)()) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(ms);
        connect(t, &QTimer::timeout, this, handler);
        return t;
    };
    Timer1 = timer("Timer1", kFirstTickMs, &mdiDRMenu::Timer1_Timer);
    tmrComm = timer("tmrComm", kResultsPollMs, &mdiDRMenu::tmrComm_Timer);
    tmrButton = timer("tmrButton", kBlinkMs, &mdiDRMenu::tmrButton_Timer);
    tmrNotice = timer("tmrNotice", kNoticePollMs, &mdiDRMenu::tmrNotice_Timer);
    tmrMerlin = timer("tmrMerlin", kAnnounceMs, &mdiDRMenu::tmrMerlin_Timer);
}

// ---------------------------------------------------------------- start-up

bool mdiDRMenu::failStartUp(const QString &description)
{
    // Tells the user first and cleans up afterwards. The false result lets each handler in
    // Form_Load return this call directly.
    Dialogs::current().message(description, QString(), Dialogs::Icon::Critical);
    m_exitStatus = 1;
    Release_AllObjects();
    Form_Unload();
    return false;
}

bool mdiDRMenu::Form_Load()
{
    // Taken before anything else, so a second copy of the program ends before it loads the
    // character or asks for a sign-in.
    m_instance = std::make_unique<SingleInstance>(m_environment.lockFile);
    if (!m_instance->acquire()) {
        m_instance.reset(); // the running one keeps its lock
        Dialogs::current().message(QStringLiteral("Program is already Loaded!"));
        Form_Unload();
        return false;
    }
    try {
        m_ws.PriceEntryAllowed = false;
        Agent1->load(kMerlin, m_environment.programFolder + QStringLiteral("/merlin.acs"));

        m_ws.LoggedIn = false;
        m_ws.Create_CurrentUser();
        Halvex_User::clsCurrentuser &user = m_ws.CurrentUser();
        // The unit code and the parent window are handed over before ShowMain, and Connected is
        // asked only after it returns.
        user.setPasswordDeptCode(Workstation::kUnitCode);
        user.setHwndParentForm(this);
        user.ShowMain();
        if (!user.Connected()) {
            Dialogs::current().message(QStringLiteral("Connection Failed"));
            Release_AllObjects();
            Form_Unload();
            return false;
        }

        // Set only once the connection stands; setUpReports below refuses to create the report
        // service without it.
        m_ws.LoggedIn = true;
        tmrComm->stop();
        tmrButton->stop();
        m_ws.UnitIdentity = {Workstation::kUnitCode, Workstation::kUnitName};

        const QString picture = m_environment.programFolder + QStringLiteral("/Main Menu.jpg");
        const QImage background(picture);
        // QImage does not throw for a missing or unreadable file, it is just null. Throwing here
        // sends that case down the same path as the other start-up failures.
        if (background.isNull())
            throw AgentError(QStringLiteral("Cannot load the picture %1.").arg(picture));
        // The cast holds because the constructor puts a BackgroundArea, and nothing else, into
        // mdiArea.
        static_cast<BackgroundArea *>(mdiArea)->setPicture(background);

        StbEr->setPanelText(2, user.Initial());
        StbEr->setPanelText(3, user.EmployeeName());
        // Record sets of this connection are always read whole on the
        // client, the cursor the workstation asks for.
        user.SQLConnection().setCommandTimeout(120);

        // Must come before the tooltip, which formats the server's time.
        m_ws.Get_ServerDate();
        StbEr->panel(7)->setToolTip(values::formatDateTime(m_ws.ServerNow, values::DateForm::LongDate));
        m_ws.Read_HospitalSettings();
        m_ws.Create_Components();
        m_ws.Initialize_Components();
        setUpReports();

        // Started near the end, once the settings, components and reports are ready. Its handler
        // runs only when the event loop gets to it, so the splash form does not open inside this
        // method.
        Timer1->start();
        mnuDeliveryList->setEnabled(false);
        mnuInquiry->menuAction()->setEnabled(false);
        mnuClinical->setEnabled(false);
        return true;
    } catch (const DatabaseError &e) {
        // Handlers are tried from top to bottom, so the specific types with their own description
        // stand before the general one.
        return failStartUp(e.description());
    } catch (const ComponentError &e) {
        return failStartUp(e.description());
    } catch (const AgentError &e) {
        return failStartUp(e.description());
    } catch (const std::exception &e) {
        return failStartUp(QString::fromUtf8(e.what()));
    }
}

// ---------------------------------------------------------------- exit

void mdiDRMenu::Release_AllObjects()
{
    // A failed start calls this and then Form_Unload, which repeats both steps, so both calls have
    // to bear being made twice.
    m_ws.Release_Components();
    m_ws.Unload_AllForms();
}

void mdiDRMenu::Form_Unload()
{
    // Makes a second call do nothing. After a failed start the cleanup has already run, and a
    // later closeEvent comes through here again.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // The timers stop first, so no poll starts on a connection that is about to be released.
    for (QTimer *t : {Timer1, tmrComm, tmrButton, tmrNotice, tmrMerlin})
        t->stop();
    m_ws.Release_Components();
    Agent1->unload(QStringLiteral("Merlin"));
    m_ws.Unload_AllForms();
    // UnitReports was built on the Workstation's report service, so it goes before that service
    // does.
    m_unitReports.reset();
    m_ws.setReports(nullptr);
    // The connection goes last, after every window that might still read.
    m_ws.releaseCurrentUser();
    // Gives up the instance lock at the very end, so another copy can start only after this one
    // has let go of its connection.
    m_instance.reset();
}

void mdiDRMenu::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

// ---------------------------------------------------------------- timers

void mdiDRMenu::Timer1_Timer()
{
    // Makes the timer fire once. A modal form runs its own event loop, in which a timer still
    // running would fire again and open a second splash.
    Timer1->stop();
    Dialogs::current().showModal(m_ws.forms().get<frmSplash>());
    mnuOpen_Click();
    tmrComm->start();
    tmrButton->start();
}

// Asks for verified results of this unit that await printing, and shows or hides the results
// button accordingly, starting or stopping its blinking along with it. When the call fails, the
// button stays as it was.
void mdiDRMenu::tmrComm_Timer()
{
    try {
        const Recordset rs = m_ws.connection().call(QStringLiteral("Station..sp_Nurse_Get_ResultsAutoPrint"),
                                                    {Value(m_ws.UnitIdentity.UnitCode)});
        if (!rs.isEmpty()) {
            m_commAction->setVisible(true);
            tmrButton->start();
        } else {
            m_commAction->setVisible(false);
            tmrButton->stop();
        }
    } catch (const std::exception &e) {
        // The poll has no message of its own; the next tick tries again.
        qWarning("The results poll failed: %s", e.what());
    }
}

QColor mdiDRMenu::blinkColor(int step)
{
    static const quint32 colours[] = {0x00C0FFFF, 0x0080FFFF, 0x0000FFFF, 0x0000C0C0, 0x00008080, 0x00004040};
    // Walks the table forwards and then back: steps 0 to 5 use entries 0 to 5, and steps 6 to 11
    // use entries 5 to 0, so step 7 gives entry 4. The colour fades from light to dark and returns
    // without a jump, with each end shown for two steps. The bound below turns a step outside 0 to
    // 11 into a valid entry; 12 gives -1 and so entry 0.
    const int i = step < 6 ? step : 11 - step;
    return forms::bgrColor(colours[qBound(0, i, 5)]);
}

void mdiDRMenu::setBlinkColor(const QColor &color) { cmdCommunication->setBackColor(color); }

QColor mdiDRMenu::cmdCommunicationBackColor() const { return cmdCommunication->backColor(); }

// Asks the action and not the button, whose own visibility also depends on the window being on
// screen.
bool mdiDRMenu::isResultsButtonShown() const { return m_commAction->isVisible(); }

void mdiDRMenu::tmrButton_Timer()
{
    setBlinkColor(blinkColor(BlinkStep));
    // Counts 0 to 11 and wraps, the full cycle blinkColor expects.
    BlinkStep = BlinkStep == 11 ? 0 : BlinkStep + 1;
}

void mdiDRMenu::cmdCommunication_Click()
{
    // Both timers rest while openVerifiedResults runs. The poll is then made at once rather than
    // at the next tick, so the button disappears right away if no results are left, or blinks
    // again if some are.
    tmrButton->stop();
    tmrComm->stop();
    m_ws.hooks().openVerifiedResults();
    tmrComm_Timer();
    tmrComm->start();
}

void mdiDRMenu::tmrNotice_Timer()
{
    // Stopped for the length of the check and started again at the end, so the interval counts
    // from the end of one check to the start of the next.
    tmrNotice->stop();
    try {
        const Recordset rs = m_ws.connection().call(QStringLiteral("STATION..spZTK_LoadDischargeNoticeCount"));
        // The end-of-set test comes first, so the count is read only when there is a row.
        if (!rs.isEof() && rs.field(u"RecCount").toInteger() > 0) {
            // Stopping and restarting around the announcement makes the next repeat come a full
            // interval after this one. In between, tmrMerlin repeats the announcement without
            // asking the database.
            tmrMerlin->stop();
            Announce_DischargeNotice();
            tmrMerlin->start();
        } else {
            tmrMerlin->stop();
            stopAndHideMerlin();
        }
    } catch (const std::exception &e) {
        qWarning("The discharge-notice poll failed: %s", e.what());
    }
    // Re-armed whatever happened, so one failure does not end the poll.
    tmrNotice->start();
}

void mdiDRMenu::tmrMerlin_Timer() { Announce_DischargeNotice(); }

void mdiDRMenu::stopAndHideMerlin()
{
    // The character is fetched only when it is loaded; otherwise there is nothing to hide and the
    // call does nothing.
    if (!Agent1->isLoaded(kMerlin))
        return;
    AgentCharacter &merlin = Agent1->character(kMerlin);
    merlin.Stop();
    merlin.Hide();
}

void mdiDRMenu::Announce_DischargeNotice()
{
    // Without the loaded character the notice is passed over silently.
    if (!Agent1->isLoaded(kMerlin))
        return;
    AgentCharacter &merlin = Agent1->character(kMerlin);
    merlin.Show();
    merlin.setBalloonStyle(AgentCharacter::kBalloonOn);
    merlin.MoveTo(650, 450);
    merlin.Play(QStringLiteral("announce"));
    merlin.Speak(QStringLiteral("You have discharge notice."));
    // The balloon is switched on for the spoken line and off again before the idle animation.
    merlin.setBalloonVisible(false);
    merlin.Play(QStringLiteral("idle1_1"));
}

void mdiDRMenu::Agent1_DblClick(const QString &characterId, int, int, int, int)
{
    // Double-clicking the character is a shortcut to the list of notices it announces; other
    // characters are ignored.
    if (characterId == kMerlin)
        mnuListDischargeNotice_Click();
}

// ---------------------------------------------------------------- toolbar and menus

void mdiDRMenu::Toolbar1_ButtonClick(const QString &key)
{
    if (key == u"Open")
        mnuOpen_Click();
}

void mdiDRMenu::Toolbar1_ButtonMenuClick(const QString &key)
{
    if (key == u"Audit")
        mnuAudit_Click();
    else if (key == u"Month")
        mnuMonthly_Click();
    else if (key == u"Exit")
        mnuExitApps_Click();
}

void mdiDRMenu::mnuOpen_Click() { showChild(m_ws.forms().get<frmSearch>(m_ws), true); }
void mdiDRMenu::mnuUser_Click()
{
    // The gate lives on the stack, so each click gets a new one and nothing typed into an earlier
    // one remains. The forms used elsewhere here come from the Workstation's collection instead.
    frmAccessCode gate(m_ws, this);
    Dialogs::current().showModal(gate);
}
// This and the similar one-line handlers below only name a UnitReports method; runUnitReport makes
// sure the object exists before calling it.
void mdiDRMenu::mnuAudit_Click() { runUnitReport(&UnitReports::mnuAudit_Click); }
void mdiDRMenu::mnuDRCensus_Click() { runUnitReport(&UnitReports::mnuDRCensus_Click); }
void mdiDRMenu::mnuDeliveryDaily_Click() { runUnitReport(&UnitReports::mnuDeliveryDaily_Click); }
void mdiDRMenu::mnuDeliveryMonth_Click() { runUnitReport(&UnitReports::mnuDeliveryMonth_Click); }
void mdiDRMenu::mnuMonthly_Click() { runUnitReport(&UnitReports::mnuMonthly_Click); }
void mdiDRMenu::mnuDischargenoticeStatus_Click() { runUnitReport(&UnitReports::mnuDischargenoticeStatus_Click); }
void mdiDRMenu::mnuDetailed_Click() { runUnitReport(&UnitReports::mnuDetailed_Click); }
void mdiDRMenu::mnuSummary_Click() { runUnitReport(&UnitReports::mnuSummary_Click); }
void mdiDRMenu::mnuAdmCensus_Click() { runUnitReport(&UnitReports::mnuAdmCensus_Click); }
void mdiDRMenu::mnuCash_Click() { runUnitReport(&UnitReports::mnuCash_Click); }
void mdiDRMenu::mnuAssessment_Click()
{
    // The right is checked at each click and before the hook is called, so without it the user
    // gets the message and nothing opens.
    if (!Has_Right(m_ws, QStringLiteral("9"))) {
        Dialogs::current().message(QStringLiteral("Sorry you don't have access right for Assessment Entry!"),
                                   QStringLiteral("Message"), Dialogs::Icon::Information);
        return;
    }
    m_ws.hooks().openWalkInAssessment(QStringLiteral("ASSESSMENT ENTRY"), m_ws.UnitIdentity.UnitCode);
}
void mdiDRMenu::mnuInfo_Click() { Dialogs::current().showModal(m_ws.forms().get<frmInfo>(m_ws)); }
void mdiDRMenu::mnuRS_Click() { runUnitReport(&UnitReports::mnuRS_Click); }
void mdiDRMenu::mnuLedger_Click() { runUnitReport(&UnitReports::mnuLedger_Click); }
void mdiDRMenu::mnuRUpdate_Click()
{
    if (!Has_Right(m_ws, QStringLiteral("13"))) {
        Dialogs::current().message(QStringLiteral("Sorry you don't have access right for Receivable Entry!"),
                                   QStringLiteral("Message"), Dialogs::Icon::Information);
        return;
    }
    m_ws.hooks().openReceivableUpdate();
}
void mdiDRMenu::mnuDeliveryList_Click()
{
    // The hook may give no window, in which case the click does nothing. The list is shown
    // modally, whereas the delivery record below becomes a child window.
    if (QWidget *list = m_ws.hooks().deliveryList())
        Dialogs::current().showModal(*list);
}

void mdiDRMenu::mnuClinical_Click()
{
    if (QWidget *record = m_ws.hooks().deliveryRecord())
        showChild(*record, true);
}
// Goes through closeEvent, so leaving by the menu, the toolbar or the window's own button runs the
// same cleanup.
void mdiDRMenu::mnuExitApps_Click() { close(); }

bool mdiDRMenu::setUpReports()
{
    // Creates the report objects on first need and keeps them, so repeated calls cost nothing and
    // return true.
    if (m_unitReports)
        return true;
    if (!m_ws.hasReports()) {
        // The service is set up from the signed-in user's session, so before sign-in this returns
        // false and callers quietly do nothing.
        if (!m_ws.LoggedIn || !m_ws.hasCurrentUser())
            return false;
        // The report files lie in "Reports" beside the program.
        m_ws.setReports(std::make_unique<ReportService>(
            m_ws.CurrentReport,
            reportServiceSetup(m_ws, mdiArea, m_environment.programFolder + QStringLiteral("/Reports"))));
    }
    // The Workstation owns the service and this window owns UnitReports, which is built on it.
    // Form_Unload relies on this when it drops UnitReports first.
    m_unitReports = std::make_unique<UnitReports>(m_ws, m_ws.Reports(), m_environment.programFolder, this);
    return true;
}

void mdiDRMenu::runUnitReport(void (UnitReports::*handler)())
{
    // The handler is a pointer to a UnitReports method, called on the object that setUpReports has
    // just ensured.
    if (setUpReports())
        (m_unitReports.get()->*handler)();
}

void mdiDRMenu::mnuListDischargeNotice_Click()
{
    // Silences the character and both timers before the list opens, so no announcement interrupts
    // it. The direct call to tmrNotice_Timer afterwards counts again at once: it resumes
    // announcing if notices remain, and restarts the poll in either case.
    tmrNotice->stop();
    tmrMerlin->stop();
    stopAndHideMerlin();
    m_ws.hooks().listDischargeNotices();
    tmrNotice_Timer();
}

void mdiDRMenu::inquireResults(const QString &kind, const QString &caption)
{
    // The hook receives only the caption, so the kind travels through the Workstation and has to
    // be set before the call.
    m_ws.ResultInquiryKind = kind;
    m_ws.hooks().openResultInquiry(caption);
}

void mdiDRMenu::Inquire_CTResults() { inquireResults(QStringLiteral("CT"), QStringLiteral("Ct-Scan Examination Inquiry")); }
void mdiDRMenu::Inquire_UltrasoundResults()
{
    inquireResults(QStringLiteral("US"), QStringLiteral("Ultrasound Examination Inquiry"));
}
void mdiDRMenu::Inquire_XrayResults() { inquireResults(QStringLiteral("XR"), QStringLiteral("Xray Examination Inquiry")); }

void mdiDRMenu::Show_PatientLabResults()
{
    runReported(QStringLiteral("Error While Showing the Laboratory Results  "), [this] {
        const SelectedPatientRecord &patient = m_ws.SelectedPatient;
        const Recordset exams = m_ws.connection().call(QStringLiteral("Lab_view_patientexams"), {Value(patient.SelectedHospNum)});
        // A patient without examinations ends here without a message. The reports are set up only
        // when there is something to show, because the second test runs only if the first is
        // false.
        if (exams.isEmpty() || !setUpReports())
            return;
        // The viewer belongs to the Workstation and is fetched rather than created here, so
        // connection, patient, room and records are all set again on each showing. Show_Results
        // comes last, once they are in place.
        Pellusk::Labresultviewer &viewer = m_ws.LabResultViewer();
        viewer.setSQLConnection(&m_ws.connection());
        viewer.setHospitalNumber(patient.SelectedHospNum);
        viewer.setIDNumber(patient.SelectedIDNum);
        viewer.setRoomNumber(m_ws.PatientSearch().Admission.Room.RoomID);
        viewer.setRecordset(exams);
        viewer.Show_Results();
    });
}
