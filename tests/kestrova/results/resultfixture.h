// The chart of the smallest hospital (ChartFixture) with released results
// for its in-patient BAUTISTA (260400): x-rays, an ultrasound and a CT scan,
// read by the radiologist VILLANUEVA (1201); and what the result tabs'
// tests do on it: open the chart on View Results, choose a result tab, click
// a listed result, press a tab's button.
//
//     ResultFixture f;                  // right "10", results released
//     frmFinal &chart = f.openOnResults();
//     RadiologyResultTab &us = f.tab(ResultsStrip::kUltrasound);
//     f.visit(ResultsStrip::kUltrasound);
//     f.clickRow(us, 1);
#pragma once

#include "kestrova/chart/chartfixture.h"
#include "kestrova/results/radiologyresulttab.h"
#include "kestrova/results/resultsstrip.h"

class ResultFixture : public ChartFixture
{
public:
    ResultFixture();

    // A result the department released for the admission (STATION..tbCommMasterFile).
    void release(const char *request, const char *dept, const char *exam, const char *name, const QDateTime &verified,
                 const char *idNum = kInIdNum);
    // Its reading in the department's table; the ultrasound's under its catalogue item code.
    void read(const char *request, const char *dept, const char *item, const Value &reading, const QDateTime &resulted,
              const Value &reader = Value("1201"));

    // The chart opened on View Results (the x-ray list loads) with its header
    // loaded; its reports are the source tree's.
    frmFinal &openOnResults();
    ResultsStrip &strip();
    RadiologyResultTab &tab(int index);
    void visit(int tab);
    void clickRow(RadiologyResultTab &tab, int row);
    void press(RadiologyResultTab &tab, int button);
    int resultServiceCalls();
};
