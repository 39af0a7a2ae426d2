#include "frmcytology.h"

#include "components/componenterror.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

const char *const kFormTypes[] = {"Cytology Examination Request", "Surgical Pathology Consultation Request"};
const char *const kPatientTypes[] = {"Walk In Patients", "OPD/Regular Patients", "Confined Patients"};
constexpr int kConfined = 2;

// A list the nurse can read and leave but not change: only the program
// chooses its item.
class LockedComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void mousePressEvent(QMouseEvent *event) override { event->ignore(); }
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            QComboBox::keyPressEvent(event);
            break;
        default:
            event->ignore();
        }
    }
};

QLabel *caption(QWidget *parent, const QString &text, int left, int top, int width, int height = 255)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    forms::placeTwips(label, left, top, width, height);
    return label;
}

TextBox *box(QWidget *parent, const char *name, int left, int top, int width, bool locked = false)
{
    auto *b = new TextBox(QString::fromUtf8(name), parent);
    b->setReadOnly(locked);
    forms::placeTwips(b, left, top, width, 315);
    return b;
}

QGroupBox *frame(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *f = new QGroupBox(parent);
    f->setObjectName(QString::fromUtf8(name));
    forms::placeTwips(f, left, top, width, height);
    return f;
}

// Apostrophes of the clinical texts reach the laboratory as back-quotes.
Value clinical(const QString &text)
{
    QString out = text;
    out.replace(u'\'', u'`');
    return Value(out);
}

} // namespace

frmCytology::frmCytology(Workstation &ws, bool editMode, QWidget *parent)
    : Form(parent), m_ws(ws), m_editMode(editMode)
{
    setObjectName(QStringLiteral("frmCytology"));
    setWindowTitle(QStringLiteral(" "));
    // No control box: Close is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::twipsToPixels(9960), forms::twipsToPixels(7695));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    setFont(arial);

    Frame2 = frame(this, "Frame2", 120, 60, 9720, 555);
    cboFormType = new QComboBox(Frame2);
    cboFormType->setObjectName(QStringLiteral("cboFormType"));
    QFont large = arial;
    large.setPointSizeF(11.25);
    large.setBold(true);
    cboFormType->setFont(large);
    forms::placeTwips(cboFormType, 120, 120, 5400, 345);

    Frame1 = frame(this, "Frame1", 120, 660, 9720, 555);
    caption(Frame1, QStringLiteral("Patient Type:"), 240, 180, 1200);
    cboPatientType = new LockedComboBox(Frame1);
    cboPatientType->setObjectName(QStringLiteral("cboPatientType"));
    forms::placeTwips(cboPatientType, 1440, 135, 2700, 315);
    caption(Frame1, QStringLiteral("Adm. # / Last Name:"), 4560, 180, 1680);
    txtIDNum = box(Frame1, "txtIDNum", 6240, 135, 3300, true);

    buildPatientFields();
    buildCytologyFields();
    buildSurgicalFields();

    fraControls = frame(this, "fraControls", 120, 7020, 9720, 600);
    cmdSave = new QPushButton(QStringLiteral("Save and Print"), fraControls);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    forms::placeTwips(cmdSave, 6840, 135, 1320, 375);
    cmdSave->setEnabled(false);
    cmdClose = new QPushButton(QStringLiteral("Close"), fraControls);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    forms::placeTwips(cmdClose, 8280, 135, 1320, 375);

    connect(cboFormType, &QComboBox::currentIndexChanged, this, &frmCytology::Show_RequestFrame);
    connect(cboPatientType, &QComboBox::currentIndexChanged, this, [this] {
        Show_RequestFrame(cboFormType->currentIndex());
        txtIDNum->clear();
    });
    connect(txtIDNum, &TextBox::keyPress, this, [this](KeyPress &key) { m_ws.KeyPressHelper().AllUppers(key.code); });
    connect(PreCytology, &QCheckBox::toggled, dtpPreCytology, &QWidget::setEnabled);
    connect(cmdSave, &QPushButton::clicked, this, &frmCytology::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmCytology::cmdClose_Click);
    for (QWidget *w : std::initializer_list<QWidget *>{cboFormType, cboPatientType, PreCytology})
        w->installEventFilter(this);

    load();
}

frmCytology::~frmCytology() = default;

