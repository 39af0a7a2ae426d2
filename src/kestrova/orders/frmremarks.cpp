#include "frmremarks.h"

#include "components/componenterror.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/keys.h"
#include "platform/forms/textarea.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

namespace {

constexpr int kRemarksLength = 100;
constexpr int kApostrophe = 39;
constexpr int kBackQuote = 96;

const QString kAMPickUpText = QStringLiteral("In AM PICK UP");
const QString kSpecimenFormat = QStringLiteral("<|<|<List of Specimens") + QString(28, u' ');

// The remarks box: an apostrophe arrives as a back-quote and letters in
// capitals; at most 100 characters.
class RemarksBox : public TextArea
{
public:
    RemarksBox(Workstation &ws, QWidget *parent) : TextArea(QStringLiteral("txtRemarks"), parent), m_ws(ws)
    {
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            if (toPlainText().size() > kRemarksLength)
                setTextQuietly(toPlainText().left(kRemarksLength));
        });
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        int code = forms::characterCode(event);
        if (code == 0 || code == forms::kBackspaceCode) {
            TextArea::keyPressEvent(event);
            return;
        }
        if (toPlainText().size() >= kRemarksLength && !textCursor().hasSelection())
            return;
        if (code == kApostrophe)
            code = kBackQuote;
        else
            m_ws.KeyPressHelper().AllUppers(code);
        if (code == 0)
            return;
        QKeyEvent changed = forms::withCharacter(event, code);
        TextArea::keyPressEvent(&changed);
    }

private:
    Workstation &m_ws;
};

QLabel *caption(QWidget *parent, const char *name, const QString &text, int left, int top, int width, int height = 255)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(name));
    forms::placeTwips(label, left, top, width, height);
    return label;
}

QComboBox *combo(QWidget *parent, const char *name, const QStringList &items, int left, int top)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setEditable(true);
    box->addItems(items);
    box->setCurrentIndex(0);
    forms::placeTwips(box, left, top, 2415, 315);
    return box;
}

} // namespace

