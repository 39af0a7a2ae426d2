/*
 * Edits the diet of the chart's patient in three stages. Opening fills the window from the chart's
 * boxes and the admission's row, a lookup replaces name, code and remarks together, and Save posts
 * them and closes. The hidden code box links the stages: an empty one turns Save into a lookup.
 * Database and lookup work runs inside runReported, whose False result tells the caller that the
 * step failed.
 */
#include "frmpostdiet.h"

#include "chartheaderboxes.h"
#include "nursingrecord.h"
#include "recordwindows.h"

#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/forms/validation.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The label sits 30 twips below the given top, so that its text lines up with the entry box placed
// at that top.
void caption(QWidget *window, const char *text, int top)
{
    auto *label = new QLabel(QString::fromLatin1(text), window);
    forms::placeTwips(label, 150, top + 30, 1000, 285);
}

} // namespace

frmPostDiet::frmPostDiet(Workstation &ws, ChartHeaderBoxes &chart, QWidget *parent)
    : Form(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("frmPostDiet"));
    setWindowTitle(QStringLiteral("Post New Diet"));
    // No control box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::twipsToPixels(5655), forms::twipsToPixels(3660));

    caption(this, "Old Diet", 150);
    txtOldDiet = new TextBox(QStringLiteral("txtOldDiet"), this);
    txtOldDiet->setReadOnly(true);
    forms::placeTwips(txtOldDiet, 1200, 150, 4290, 315);

    caption(this, "New Diet", 570);
    txtNewDiet = new TextBox(QStringLiteral("txtNewDiet"), this);
    forms::placeTwips(txtNewDiet, 1200, 570, 3870, 315);
    cmdSearchDiet = new QPushButton(QStringLiteral("..."), this);
    cmdSearchDiet->setObjectName(QStringLiteral("cmdSearchDiet"));
    forms::placeTwips(cmdSearchDiet, 5100, 570, 390, 315);

    caption(this, "Remarks", 990);
    txtRemarks = new TextArea(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    forms::placeTwips(txtRemarks, 1200, 990, 4290, 1455);

    txtDietCode = new TextBox(QStringLiteral("txtDietCode"), this);
    txtDietCode->setReadOnly(true);
    txtDietCode->setVisible(false);

    chkExtraMeal = new QCheckBox(QStringLiteral("Extra Meal"), this);
    chkExtraMeal->setObjectName(QStringLiteral("chkExtraMeal"));
    forms::placeTwips(chkExtraMeal, 1200, 2550, 1800, 315);

    const char *captions[] = {"Save New diet", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        // The second button starts 1470 twips after the first, at 4080, which leaves 90 between
        // them and ends at 5460 in a window 5655 wide.
        forms::placeTwips(button, 2610 + i * 1470, 3030, 1380, 435);
        // Saving or cancelling runs no lookup of a name typed last.
        forms::setCausesValidation(button, false);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[size_t(i)] = button;
    }

    connect(cmdSearchDiet, &QPushButton::clicked, this, [this] { lookUpDiet(QString()); });
    connect(txtNewDiet, &TextBox::keyPress, this, [this](KeyPress &key) {
        if (key.code == forms::kEnterCode)
            lookUpDiet(txtNewDiet->text()); // Enter goes on to the box
        else
            key.code = m_ws.KeyPressHelper().AllUppers(key.code);
    });
    // Leaving the box runs the lookup with whatever it holds. True is returned whatever the lookup
    // gave, so a name that is not found does not hold the focus here.
    forms::onValidate(txtNewDiet, [this] {
        lookUpDiet(txtNewDiet->text());
        return true;
    });
    // Comes last because it writes into the boxes created above.
    load();
}

