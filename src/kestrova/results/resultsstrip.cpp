/*
 * Builds the strip's nine pages, puts one department tab on each and fetches a tab's results when
 * it is first clicked. A click goes through reported to tabSSTab2_Click, which looks up the tab's
 * flag in kStripTabs, loads the tab if the flag is set and then clears it. The flags belong to the
 * workstation, not to the strip. One number serves as Tab value, page index, kStripTabs entry and
 * m_tabs slot, so these four must keep the same order.
 */
#include "resultsstrip.h"

#include "departmentresulttab.h"
#include "heartstationtab.h"
#include "laboratoryresulttab.h"
#include "neurologyresulttab.h"
#include "radiologyresulttab.h"
#include "readingresulttab.h"
#include "rehabresulttab.h"

#include "kestrova/common/workstation.h"
#include "platform/forms/label.h"
#include "platform/forms/anchors.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/twips.h"


namespace {

struct StripTab
{
    const char *caption;
    // A pointer to member: it names which flag belongs to the tab and yields a value only when
    // applied to the workstation's record. Null means that a click loads nothing.
    bool ChartReloadFlagsRecord::*flag;
};

// The entries must follow the Tab enumeration. An entry left out at the end would still compile,
// with a null caption and a null flag.
const StripTab kStripTabs[ResultsStrip::kTabs] = {
    {"&X-ray", nullptr},
    {"&Ultrasound", &ChartReloadFlagsRecord::ReloadUltrasound},
    {"CT-Scan", &ChartReloadFlagsRecord::ReloadCTScan},
    {"&Laboratory", &ChartReloadFlagsRecord::ReloadLaboratory},
    {"Heart Station", &ChartReloadFlagsRecord::ReloadHeartStation},
    {"Rehab. Medicine", &ChartReloadFlagsRecord::ReloadRehabMedicine},
    {"Nuclear", &ChartReloadFlagsRecord::ReloadNuclear},
    {"Pulmonary", &ChartReloadFlagsRecord::ReloadPulmonary},
    {"Neurology", &ChartReloadFlagsRecord::ReloadNeurology},
};

} // namespace

ResultsStrip::ResultsStrip(Workstation &ws, ResultsHost &chart, QWidget *parent)
    : QWidget(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("ResultsStrip"));
    forms::setDesignSize(this, 14460, 5940);
    tabSSTab2 = new TabStrip(QStringLiteral("tabSSTab2"), this);
    forms::placeTwips(tabSSTab2, 0, 0, 14460, 5940);
    forms::anchor(tabSSTab2, forms::kFill);
    for (int tab = 0; tab < kTabs; ++tab) {
        QWidget *page = tabSSTab2->addPage(QString::fromLatin1(kStripTabs[tab].caption));
        page->setObjectName(QStringLiteral("tabSSTab2(%1)").arg(tab));
        forms::setDesignSize(page, DepartmentResultTab::kDesignWidth, DepartmentResultTab::kDesignHeight);
        DepartmentResultTab *content = makeTab(tab, page);
        forms::placeTwips(content, 0, 0, DepartmentResultTab::kDesignWidth, DepartmentResultTab::kDesignHeight);
        forms::anchor(content, forms::kFill);
        m_tabs[size_t(tab)] = content;
    }
    // Connected after the loop, so that no click can reach m_tabs before every slot is filled. The
    // signal's index is ignored; the handler asks the strip for its current one.
    connect(tabSSTab2, &TabStrip::tabClicked, this,
            [this](int) { DepartmentResultTab::reported("Loading Results", [this] { tabSSTab2_Click(); }); });
}

