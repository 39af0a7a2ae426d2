// Post Charges: what it adds to the charge window (its buttons, the hidden
// unit code, stat frame and CDF button, the requesting doctor of a save).
#include "frmcharge.h"

#include "chargepricing.h"
#include "frmcdfviewing.h"
#include "modcdf.h"

#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/anchors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/formsregistry.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Columns of a charge line the stat surcharge reads and writes.
enum Col { Quantity = 4, UnitPrice = 5, Amount = 6, ORSection = 9 };

} // namespace

frmCharge::frmCharge(Workstation &ws, QWidget *parent)
    : ChargeWindow(ws, "frmCharge", QStringLiteral("Post Charges"), 9, EntryPolicies::frmCharge(), EntryRules{},
                   parent)
{
    // The hidden label is the storage of the unit code: Fill_FromChart writes it and unitCode()
    // reads it back.
    lblDeptCode = new QLabel(this);
    lblDeptCode->setObjectName(QStringLiteral("lblDeptCode"));
    lblDeptCode->hide();

    const char *const captions[] = {"&Save", "&Ignore", "E&xit", "&List of Charges Entered", "&Delete"};
    // captions is indexed by button id, not by position in the loop, so the ids must match the
    // order of the captions. Each button starts 90 twips after the last one ends: 60, 1365, 2670,
    // 3975 and, after the wider list button, 6585.
    int left = 60;
    for (int i : {kSave, kIgnore, kExit, kList, kDelete}) {
        const int width = i == kList ? 2520 : 1215;
        addButton(i, QString::fromUtf8(captions[i]), left, width);
        left += width + 90;
    }

    fraStat = new QGroupBox(QStringLiteral("Stat Patient"), this);
    fraStat->setObjectName(QStringLiteral("fraStat"));
    forms::placeTwips(fraStat, 10260, 5505, 3180, 525);
    for (int i : {0, 1}) {
        auto *option = optStat.add(i, new QRadioButton(i == 0 ? QStringLiteral("YES") : QStringLiteral("NO"), fraStat));
        forms::placeTwips(option, 240 + i * 1200, 210, 1000, 270);
    }
    // NO is the starting choice. Setting it does not run the surcharge, as setChecked emits no
    // clicked signal.
    optStat[1]->setChecked(true);
    fraStat->setEnabled(false);
    fraStat->hide();
    cmdCDF = new QPushButton(QStringLiteral("CDF"), this);
    cmdCDF->setObjectName(QStringLiteral("cmdCDF"));
    forms::placeTwips(cmdCDF, 8940, 5550, 1100, 435);
    cmdCDF->setEnabled(false);
    cmdCDF->hide();
    connect(cmdCDF, &QPushButton::clicked, this, &frmCharge::cmdCDF_Click);

    optStat.connect(&QRadioButton::clicked, [this](int, bool) { Apply_StatSurcharge(); });
}

frmCharge::~frmCharge() = default;

void frmCharge::load()
{
    ChargeWindow::load();
    // The button is never shown; the summary is worked out all the same.
    cmdCDF->setEnabled(modCDF::Get_CDFSummary(m_ws, m_ws.SelectedPatient.SelectedIDNum,
                                              m_ws.SelectedPatient.SelectedHospNum));
}

void frmCharge::cmdCDF_Click() { Dialogs::current().showModal(m_ws.forms().get<frmCdfViewing>(m_ws)); }

void frmCharge::Fill_FromChart(const QString &caption, const QStringList &departments, const QString &unitCode,
                               const QList<QPair<QString, QString>> &boxes)
{
    // Every label is written, so texts of an earlier filling cannot remain. With three
    // departments, the labels from index 3 on are emptied; departments beyond the last label are
    // dropped.
    for (int i = 0; i < kDepartmentLabels; ++i)
        lblDepartment[i]->setText(i < departments.size() ? departments[i] : QString());
    lblDeptCode->setText(unitCode);
    setWindowTitle(caption);
    // Boxes are matched by object name anywhere below this window. A name without a matching
    // TextBox is passed over silently.
    for (const auto &[name, text] : boxes)
        if (auto *box = findChild<TextBox *>(name))
            box->setText(text);
}

QString frmCharge::unitCode() const { return lblDeptCode->text(); }

QString frmCharge::patientType() const { return m_ws.SelectedPatient.PatientType; }

QString frmCharge::listCaller() const { return QStringLiteral("ER"); }

void frmCharge::Command1_Click(int index)
{
    // The list button is answered here; every other index goes on to the base class.
    if (index == kList)
        Get_Charges();
    else
        ChargeWindow::Command1_Click(index);
}

void frmCharge::prepareSave()
{
    ChargeWindow::prepareSave();
    // The doctor of this save only: none when the dialog is not asked.
    m_ws.RequestingDoctorCode.clear();
    m_ws.RequestingDoctorName.clear();
    if (Has_UnitRow()) {
        frmRequestingDoctor doctor(m_ws, this);
        Dialogs::current().showModal(doctor);
    }
}

void frmCharge::listFilled(bool hasRows) { setListButtons(hasRows); }

void frmCharge::cancelStarted() { setListButtons(true); }

// Reprint and Cancel show and hide together: listFilled hides them for an empty list, and
// cancelStarted brings them back.
void frmCharge::setListButtons(bool visible)
{
    for (int i : {kReprint, kCancel})
        cmdOption[i]->setVisible(visible);
}

void frmCharge::Delete()
{
    // Counted before the base class removes the row, so a count above 1 means a row is still left
    // afterwards. With a count of 1 the frame is disabled and the current row is not examined.
    const int rowsBefore = entry->dataRows();
    ChargeWindow::Delete();
    if (!m_rowDeleted)
        return;
    // The stat choice applies to complete rows only.
    fraStat->setEnabled(rowsBefore > 1 && entry->CompleteRow(entry->currentRow()));
}

// Works out each amount again from quantity and unit price, never from the amount already in the
// cell. Changing between YES and NO repeatedly therefore cannot pile up surcharges, and NO brings
// the plain amount back.
void frmCharge::Apply_StatSurcharge()
{
    const bool stat = optStat[0]->isChecked();
    for (int r = 1; r <= entry->lastRow(); ++r) {
        // Incomplete rows keep the amount they have.
        if (!entry->CompleteRow(r))
            continue;
        // Both conditions must hold: YES is chosen and the row carries the stat section. With YES
        // chosen, rows of other sections are still computed at a factor of 1.0.
        const bool surcharged =
            stat && values::trimBlanks(entry->cell(r, ORSection)) == QLatin1String(charges::kStatSection);
        entry->setCell(r, Amount,
                       charges::lineAmount(entry->cell(r, Quantity), entry->cell(r, UnitPrice),
                                           surcharged ? charges::kStatSurcharge : 1.0));
    }
}