// Shows the chart's diet as the old one, then reads code and remarks from the database. A missing
// row and a failed read both leave found False, and the code is then emptied, so that Save asks
// for a diet first.
void frmPostDiet::load()
{
    txtOldDiet->setText(m_chart.text(QStringLiteral("txtAdiet")));
    bool found = false;
    nursingrecord::runReported(QStringLiteral("Error While Reading the Current Diet  "), [&] {
        found = Get_CurrentDiet(values::trimBlanks(m_chart.text(QStringLiteral("txtId"))));
    });
    if (!found) {
        txtDietCode->clear();
        txtRemarks->clear();
    }
}

void frmPostDiet::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    records::centreOnScreen(*this);
}

// Uses the first row of the result and touches the boxes after the row test, so without a row they
// keep their content.
bool frmPostDiet::Get_CurrentDiet(const QString &admissionNumber)
{
    const Recordset rs = m_ws.connection().execute(
        QStringLiteral("SELECT DietID, DietRemarks FROM PATIENT_DATA..tbPatient2 WHERE idnum = ?"), {Value(admissionNumber)});
    if (rs.isEof())
        return false;
    txtDietCode->setText(rs.field(u"DietID").toString());
    txtRemarks->setPlainText(rs.field(u"DietRemarks").toString());
    return true;
}

// Fills the name, code and remarks from one diet record, so the three belong together after a
// successful search. An unsuccessful one returns before the first box is written. Remarks typed
// earlier are replaced by the record's.
void frmPostDiet::lookUpDiet(const QString &text)
{
    nursingrecord::runReported(QStringLiteral("Error While Searching Diet  "), [&] {
        Dalmoret::clsCodeSearch &codes = m_ws.CodeSearch();
        if (!codes.SearchListing(text, Dalmoret::clsCodeSearch::kDiets))
            return;
        txtNewDiet->setText(codes.DietRecord().Diet);
        txtDietCode->setText(codes.DietRecord().ResultCode);
        txtRemarks->setPlainText(codes.DietRecord().Remarks);
    });
}

void frmPostDiet::Command1_Click(int index)
{
    if (index == 1) {
        unloadForm();
        return;
    }
    saveNewDiet();
}

// Posts the diet in the code box. Each early return leaves the window open with its entries, so
// the user can correct them and save again.
void frmPostDiet::saveNewDiet()
{
    // Without a diet to post the list is shown; a pick there is posted by
    // the next Save.
    if (values::trimBlanks(txtDietCode->text()).isEmpty()) {
        lookUpDiet(QString());
        return;
    }
    if (!nursingrecord::patientShown(m_chart.text(QStringLiteral("txtPatient")), m_chart.text(QStringLiteral("txtId"))))
        return;
    const QString extraMeal = chkExtraMeal->isChecked() ? QStringLiteral("Y") : QString();
    QString remarks = txtRemarks->toPlainText();
    // The apostrophe is replaced by character 96 in the posted copy; the remarks box itself keeps
    // what was typed.
    remarks.replace(u'\'', QChar(96));
    if (!nursingrecord::runReported(QStringLiteral("Error While Saving New Diet  "), [&] {
        // Comes before the call because the posting carries ServerNow as its date and time.
        m_ws.Get_ServerDate();
        // The posting goes through the current user's own connection, whereas the current diet is
        // read through the workstation's.
        Connection &db = m_ws.CurrentUser().SQLConnection();
        Transaction transaction(db);
        db.call(QStringLiteral("STATION..Nurse_AppendDiet"),
                {Value(m_chart.text(QStringLiteral("txtId"))), Value(m_chart.text(QStringLiteral("txtPno"))),
                 Value(txtDietCode->text()), Value(values::formatDateTime(m_ws.ServerNow, values::DateForm::DateTimeAmPm)),
                 Value(remarks), Value(m_ws.CurrentUser().EmployeeName()), Value(extraMeal)});
        // A failure in the call above skips this line, and runReported then returns False.
        transaction.commit();
    }))
        return;
    // Reached after the commit, so a failed save leaves the chart's diet box as it was.
    m_chart.setText(QStringLiteral("txtAdiet"), txtNewDiet->text());
    unloadForm();
}
