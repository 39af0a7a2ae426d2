// The workstation's main window, a multiple-document window holding every
// other screen. Form_Load is the whole start-up (single instance, assistant,
// login, unit identity, window dress, connection, server time, settings,
// components); closing the window is the exit. Its timers: the first tick
// (splash, patient list, polls on), the results poll every 5 s with the
// blinking results button, the discharge-notice poll every 15 s once armed,
// and the assistant's repeated announcement.
//
// Every tick and click handler is an ordinary member function, so a test
// runs a tick by calling it.
#pragma once

#include "kestrova/common/mainwindowframe.h"

#include <memory>

class Agent;
class ColorButton;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class QToolButton;
class SingleInstance;
class StatusBar;
class UnitReports;
class Workstation;

// What the program's surroundings give the start-up.
struct StartupEnvironment
{
    QString programFolder; // holds "Main Menu.jpg" and the character file
    QString lockFile;      // held while the program runs
};

class mdiDRMenu : public MainWindowFrame
{
    Q_OBJECT
public:
    static constexpr int kFirstTickMs = 1000;
    static constexpr int kResultsPollMs = 5000;
    static constexpr int kBlinkMs = 50;
    static constexpr int kNoticePollMs = 15000;
    static constexpr int kAnnounceMs = 15000;

    mdiDRMenu(Workstation &ws, StartupEnvironment environment);
    ~mdiDRMenu() override;

    // The start-up. False: the program ends now with exitStatus().
    bool Form_Load();
    int exitStatus() const { return m_exitStatus; }
    // The exit; runs once, also when the window closes by its close box.
    void Form_Unload();
    // The failed-login path: the exit's releases and Unload_AllForms.
    void Release_AllObjects();

    // ---- controls
    QTimer *Timer1 = nullptr, *tmrComm = nullptr, *tmrButton = nullptr, *tmrNotice = nullptr, *tmrMerlin = nullptr;
    QToolBar *Toolbar1 = nullptr;
    ColorButton *cmdCommunication = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    StatusBar *StbEr = nullptr;
    Agent *Agent1 = nullptr;
    int BlinkStep = 0;

    QMenu *mnuFile = nullptr, *mnuReports = nullptr, *mnuDeliver = nullptr, *mnuInquiry = nullptr, *mnuWindow = nullptr,
          *mnuExit = nullptr;
    QAction *mnuOpen = nullptr, *mnuUser = nullptr;
    QAction *mnuAudit = nullptr, *mnuDRCensus = nullptr, *mnuStock = nullptr, *mnuDeliveryDaily = nullptr,
            *mnuDeliveryMonth = nullptr, *mnuMonthly = nullptr, *mnuDischargenoticeStatus = nullptr, *mnuDetailed = nullptr,
            *mnuSummary = nullptr, *mnuAdmCensus = nullptr, *mnuCash = nullptr;
    QAction *mnuAssessment = nullptr;
    QAction *mnuInfo = nullptr, *mnuRS = nullptr, *mnuLedger = nullptr;
    QAction *mnuRUpdate = nullptr, *mnuDeliveryList = nullptr, *mnuClinical = nullptr;
    QAction *mnuExitApps = nullptr, *mnuListDischargeNotice = nullptr;

    // The colour of each step of the results button's cycle.
    static QColor blinkColor(int step);
    // The back colour the results button shows now.
    QColor cmdCommunicationBackColor() const;
    bool isResultsButtonShown() const;

    // ---- event handlers
    void Timer1_Timer();
    void tmrComm_Timer();
    void tmrButton_Timer();
    void tmrNotice_Timer();
    void tmrMerlin_Timer();
    void cmdCommunication_Click();
    void Agent1_DblClick(const QString &characterId, int button, int shift, int x, int y);
    void Toolbar1_ButtonClick(const QString &key);
    void Toolbar1_ButtonMenuClick(const QString &key);
    void Announce_DischargeNotice();

    void mnuOpen_Click();
    void mnuUser_Click();
    void mnuAudit_Click();
    void mnuDRCensus_Click();
    void mnuDeliveryDaily_Click();
    void mnuDeliveryMonth_Click();
    void mnuMonthly_Click();
    void mnuDischargenoticeStatus_Click();
    void mnuDetailed_Click();
    void mnuSummary_Click();
    void mnuAdmCensus_Click();
    void mnuCash_Click();
    void mnuAssessment_Click();
    void mnuInfo_Click();
    void mnuRS_Click();
    void mnuLedger_Click();
    void mnuRUpdate_Click();
    void mnuDeliveryList_Click();
    void mnuClinical_Click();
    void mnuExitApps_Click();
    void mnuListDischargeNotice_Click();

    // Routines no control runs.
    void Inquire_CTResults();
    void Inquire_UltrasoundResults();
    void Inquire_XrayResults();
    // The patient list's patient's laboratory exams over all the stays, in
    // the laboratory result viewer; nothing when there are none.
    void Show_PatientLabResults();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void buildTimers();
    void setBlinkColor(const QColor &color);
    void stopAndHideMerlin();
    void inquireResults(const QString &kind, const QString &caption);
    bool failStartUp(const QString &description);
    // The report service and the unit's reports, once the user is logged in
    // (at start-up, or at the first report of a session begun without it).
    bool setUpReports();
    void runUnitReport(void (UnitReports::*handler)());

    Workstation &m_ws;
    StartupEnvironment m_environment;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<UnitReports> m_unitReports;
    QAction *m_commAction = nullptr; // shows and hides the results button on the toolbar
    int m_exitStatus = 0;
    bool m_unloaded = false;
};
