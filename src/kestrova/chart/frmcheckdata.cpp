/*
 * Fills its boxes from two sources, the admission's stored history and the chart's own header, and
 * on Save writes the database first and the chart's boxes second. A hidden box carries the diet
 * code from lookUpDiet() to save(); while it is empty, save() asks currentDietCode() instead.
 * Searches and database work run inside nursingrecord::runReported, and a false result there makes
 * save() stop with the window still open and the entries kept.
 */
#include "frmcheckdata.h"

#include "chartheaderboxes.h"
#include "nursingrecord.h"
#include "recordwindows.h"

#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

const QString kMessageTitle = QStringLiteral("Message");

TextArea *entryBox(QWidget *window, int index, const char *frameCaption, int top)
{
    auto *frame = new QGroupBox(QString::fromLatin1(frameCaption), window);
    forms::placeTwips(frame, 120, top, 6150, 1470);
    auto *box = new TextArea(frame);
    box->setObjectName(QStringLiteral("txtEntry(%1)").arg(index));
    forms::placeTwips(box, 120, 300, 5910, 1050);
    return box;
}

} // namespace

frmCheckData::frmCheckData(Workstation &ws, ChartHeaderBoxes &chart, QWidget *parent)
    : Form(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("frmCheckData"));
    setWindowTitle(QStringLiteral("Please Enter the Missing Information"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    // Positions and sizes are in twips. The frames stack with gaps of 60: the first ends at 60 +
    // 1470 = 1530, the second starts at 1590 and ends at 3060, and the diet frame starts at 3120.
    setFixedSize(forms::twipsToPixels(6390), forms::twipsToPixels(4500));

    txtEntry[0] = entryBox(this, 0, "Admitting Diagnosis", 60);
    txtEntry[1] = entryBox(this, 1, "Chief Complaints", 1590);

    auto *dietFrame = new QGroupBox(QStringLiteral("Diet Name"), this);
    forms::placeTwips(dietFrame, 120, 3120, 4110, 735);
    txtDiet[0] = new TextBox(QStringLiteral("txtDiet(0)"), dietFrame);
    forms::placeTwips(txtDiet[0], 120, 300, 3390, 315);
    cmdDiet = new QPushButton(QStringLiteral("..."), dietFrame);
    cmdDiet->setObjectName(QStringLiteral("cmdDiet"));
    forms::placeTwips(cmdDiet, 3570, 300, 390, 315);
    txtDiet[1] = new TextBox(QStringLiteral("txtDiet(1)"), dietFrame);
    txtDiet[1]->setReadOnly(true);
    txtDiet[1]->setVisible(false);

    const char *captions[] = {"&Save", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        forms::placeTwips(button, 4380 + i * 990, 3420, 915, 435);
        // The index is captured by value, because i is gone by the time a button is clicked.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        cmdOption[size_t(i)] = button;
    }

    connect(cmdDiet, &QPushButton::clicked, this, &frmCheckData::lookUpDiet);
    // The key arrives by reference, so the code assigned here is the one the box goes on to use.
    connect(txtDiet[0], &TextBox::keyPress, this, [this](KeyPress &key) {
        if (key.code == forms::kEnterCode)
            lookUpDiet(); // Enter goes on to the box
        else
            key.code = m_ws.KeyPressHelper().AllUppers(key.code);
    });
    // Runs last because load() writes into the boxes made above.
    load();
}

void frmCheckData::load()
{
    nursingrecord::runReported(QStringLiteral("Error While Reading the Patient's History  "), [&] {
        // The chart's admission reloaded, for its history as it stands now.
        Quorvant::clsPatientSearch &search = m_ws.PatientSearch();
        // The return leaves just the lambda. An admission that is not found leaves both entry
        // boxes unfilled, and the diet below is still set.
        if (!search.ValidateAdmission(values::trimBlanks(m_chart.text(QStringLiteral("txtId")))))
            return;
        txtEntry[0]->setText(search.Admission.History.AdmittingDiagnosis);
        txtEntry[1]->setText(search.Admission.History.ChiefComplaint);
    });
    txtDiet[0]->setText(m_chart.text(QStringLiteral("txtAdiet")));
    // An empty code box means that no lookup has been made yet, which is what save() tests before
    // it falls back on the stored code.
    txtDiet[1]->clear();
}

void frmCheckData::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    records::centreOnScreen(*this);
}

void frmCheckData::lookUpDiet()
{
    nursingrecord::runReported(QStringLiteral("Error While Searching Diet  "), [&] {
        Dalmoret::clsCodeSearch &codes = m_ws.CodeSearch();
        if (!codes.SearchListing(txtDiet[0]->text(), Dalmoret::clsCodeSearch::kDiets))
            return;
        // Name and code come from the same record, so a successful lookup replaces both together;
        // a search that returns false leaves both as they were.
        txtDiet[0]->setText(codes.DietRecord().Diet);
        txtDiet[1]->setText(codes.DietRecord().ResultCode);
    });
}

void frmCheckData::cmdOption_Click(int index)
{
    if (index == 1) {
        unloadForm();
        return;
    }
    save();
}

QString frmCheckData::currentDietCode(const QString &admissionNumber) const
{
    const Recordset rs = m_ws.connection().execute(
        QStringLiteral("SELECT DietID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?"), {Value(admissionNumber)});
    return rs.isEof() ? QString() : values::trimBlanks(rs.field(u"DietID").toString());
}

void frmCheckData::save()
{
    if (txtDiet[0]->text().isEmpty()) {
        Dialogs::current().message(QStringLiteral("Can't Save a Blank Diet!"), kMessageTitle, Dialogs::Icon::Exclamation);
        return;
    }
    const QString admissionNumber = m_chart.text(QStringLiteral("txtId"));
    const QString errorText = QStringLiteral("Error While Saving Missing Information  ");
    QString dietCode = values::trimBlanks(txtDiet[1]->text());
    // The query runs only when no looked-up code is there. A failed query ends the save here,
    // while a query that finds no code goes on to the message below.
    if (dietCode.isEmpty()
        && !nursingrecord::runReported(errorText, [&] { dietCode = currentDietCode(values::trimBlanks(admissionNumber)); }))
        return;
    if (dietCode.isEmpty()) {
        Dialogs::current().message(QStringLiteral("The patient has no Diet yet! Please look up the Diet."), kMessageTitle,
                                   Dialogs::Icon::Exclamation);
        txtDiet[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!nursingrecord::runReported(errorText, [&] {
            Connection &db = m_ws.CurrentUser().SQLConnection();
            Transaction transaction(db);
            db.call(QStringLiteral("STATION..Nurse_UpdatePatientHistory"),
                    {Value(admissionNumber), Value(dietCode), Value(txtEntry[0]->text()), Value(txtEntry[1]->text())});
            // Reached only if the procedure call did not throw, so a failed update is not
            // committed.
            transaction.commit();
        }))
        return;
    // The chart is changed only after the commit, so a failed save leaves its boxes showing the
    // old values. The admitting diagnosis appears in two chart boxes and both have to be set.
    m_chart.setText(QStringLiteral("txtADMDiagnosis"), txtEntry[0]->toPlainText());
    m_chart.setText(QStringLiteral("txtDiagnosis"), txtEntry[0]->toPlainText());
    m_chart.setText(QStringLiteral("txtChiefComplaints"), txtEntry[1]->toPlainText());
    m_chart.setText(QStringLiteral("txtAdiet"), txtDiet[0]->text());
    unloadForm();
}