// The page becomes the content's parent and so owns it. The label arrays are passed on by
// reference and shared between tabs, so each tab must use element numbers of its own in them.
DepartmentResultTab *ResultsStrip::makeTab(int tab, QWidget *page)
{
    switch (tab) {
    case kXray:
        return new RadiologyResultTab(m_ws, m_chart, RadiologyResultTab::kXray, lblXrayInfo, lblHead, page);
    case kUltrasound:
        return new RadiologyResultTab(m_ws, m_chart, RadiologyResultTab::kUltrasound, lblXrayInfo, lblHead, page);
    case kCTScan:
        return new RadiologyResultTab(m_ws, m_chart, RadiologyResultTab::kCTScan, lblXrayInfo, lblHead, page);
    case kLaboratory:
        return new LaboratoryResultTab(m_ws, m_chart, page);
    case kHeartStation:
        return new HeartStationTab(m_ws, m_chart, lblHead, page);
    case kRehabMedicine:
        return new RehabResultTab(m_ws, m_chart, page);
    case kNuclear:
        return new ReadingResultTab(m_ws, m_chart, ReadingResultTab::kNuclear, lblHead, page);
    case kPulmonary:
        return new ReadingResultTab(m_ws, m_chart, ReadingResultTab::kPulmonary, lblHead, page);
    // Takes neurology, and would take any number without a case; a new tab needs its own case
    // above.
    default:
        return new NeurologyResultTab(m_ws, m_chart, page);
    }
}

// These casts are unchecked: each is right only as long as makeTab creates that very class for
// that number.
RadiologyResultTab *ResultsStrip::xrayTab() const { return static_cast<RadiologyResultTab *>(m_tabs[kXray]); }
RadiologyResultTab *ResultsStrip::ultrasoundTab() const { return static_cast<RadiologyResultTab *>(m_tabs[kUltrasound]); }
RadiologyResultTab *ResultsStrip::ctScanTab() const { return static_cast<RadiologyResultTab *>(m_tabs[kCTScan]); }
LaboratoryResultTab *ResultsStrip::laboratoryTab() const { return static_cast<LaboratoryResultTab *>(m_tabs[kLaboratory]); }
HeartStationTab *ResultsStrip::heartStationTab() const { return static_cast<HeartStationTab *>(m_tabs[kHeartStation]); }
RehabResultTab *ResultsStrip::rehabTab() const { return static_cast<RehabResultTab *>(m_tabs[kRehabMedicine]); }
ReadingResultTab *ResultsStrip::nuclearTab() const { return static_cast<ReadingResultTab *>(m_tabs[kNuclear]); }
ReadingResultTab *ResultsStrip::pulmonaryTab() const { return static_cast<ReadingResultTab *>(m_tabs[kPulmonary]); }
NeurologyResultTab *ResultsStrip::neurologyTab() const { return static_cast<NeurologyResultTab *>(m_tabs[kNeurology]); }

// A number outside 0 to 8, such as -1 for no current tab, gives nullptr just as the X-ray tab
// does.
bool ChartReloadFlagsRecord::*ResultsStrip::reloadFlag(int tab)
{
    return tab >= 0 && tab < kTabs ? kStripTabs[tab].flag : nullptr;
}

void ResultsStrip::tabSSTab2_Click()
{
    const int tab = tabSSTab2->currentIndex();
    bool ChartReloadFlagsRecord::*flag = reloadFlag(tab);
    if (!flag || !(m_ws.ChartReloadFlags.*flag))
        return;
    // The flag is cleared only after load returns. Were the two lines swapped, a load that raised
    // would leave the tab empty and not be tried again at the next click.
    departmentTab(tab)->load();
    m_ws.ChartReloadFlags.*flag = false;
}

// These load whatever the reload flag says and do not clear it, so a tab loaded here is fetched
// once more at its next click if its flag is still set.
void ResultsStrip::Get_XrayResults() { xrayTab()->load(); }
void ResultsStrip::Get_UltraResults() { ultrasoundTab()->load(); }
void ResultsStrip::Get_CTResults() { ctScanTab()->load(); }
void ResultsStrip::Get_LabResults() { laboratoryTab()->load(); }
void ResultsStrip::Get_HeartResults() { heartStationTab()->load(); }
void ResultsStrip::Get_PTResults() { rehabTab()->load(); }
void ResultsStrip::Get_NuclearResults() { nuclearTab()->load(); }
void ResultsStrip::Get_PulmoResults() { pulmonaryTab()->load(); }
void ResultsStrip::Get_NeuroResults() { neurologyTab()->load(); }

// Leaves the reload flags alone; whether the next click fetches again depends on them, not on this
// call.
void ResultsStrip::reset()
{
    for (DepartmentResultTab *tab : m_tabs)
        tab->reset();
}
