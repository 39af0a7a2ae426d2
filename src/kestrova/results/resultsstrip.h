// The chart's result strip tabSSTab2, the page of its main tab "&View
// Results": one tab a department, 0 "&X-ray", 1 "&Ultrasound", 2 "CT-Scan",
// 3 "&Laboratory", 4 "Heart Station", and 5 to 8 (rehabilitation medicine,
// nuclear, pulmonary, neurology), which the chart hides for good.
//
// Each department tab is fetched at most once per opened chart: the strip's
// Click runs the loader of tabs 1 to 8 while the tab's reload flag
// (Workstation::ChartReloadFlags) is set and clears the flag once the loader
// has returned, so a load that failed is tried again at the next visit. The
// X-ray tab has no entry: the chart's main tab click loads it. A tab's
// Refresh reloads it without touching the flags.
//
// The tabs are made in one place (makeTab in resultsstrip.cpp).
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"

#include <QWidget>
#include <array>

class DepartmentResultTab;
class LaboratoryResultTab;
class HeartStationTab;
class NeurologyResultTab;
class RadiologyResultTab;
class ReadingResultTab;
class RehabResultTab;
class ResultsHost;
class TabStrip;
class Workstation;
struct ChartReloadFlagsRecord;

class ResultsStrip : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTabs = 9;
    enum Tab { kXray = 0, kUltrasound, kCTScan, kLaboratory, kHeartStation, kRehabMedicine, kNuclear, kPulmonary, kNeurology };

    ResultsStrip(Workstation &ws, ResultsHost &chart, QWidget *parent = nullptr);

    TabStrip *tabSSTab2 = nullptr;
    // The detail boxes and caption labels of the radiology tabs (and of the
    // tabs that share them), the headings of every tab.
    ControlArray<Label> lblXrayInfo{QStringLiteral("lblXrayInfo")};
    ControlArray<Label> lblHead{QStringLiteral("lblHead")};

    DepartmentResultTab *departmentTab(int tab) const { return m_tabs.at(size_t(tab)); }
    RadiologyResultTab *xrayTab() const;
    RadiologyResultTab *ultrasoundTab() const;
    RadiologyResultTab *ctScanTab() const;
    LaboratoryResultTab *laboratoryTab() const;
    HeartStationTab *heartStationTab() const;
    RehabResultTab *rehabTab() const;
    ReadingResultTab *nuclearTab() const;
    ReadingResultTab *pulmonaryTab() const;
    NeurologyResultTab *neurologyTab() const;

    // The strip's Click.
    void tabSSTab2_Click();
    // The loaders; a failing call raises.
    void Get_XrayResults();
    void Get_UltraResults();
    void Get_CTResults();
    void Get_LabResults();
    void Get_HeartResults();
    void Get_PTResults();
    void Get_NuclearResults();
    void Get_PulmoResults();
    void Get_NeuroResults();
    // Every tab as a chart opened for a patient shows it.
    void reset();

    // The reload flag of a tab, nullptr for the X-ray tab, which the strip
    // never loads.
    static bool ChartReloadFlagsRecord::*reloadFlag(int tab);

private:
    // The tab's content, on its page of the strip.
    DepartmentResultTab *makeTab(int tab, QWidget *page);

    Workstation &m_ws;
    ResultsHost &m_chart;
    std::array<DepartmentResultTab *, kTabs> m_tabs{};
};
