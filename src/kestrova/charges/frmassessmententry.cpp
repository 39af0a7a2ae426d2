/*
 * Fits the assessment window to a person who has no record, by overriding the hooks of the base
 * class. A typed name takes the place of a patient, and one constant stands in for both the
 * hospital and the admission number. The constructor adds the name box and puts it ahead of the
 * inherited entry box. readyToSave turns away a blank name; save and reprint both build their slip
 * through slip() and differ only in where the name comes from.
 */
#include "frmassessmententry.h"

#include "stocklookup.h"
#include "windowparts.h"

#include "components/codesearch.h"
#include "components/keypress.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/keys.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QLabel>

namespace {

using values::trimBlanks;

const QString kWalkIn = QString::fromLatin1(charges::kWalkInNumber);

} // namespace

frmAssessmentEntry::frmAssessmentEntry(Workstation &ws, QWidget *parent)
    : AssessmentWindow(ws, EntryPolicies::frmAssessmentEntry(), "frmAssessmentEntry", 7485, 600, parent)
{
    lblInfo = charges::label(this, QStringLiteral("PATIENT NAME :"), 120, 150, 1800, 315);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    QFont info(QStringLiteral("MS Sans Serif"));
    info.setPointSizeF(9.75);
    info.setBold(true);
    lblInfo->setFont(info);
    txtName = new TextBox(QStringLiteral("txtName"), this);
    QFont name(QStringLiteral("Arial"));
    name.setPointSizeF(9.75);
    txtName->setFont(name);
    forms::placeTwips(txtName, 1980, 120, 6480, 360);

    connect(txtName, &TextBox::keyPress, this, [this](KeyPress &key) {
        if (key.code == forms::kEnterCode) {
            // Enter moves on only once something is typed. Blanks count as text here and are
            // caught in readyToSave. The key is cancelled in both cases.
            if (!txtName->text().isEmpty())
                forms::sendTab(txtName);
            key.cancel();
            return;
        }
        key.code = m_ws.KeyPressHelper().AllUppers(key.code);
    });
    // The Tab sent on Enter relies on this order to reach txtEntry, which the base created before
    // txtName.
    setTabOrder(txtName, txtEntry);
}

frmAssessmentEntry::~frmAssessmentEntry() = default;

void frmAssessmentEntry::load()
{
    AssessmentWindow::load();
    // Cleared on load so that no earlier person's name is carried into a new assessment.
    txtName->clear();
}

QString frmAssessmentEntry::hospitalNumber() const { return kWalkIn; }
QString frmAssessmentEntry::admissionNumber() const { return kWalkIn; }
QString frmAssessmentEntry::personName() const { return txtName->text(); }

bool frmAssessmentEntry::readyToSave()
{
    // A name of blanks names nobody.
    if (!trimBlanks(txtName->text()).isEmpty())
        return true;
    Dialogs::current().message(QStringLiteral("Please Enter the Patient`s name!"), QString(), Dialogs::Icon::Exclamation);
    txtName->setFocus();
    return false;
}

void frmAssessmentEntry::focusAfterBlankSave() { txtEntry->setFocus(); }

double frmAssessmentEntry::stockPrice(const charges::StockItem &item) { return item.sellingPriceOut; }

std::optional<double> frmAssessmentEntry::serviceRate(const Dalmoret::OtherRevenueEntry &service)
{
    return service.RateA;
}

AssessmentSlipValues frmAssessmentEntry::slip(const QString &number, const QString &name) const
{
    AssessmentSlipValues v;
    v.AssessNum = number;
    // The slip takes ServerNow as it stands; nothing in slip() refreshes it.
    charges::stampSlip(v, m_ws.ServerNow);
    v.PatientName = name;
    v.IDNum = kWalkIn;
    v.HospNum = kWalkIn;
    v.RoomID = QString::fromLatin1(charges::kWalkInRoom);
    // A walk-in person has no chart: never the station of the last one opened.
    v.Station = QString::fromLatin1(charges::kWalkInStation);
    return v;
}

AssessmentSlipValues frmAssessmentEntry::slipOfSave(const QString &number, const QString &name) const
{
    return slip(number, name);
}

AssessmentSlipValues frmAssessmentEntry::slipOfReprint(const QString &number, int listRow) const
{
    // A reprint names the person of the chosen row, because txtName may by now hold somebody else.
    return slip(number, trimBlanks(mshflexList->textMatrix(listRow, kListName)));
}
