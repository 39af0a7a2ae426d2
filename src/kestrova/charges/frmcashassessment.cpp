/*
 * Runs the assessment window for the chart's patient, with the header boxes serving as data as
 * well as display. The numbers, name and room are read back from them for pricing and for the
 * slip, so Fill_FromChart has to run before either. Stock prices depend on the number in txtId,
 * service rates on that number and the room in txtRoom. The station and the account number have no
 * box here and come from the shared workstation state.
 */
#include "frmcashassessment.h"

#include "chargepricing.h"
#include "frmcdfviewing.h"
#include "modcdf.h"
#include "stocklookup.h"

#include "components/codesearch.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/anchors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/formsregistry.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

using values::trimBlanks;

} // namespace

frmCashAssessment::frmCashAssessment(Workstation &ws, QWidget *parent)
    : AssessmentWindow(ws, EntryPolicies::frmCashAssessment(), "frmCashAssessment", 7515, 1575, parent)
{
    fraHeader = charges::frame(this, "fraHeader", QString(), 60, 0, 11760, 1545);
    charges::buildPatientHeader(*this, fraHeader, charges::narrowHeader());
    forms::anchor(fraHeader, forms::kStretchRight);

    cmdCDF = new QPushButton(QStringLiteral("CDF"), this);
    cmdCDF->setObjectName(QStringLiteral("cmdCDF"));
    forms::placeTwips(cmdCDF, 7860, 4470, 690, 435);
    cmdCDF->setEnabled(false);
    cmdCDF->hide();
    connect(cmdCDF, &QPushButton::clicked, this, &frmCashAssessment::cmdCDF_Click);
}

frmCashAssessment::~frmCashAssessment() = default;

// load runs when the window is fetched, before Fill_FromChart. The numbers for the summary
// therefore come from SelectedPatient and not from the header boxes, which the chart has yet to
// fill.
void frmCashAssessment::load()
{
    AssessmentWindow::load();
    // The button is never shown; the summary is worked out all the same.
    cmdCDF->setEnabled(modCDF::Get_CDFSummary(m_ws, m_ws.SelectedPatient.SelectedIDNum,
                                              m_ws.SelectedPatient.SelectedHospNum));
}

void frmCashAssessment::cmdCDF_Click() { Dialogs::current().showModal(m_ws.forms().get<frmCdfViewing>(m_ws)); }

void frmCashAssessment::Fill_FromChart(const QString &caption, const QStringList &departments,
                                       const QString &unitCode, const QList<QPair<QString, QString>> &boxes)
{
    charges::fillFromChart(*this, lblDepartment, *lblDeptCode, caption, departments, unitCode, boxes);
}

QString frmCashAssessment::hospitalNumber() const { return txtPno->text(); }
QString frmCashAssessment::admissionNumber() const { return txtId->text(); }
QString frmCashAssessment::personName() const { return txtPatient->text(); }

void frmCashAssessment::focusAfterBlankSave() { mshflexEntry->setFocus(); }

double frmCashAssessment::stockPrice(const charges::StockItem &item)
{
    return charges::paysStockPriceOut(m_ws, txtId->text()) ? item.sellingPriceOut : item.sellingPriceIn;
}

std::optional<double> frmCashAssessment::serviceRate(const Dalmoret::OtherRevenueEntry &service)
{
    Quorvant::clsPatientSearch &patients = m_ws.PatientSearch();
    // Out-patients and admissions are held by different objects, so the one that fits the number
    // in txtId is refreshed before the rate class is asked for.
    if (charges::isOutPatient(txtId->text()))
        patients.PatientClass.clsOutPatient.Refresh();
    else
        patients.Admission.Refresh();
    // An assessment prices the classes A to E only.
    const QString rateClass = values::upper(trimBlanks(charges::Get_RateClass(m_ws, txtId->text(), txtRoom->text())));
    // The length test is needed beside the range test: "AB" sorts between "A" and "E" and would
    // pass on range alone. " b " has become "B" by now and is accepted; an empty class or "F"
    // gives no rate.
    if (rateClass.size() != 1 || rateClass < u"A" || rateClass > u"E")
        return std::nullopt;
    const Value rate = service.rate(rateClass);
    // A missing rate is kept apart from a rate of zero: null returns no value, while 0 is returned
    // as a price.
    if (rate.isNull())
        return std::nullopt;
    return rate.toDouble();
}

AssessmentSlipValues frmCashAssessment::slip(const QString &number) const
{
    AssessmentSlipValues v;
    v.AssessNum = number;
    charges::stampSlip(v, m_ws.ServerNow);
    v.PatientName = txtPatient->text();
    v.IDNum = txtId->text();
    v.HospNum = txtPno->text();
    v.RoomID = txtRoom->text();
    v.Station = m_ws.ChartPatientExtras.PatientStation;
    return v;
}

// The name argument is ignored, since slip() reads the name from the header.
AssessmentSlipValues frmCashAssessment::slipOfSave(const QString &number, const QString &) const
{
    return slip(number);
}

// The list row is ignored: the header's patient is used for whichever row is reprinted. Only this
// slip carries the account number.
AssessmentSlipValues frmCashAssessment::slipOfReprint(const QString &number, int) const
{
    AssessmentSlipValues v = slip(number);
    v.AccountNo = m_ws.SelectedPatient.PatientAccountNo;
    return v;
}