void frmCytology::buildPatientFields()
{
    fraDemoGraphics = frame(this, "fraDemoGraphics", 120, 1260, 9720, 1380);
    QWidget *f = fraDemoGraphics;
    caption(f, QStringLiteral("Hosp. #:"), 240, 225, 900);
    txthospNum = box(f, "txthospNum", 1140, 180, 1500, true);
    caption(f, QStringLiteral("Name:"), 2820, 225, 720);
    txtName = box(f, "txtName", 3540, 180, 3600, true);
    caption(f, QStringLiteral("Control #:"), 7320, 225, 900);
    txtControlNum = box(f, "txtControlNum", 8220, 180, 1380, true);

    caption(f, QStringLiteral("Age:"), 240, 615, 900);
    txtAge = box(f, "txtAge", 1140, 570, 600, true);
    caption(f, QStringLiteral("Sex:"), 1860, 615, 420);
    txtSex = box(f, "txtSex", 2280, 570, 360, true);
    caption(f, QStringLiteral("Room:"), 2820, 615, 720);
    txtRoom = box(f, "txtRoom", 3540, 570, 1200, true);
    caption(f, QStringLiteral("Ward:"), 4920, 615, 540);
    txtWard = box(f, "txtWard", 5460, 570, 1680, true);

    caption(f, QStringLiteral("Physician:"), 240, 1005, 900);
    txtdrID = box(f, "txtdrID", 1140, 960, 900, true);
    txtdrName = box(f, "txtdrName", 2100, 960, 5040, true);
    caption(f, QStringLiteral("Company:"), 7320, 1005, 900);
    txtCompany = box(f, "txtCompany", 8220, 960, 1380, true);
}

void frmCytology::buildCytologyFields()
{
    fraCytology = frame(this, "fraCytology", 120, 2700, 9720, 4260);
    QWidget *f = fraCytology;
    caption(f, QStringLiteral("Specimen"), 240, 225, 1800);
    txtSpecimen = box(f, "txtSpecimen", 2100, 180, 7380);
    PreCytology = new QCheckBox(QStringLiteral("Previous Cytology"), f);
    PreCytology->setObjectName(QStringLiteral("PreCytology"));
    forms::placeTwips(PreCytology, 2100, 570, 1800, 315);
    caption(f, QStringLiteral("Date:"), 4080, 615, 540);
    dtpPreCytology = new QDateEdit(f);
    dtpPreCytology->setObjectName(QStringLiteral("dtpPreCytology"));
    dtpPreCytology->setCalendarPopup(true);
    dtpPreCytology->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpPreCytology->setDate(QDate::currentDate());
    dtpPreCytology->setEnabled(false);
    forms::placeTwips(dtpPreCytology, 4620, 570, 1500, 315);
    caption(f, QStringLiteral("Brief Clinical History"), 240, 1005, 1800);
    txtHistory = new TextArea(QStringLiteral("txtHistory"), f);
    forms::placeTwips(txtHistory, 2100, 960, 7380, 1650);
    caption(f, QStringLiteral("X-Ray Findings"), 240, 2745, 1800);
    txtXRFindings = box(f, "txtXRFindings", 2100, 2700, 7380);
    caption(f, QStringLiteral("Clinical Impression"), 240, 3135, 1800);
    txtImpression = box(f, "txtImpression", 2100, 3090, 7380);
    caption(f, QStringLiteral("Remarks"), 240, 3525, 1800);
    txtRemarks = box(f, "txtRemarks", 2100, 3480, 7380);
}

void frmCytology::buildSurgicalFields()
{
    fraSurgical = frame(this, "fraSurgical", 120, 2700, 9720, 4260);
    struct Field
    {
        TextBox *&box;
        const char *name, *label;
        int top;
        bool twoLines;
    };
    const Field fields[] = {
        {txtTissue, "txtTissue", "Source of Tissue:", 180, false},
        {txtOperationType, "txtOperationType", "Type of Operation:", 600, false},
        {txtOperationFindings, "txtOperationFindings", "Findings of Operation:", 1020, false},
        {txtPreOperartion, "txtPreOperartion", "Previous Operation/s:", 1440, false},
        {txtPrexrDate, "txtPrexrDate", "Previous Radiation therapy and dates:", 1860, false},
        {txtMestrualHistory, "txtMestrualHistory", "Menstrual History:", 2280, false},
        {txtPastDieseases, "txtPastDieseases",
         "Pertinet Clinical Data(Past dieseases, Present illness, and duration):", 2760, true},
        {txtClincalDiag, "txtClincalDiag", "Clinical Diagnosis:", 3240, false},
        {txtQuestions, "txtQuestions", "Any questions desired to be answered by pathological examination:", 3720, true},
    };
    for (const Field &field : fields) {
        caption(fraSurgical, QString::fromUtf8(field.label), 240, field.twoLines ? field.top - 75 : field.top + 45, 3840,
                field.twoLines ? 465 : 255);
        field.box = box(fraSurgical, field.name, 4200, field.top, 5280);
    }
    fraSurgical->hide();
}

// ---- Load ------------------------------------------------------------------------

void frmCytology::load()
{
    Fill_PatientTypes();
    Fill_FormTypes();
    if (m_editMode) {
        Frame1->setEnabled(false);
        txtControlNum->setReadOnly(false);
        m_focusControlNumber = true;
    }
    cmdSave->setEnabled(true);
}

void frmCytology::Fill_PatientTypes()
{
    cboPatientType->clear();
    for (const char *type : kPatientTypes)
        cboPatientType->addItem(QString::fromUtf8(type));
    cboPatientType->setCurrentIndex(kConfined);
}