frmRemarks::frmRemarks(Workstation &ws, const QString &admissionNumber, const QString &examId, const QString &deptId,
                       QWidget *parent)
    : Form(parent), m_ws(ws), m_admissionNumber(admissionNumber), mvarExamID(examId), mvarDeptID(deptId)
{
    setObjectName(QStringLiteral("frmRemarks"));
    setWindowTitle(QStringLiteral("Remarks Entry"));
    // No control box: Enter is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::twipsToPixels(5580), forms::twipsToPixels(2820));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9.75);
    setFont(arial);

    lblExam = caption(this, "lblExam", QStringLiteral("Exmination Type"), 120, 150, 1500);
    QFont large = arial;
    large.setPointSizeF(11.25);
    const char *const options[] = {"Routine", "Stat"};
    for (int i : {kRoutine, kStat}) {
        auto *option = Option1.add(i, new QRadioButton(QString::fromUtf8(options[i]), this));
        option->setFont(large);
        forms::placeTwips(option, i == kRoutine ? 1620 : 2760, 105, 1095, 345);
    }
    Option1[kRoutine]->setChecked(true);
    chkAMPickUp = new QCheckBox(QStringLiteral("In AM Pick UP"), this);
    chkAMPickUp->setObjectName(QStringLiteral("chkAMPickUp"));
    forms::placeTwips(chkAMPickUp, 3840, 135, 1650, 300);

    lblSpecimen.add(0, caption(this, "", QStringLiteral("Specimen"), 120, 585, 1500));
    auto *specimen = lblSpecimen.add(1, caption(this, "", QString(), 1620, 540, 3315, 330));
    specimen->setAutoFillBackground(true);
    QPalette white = specimen->palette();
    white.setColor(QPalette::Window, Qt::white);
    specimen->setPalette(white);
    specimen->setFrameShape(QFrame::Box);
    cmdSpecimen = new QPushButton(QStringLiteral("..."), this);
    cmdSpecimen->setObjectName(QStringLiteral("cmdSpecimen"));
    QFont bold = arial;
    bold.setBold(true);
    cmdSpecimen->setFont(bold);
    forms::placeTwips(cmdSpecimen, 4980, 540, 450, 330);

    lblTransplant = caption(this, "lblTransplant", QStringLiteral("Transplant"), 120, 975, 1500);
    cboTransplant = combo(this, "cboTransplant", {QStringLiteral("Non-Transplant"), QStringLiteral("Transplant")}, 1620, 930);
    lblDialysis = caption(this, "lblDialysis", QStringLiteral("Dialysis"), 120, 1365, 1500);
    cboDialysis = combo(this, "cboDialysis",
                        {QStringLiteral("None"), QStringLiteral("Pre-Dialysis"), QStringLiteral("Post-Dialysis")}, 1620, 1320);

    lblRemarks = caption(this, "lblRemarks", QStringLiteral("Remarks ( Excluding Additional Requests )"), 120, 1710, 5340, 255);
    lblRemarks->setFont(bold);
    txtRemarks = new RemarksBox(ws, this);
    QFont small = arial;
    small.setPointSizeF(9);
    txtRemarks->setFont(small);
    forms::placeTwips(txtRemarks, 120, 1980, 3990, 765);

    Command1 = new QPushButton(QStringLiteral("Enter"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    forms::placeTwips(Command1, 4230, 2370, 1200, 375);

    // The specimen choice, over the right part of the dialog.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette blue = Picture1->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 128));
    Picture1->setPalette(blue);
    forms::placeTwips(Picture1, 1560, 480, 3960, 2280);
    lblHeading = caption(Picture1, "lblHeading", QStringLiteral("Click on the list to Select a Specimen"), 60, 45, 3840);
    lblHeading->setAlignment(Qt::AlignCenter);
    QPalette yellow = lblHeading->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    lblHeading->setPalette(yellow);
    lblHeading->setFont(bold);
    mshflexSpecimen = new FlexGrid(QStringLiteral("mshflexSpecimen"), Picture1);
    forms::placeTwips(mshflexSpecimen, 60, 345, 3840, 1875);
    Picture1->hide();

    lblLBExamID = caption(this, "lblLBExamID", QString(), 120, 2400, 1000);
    lblLBExamID->hide();

    // The schedule choice lies below the visible area and is never offered.
    Frame1 = new QGroupBox(QStringLiteral("Examination Type"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    forms::placeTwips(Frame1, 120, 3000, 5280, 1215);
    auto *schedule = Option1.add(kSchedule, new QRadioButton(QStringLiteral("Schedule"), Frame1));
    forms::placeTwips(schedule, 120, 240, 1200, 300);
    schedule->setEnabled(false);
    schedule->hide();
    Label1 = caption(Frame1, "Label1", QStringLiteral("Schedule Date"), 1440, 270, 1200);
    DTPicker1 = new QDateEdit(Frame1);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    forms::placeTwips(DTPicker1, 2700, 240, 1500, 315);
    Label2 = caption(Frame1, "Label2", QStringLiteral("ScheduleTime"), 1440, 690, 1200);
    DTPicker2 = new QTimeEdit(Frame1);
    DTPicker2->setObjectName(QStringLiteral("DTPicker2"));
    forms::placeTwips(DTPicker2, 2700, 660, 1500, 315);
    for (QWidget *w : std::initializer_list<QWidget *>{Label1, DTPicker1, Label2, DTPicker2})
        w->hide();
    Frame1->hide();

    Option1.connect(&QRadioButton::toggled, [this](int index, bool on) {
        if (on && index != kSchedule) {
            DTPicker1->setEnabled(false);
            DTPicker2->setEnabled(false);
        }
    });
    connect(cmdSpecimen, &QPushButton::clicked, this, &frmRemarks::cmdSpecimen_Click);
    connect(mshflexSpecimen, &FlexGrid::clicked, this, &frmRemarks::mshflexSpecimen_Click);
    connect(chkAMPickUp, &QCheckBox::toggled, this, &frmRemarks::chkAMPickUp_Click);
    connect(Command1, &QPushButton::clicked, this, &frmRemarks::Command1_Click);

    load();
}

bool frmRemarks::runGuarded(const std::function<void()> &work, OnLock onLock)
{
    try {
        work();
        return true;
    } catch (const DatabaseError &e) {
        Dialogs::current().message(QStringLiteral("Error While Entering Remarks  ") + e.description());
        if (e.isLockTimeout() && onLock == OnLock::KeepForRetry)
            return false;
    } catch (const ComponentError &e) {
        Dialogs::current().message(QStringLiteral("Error While Entering Remarks  ") + e.description());
    }
    m_failed = true;
    // Nothing the nurse answered can be trusted now: the pick is given up.
    m_done = true;
    unloadForm();
    return false;
}

void frmRemarks::load()
{
    runGuarded([this] {
        lblSpecimen[1]->setEnabled(true);
        cmdSpecimen->setEnabled(true);
        m_ws.RemarksResult.RemarksText.clear();
        m_ws.RemarksResult.SpecimenCode = QStringLiteral("0");
        resetSpecimenList();
        if (Get_TransplantInfo()) {
            cboDialysis->setEditText(m_ws.RemarksResult.DialysisText);
            cboTransplant->setEditText(m_ws.RemarksResult.TransplantText);
        }
        m_ws.RemarksResult.AMPickUp = false;
        if (mvarDeptID != u"LB") {
            selectOption(kRoutine);
            Option1[kRoutine]->setEnabled(true);
            Option1[kStat]->setEnabled(true);
            return;
        }
        lblLBExamID->setText(mvarExamID);
        lblSpecimen[1]->setText(Get_LabSpecimen(values::trimBlanks(mvarExamID)));
        showSpecimenList();
        Set_StatOption(values::trimBlanks(mvarExamID));
    });
}

void frmRemarks::resetSpecimenList()
{
    mshflexSpecimen->clear();
    mshflexSpecimen->setRows(2);
    mshflexSpecimen->setCols(3);
    mshflexSpecimen->setColWidth(0, 0);
    mshflexSpecimen->setColWidth(1, 0);
    mshflexSpecimen->setColWidth(2, 5000);
    mshflexSpecimen->setFormatString(kSpecimenFormat);
    mshflexSpecimen->setTextMatrix(0, 2, QString(12, u' ') + QStringLiteral("List of Specimens"));
    mshflexSpecimen->setColWidth(0, 0);
    mshflexSpecimen->setColWidth(1, 0);
    mshflexSpecimen->setColWidth(2, 5000);
}

QString frmRemarks::Get_LabSpecimen(const QString &examCode)
{
    const Recordset specimens = m_ws.connection().call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"),
                                                       {Value(values::trimBlanks(examCode))});
    RemarksResultRecord &answers = m_ws.RemarksResult;
    answers.MultipleSpecimens = specimens.recordCount() > 1;
    if (specimens.recordCount() > 1) {
        answers.SpecimenCode.clear();
        return {};
    }
    if (specimens.isEof()) {
        answers.SpecimenCode = QStringLiteral("0");
        return QStringLiteral("None");
    }
    answers.SpecimenCode = specimens.field(u"code").toString();
    return specimens.field(u"Description").toString();
}

void frmRemarks::showSpecimenList()
{
    resetSpecimenList();
    if (!m_ws.RemarksResult.MultipleSpecimens) {
        Picture1->hide();
        return;
    }
    const Recordset specimens = m_ws.connection().call(QStringLiteral("STATION..sp_Nurse_GetLabExam_Specimen"),
                                                       {Value(values::trimBlanks(mvarExamID))});
    for (int i = 0; i < specimens.recordCount(); ++i) {
        int row = 1;
        if (!mshflexSpecimen->textMatrix(1, 1).isEmpty()) {
            mshflexSpecimen->setRows(mshflexSpecimen->rows() + 1);
            row = mshflexSpecimen->rows() - 1;
        }
        mshflexSpecimen->setTextMatrix(row, 1, specimens.value(i, u"code").toString());
        mshflexSpecimen->setTextMatrix(row, 2, specimens.value(i, u"Description").toString());
    }
    Picture1->show();
    Picture1->raise();
}

void frmRemarks::cmdSpecimen_Click()
{
    runGuarded([this] { showSpecimenList(); });
}

void frmRemarks::mshflexSpecimen_Click()
{
    const int row = mshflexSpecimen->row();
    if (row < 1)
        return;
    m_ws.RemarksResult.SpecimenCode = mshflexSpecimen->textMatrix(row, 1);
    lblSpecimen[1]->setText(mshflexSpecimen->textMatrix(row, 2));
    Picture1->hide();
}

void frmRemarks::selectOption(int index)
{
    Option1[index]->setChecked(true);
}

void frmRemarks::Set_StatOption(const QString &labExamCode)
{
    const Recordset exam = m_ws.connection().execute(
        QStringLiteral("SELECT ISNULL(Stat, '') AS Stat, "
                       "CAST(strftime('%w', GETDATE()) AS INTEGER) + 1 AS DayofWeek, "
                       "CASE WHEN strftime('%H:%M:%f', GETDATE()) > '17:00:00.000' THEN 'T' ELSE 'F' END AS AFter5 "
                       "FROM BUILD_FILE..tbcoLabExam WHERE LabexamID = ?"),
        {Value(labExamCode)});
    if (exam.isEof())
        return;
    const QString stat = exam.field(u"Stat").toString();
    QRadioButton *routine = Option1[kRoutine];
    QRadioButton *statOption = Option1[kStat];
    if (stat == u"Y") {
        routine->setEnabled(false);
        statOption->setEnabled(true);
        selectOption(kStat);
        return;
    }
    if (stat == u"N") {
        routine->setEnabled(true);
        statOption->setEnabled(false);
        selectOption(kRoutine);
        return;
    }
    routine->setEnabled(true);
    statOption->setEnabled(true);
    const bool lateOrSaturday = exam.field(u"DayofWeek").toInteger() == 7 || exam.field(u"AFter5").toString() == u"T";
    selectOption(lateOrSaturday ? kStat : kRoutine);
}

void frmRemarks::chkAMPickUp_Click()
{
    runGuarded([this] {
        if (chkAMPickUp->isChecked()) {
            txtRemarks->setText(kAMPickUpText);
            Option1[kStat]->setEnabled(false);
            selectOption(kRoutine);
            m_ws.RemarksResult.AMPickUp = true;
            return;
        }
        txtRemarks->clear();
        Option1[kStat]->setEnabled(true);
        Set_StatOption(values::trimBlanks(lblLBExamID->text()));
        m_ws.RemarksResult.AMPickUp = false;
    });
}

void frmRemarks::Save_TransplantInfo()
{
    m_ws.connection().call(QStringLiteral("STATION..sp_Nurse_Update_OtherInfo"),
                           {Value(m_admissionNumber), Value(m_ws.RemarksResult.TransplantCode),
                            Value(m_ws.RemarksResult.DialysisCode), Value("I")});
}

bool frmRemarks::Get_TransplantInfo()
{
    const Recordset patient = m_ws.connection().execute(
        QStringLiteral("SELECT transplantID, dialysisID FROM PATIENT_DATA..tbPatient2 WHERE idnum = ?"),
        {Value(m_admissionNumber)});
    if (patient.isEof())
        return false;
    RemarksResultRecord &answers = m_ws.RemarksResult;
    auto codeOf = [](const Value &v) { return v.isNull() ? QStringLiteral("0") : v.toString(); };
    answers.TransplantCode = codeOf(patient.field(u"transplantID"));
    answers.DialysisCode = codeOf(patient.field(u"dialysisID"));
    setTransplantDialysisTexts(answers, answers.TransplantCode, answers.DialysisCode);
    return true;
}

void setTransplantDialysisTexts(RemarksResultRecord &answers, const QString &transplantCode, const QString &dialysisCode)
{
    const QString transplant = values::trimBlanks(transplantCode);
    if (transplant == u"0")
        answers.TransplantText = QStringLiteral("Non_Transplant");
    else if (transplant == u"1")
        answers.TransplantText = QStringLiteral("Transplant");
    const QString dialysis = values::trimBlanks(dialysisCode);
    if (dialysis == u"0")
        answers.DialysisText = QStringLiteral("None");
    else if (dialysis == u"1")
        answers.DialysisText = QStringLiteral("Pre-Dialysis");
    else if (dialysis == u"2")
        answers.DialysisText = QStringLiteral("Post-Dialysis");
}

void frmRemarks::Command1_Click()
{
    RemarksResultRecord &answers = m_ws.RemarksResult;
    // A specimen counts as chosen by its code: one whose description is
    // empty can still be taken.
    if (mvarDeptID == u"LB" && answers.SpecimenCode.isEmpty()) {
        Dialogs::current().message(QStringLiteral("Please Select Specimen!"), QStringLiteral("Message"),
                                   Dialogs::Icon::Exclamation, Dialogs::Buttons::Ok);
        runGuarded([this] { showSpecimenList(); });
        return;
    }
    const bool saved = runGuarded([&] {
        answers.RemarksStat = Option1[kStat]->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
        answers.RemarksText = txtRemarks->text();
        const QString transplant = values::trimBlanks(cboTransplant->currentText());
        if (transplant == u"Non-Transplant")
            answers.TransplantCode = QStringLiteral("0");
        else if (transplant == u"Transplant")
            answers.TransplantCode = QStringLiteral("1");
        const QString dialysis = values::trimBlanks(cboDialysis->currentText());
        if (dialysis == u"None")
            answers.DialysisCode = QStringLiteral("0");
        else if (dialysis == u"Pre-Dialysis")
            answers.DialysisCode = QStringLiteral("1");
        else if (dialysis == u"Post-Dialysis")
            answers.DialysisCode = QStringLiteral("2");
        Save_TransplantInfo();
        Get_TransplantInfo();
        answers.AMPickUp = chkAMPickUp->isChecked();
    }, OnLock::KeepForRetry);
    if (!saved)
        return;
    mvarExamID.clear();
    mvarDeptID.clear();
    m_done = true;
    unloadForm();
}

void frmRemarks::mousePressEvent(QMouseEvent *event)
{
    if (Picture1->isVisible())
        Picture1->hide();
    Form::mousePressEvent(event);
}

void frmRemarks::closeEvent(QCloseEvent *event)
{
    if (!m_done) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

bool askRemarks(Workstation &ws, const QString &admissionNumber, const QString &labExamCode, QWidget *owner)
{
    const bool laboratory = !labExamCode.isEmpty();
    frmRemarks dialog(ws, admissionNumber, laboratory ? labExamCode : QString(),
                      laboratory ? QStringLiteral("LB") : QString(), owner);
    if (dialog.hasFailed())
        return false;
    if (!laboratory) {
        dialog.lblSpecimen[1]->setEnabled(false);
        dialog.cmdSpecimen->setEnabled(false);
    }
    Dialogs::current().showModal(dialog);
    return !dialog.hasFailed();
}
