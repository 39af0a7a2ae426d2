/*
 * Hosts the result strip and stands between it and the chart. The constructor creates the strip,
 * then stores its tab control and the buttons of its three radiology tabs in the chart's fields.
 * When the strip needs something of the chart it calls back through ResultsHost, and those
 * overrides read the chart or forward to it.
 */
#include "resultstab.h"

#include "frmfinal.h"
#include "kestrova/common/workstation.h"
#include "kestrova/results/radiologyresulttab.h"
#include "kestrova/results/resultsstrip.h"
#include "platform/forms/anchors.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"

#include <QPushButton>

ResultsTab::ResultsTab(frmFinal &chart)
    : ChartTab(chart, QStringLiteral("tabResults"))
{
    // The result strip fills the page; on each result page the lists take
    // what a larger chart adds, the buttons keep to the lower right corner.
    forms::setDesignSize(this, 14580, 6060);
    strip = new ResultsStrip(ws(), *this, this);
    forms::placeTwips(strip, 60, 60, 14460, 5940);
    forms::anchor(strip, forms::kFill);
    chart.tabSSTab2 = strip->tabSSTab2;
    // Slots 0 to 2 of each chart array hold the tab's own button objects, not copies, so a change
    // made through either shows in both.
    const std::pair<ControlArray<QPushButton> *, RadiologyResultTab *> arrays[] = {
        {&chart.cmdResultX, strip->xrayTab()}, {&chart.cmdResultU, strip->ultrasoundTab()}, {&chart.cmdCTExit, strip->ctScanTab()}};
    for (const auto &[array, tab] : arrays)
        for (int i = 0; i < 3; ++i)
            array->add(i, tab->buttons[i]);
}

void ResultsTab::Get_XrayResults() { strip->Get_XrayResults(); }

void ResultsTab::reset() { strip->reset(); }

QString ResultsTab::admissionNumber() const { return chart().txtId->text(); }

ResultsPatient ResultsTab::resultsPatient() const
{
    // The boxes are read at each call, so the strip gets what the chart shows now; the address
    // alone comes from the workstation.
    const frmFinal &c = chart();
    ResultsPatient p;
    p.patientName = c.txtPatient->text();
    p.hospitalNumber = c.txtPno->text();
    p.admissionNumber = c.txtId->text();
    p.attendingDoctor = c.txtDoctor2->text();
    p.civilStatus = c.txtStatus->text();
    p.age = c.txtAge->text();
    p.sex = c.txtSex->text();
    p.room = c.txtRoom->text();
    p.patientAddress = ws().ChartPatientExtras.PatientAddress;
    return p;
}

void ResultsTab::Close_Chart() { chart().Close_Chart(); }

ReportService &ResultsTab::reportService() { return chart().reports(); }