void frmCytology::Fill_FormTypes()
{
    cboFormType->clear();
    for (const char *type : kFormTypes)
        cboFormType->addItem(QString::fromUtf8(type));
    cboFormType->setCurrentIndex(kCytology);
    Show_RequestFrame(kCytology);
}

void frmCytology::Show_RequestFrame(int index)
{
    QGroupBox *shown = index == kCytology ? fraCytology : index == kSurgical ? fraSurgical : nullptr;
    if (!shown)
        return;
    QGroupBox *hidden = shown == fraCytology ? fraSurgical : fraCytology;
    hidden->hide();
    shown->setEnabled(true);
    shown->show();
}

// ---- The clearers ------------------------------------------------------------------

void frmCytology::Clear_CytologyFields()
{
    for (TextBox *b : {txtSpecimen, txtXRFindings, txtImpression, txtRemarks})
        b->clear();
    txtHistory->clear();
    PreCytology->setChecked(false);
    dtpPreCytology->setDate(QDate::currentDate());
}

void frmCytology::Clear_SurgicalFields()
{
    for (TextBox *b : {txtTissue, txtPrexrDate, txtPreOperartion, txtPastDieseases, txtOperationType,
                       txtOperationFindings, txtMestrualHistory, txtClincalDiag})
        b->clear();
}

void frmCytology::Clear_PatientFields()
{
    for (TextBox *b : {txthospNum, txtName, txtAge, txtSex, txtRoom, txtWard, txtdrID})
        b->clear();
}

// ---- Save and Print ----------------------------------------------------------------

void frmCytology::cmdSave_Click()
{
    const int kind = fraCytology->isVisibleTo(this) ? kCytology : kSurgical;
    if (saveRequest(kind))
        Print_CytologyForm(kind);
}

bool frmCytology::saveRequest(int kind)
{
    const QString previousNumber = txtControlNum->text();
    try {
        Connection &db = m_ws.connection();
        Transaction transaction(db);
        const Recordset number = db.call(QStringLiteral("LABORATORY..Lab_RequestForm_GenerateControlNumber"),
                                         {Value(kind == kCytology ? "0" : "1")});
        if (!number.isEof())
            txtControlNum->setText(number.field(u"CNumber").toString());
        const ValueList patient = {Value(txtIDNum->text()), Value(txthospNum->text()), Value(txtControlNum->text()),
                                   Value(txtRoom->text())};
        if (kind == kCytology) {
            db.call(QStringLiteral("LABORATORY..Lab_RequestForm_Cytology_SaveRequest"),
                    patient
                        + ValueList{clinical(txtSpecimen->text()), clinical(txtHistory->text()),
                                    clinical(txtXRFindings->text()), clinical(txtImpression->text()),
                                    clinical(txtRemarks->text())});
        } else {
            ValueList args{Value("0")};
            args += patient;
            for (TextBox *b : {txtTissue, txtOperationType, txtOperationFindings, txtPreOperartion, txtPrexrDate,
                               txtMestrualHistory, txtPastDieseases, txtClincalDiag, txtQuestions})
                args << clinical(b->text());
            db.call(QStringLiteral("LABORATORY..Lab_RequestForm_Surgical_SaveRequest"), args);
        }
        transaction.commit();
        return true;
    } catch (const DatabaseError &e) {
        txtControlNum->setText(previousNumber);
        Dialogs::current().message(QStringLiteral("Error While Saving the Request  ") + e.description());
    } catch (const ComponentError &e) {
        txtControlNum->setText(previousNumber);
        Dialogs::current().message(QStringLiteral("Error While Saving the Request  ") + e.description());
    }
    return false;
}

void frmCytology::Print_CytologyForm(int kind)
{
    const QString file = kind == kCytology ? QStringLiteral("LabRequestForm_Cytology.rpt")
                                           : QStringLiteral("LabRequestForm_Surgical.rpt");
    // The form names the patient whose request it is: the hospital number saved with it.
    const ValueList values = {Value(m_ws.CurrentUser().EmployeeName()), Value(m_ws.HospitalSettings.HospitalAddress),
                              Value(m_ws.HospitalSettings.HospitalTIN), Value(txthospNum->text()),
                              Value(txtdrName->text()), Value(txtControlNum->text())};
    try {
        ReportService &reports = m_ws.Reports();
        reports.Open_Report(QCoreApplication::applicationDirPath() + QStringLiteral("\\Reports\\") + file, values);
        reports.Show_Report(false, QStringLiteral("Cytology Request Form"), true);
    } catch (const ComponentError &e) {
        Dialogs::current().message(QStringLiteral("Error While Printing the Request Form  ") + e.description());
    }
}

// ---- Close and keys ----------------------------------------------------------------

void frmCytology::cmdClose_Click()
{
    m_closing = true;
    unloadForm();
}

void frmCytology::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

void frmCytology::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (m_focusControlNumber && txtControlNum->isVisible()) {
        m_focusControlNumber = false;
        txtControlNum->setFocus();
    }
}

bool frmCytology::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}
