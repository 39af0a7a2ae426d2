// The result tabs' chart (ResultFixture) with heart-station results for
// BAUTISTA (260400), read by the cardiologist CRUZ (1101) for the attending
// DELA CRUZ (1001): an echocardiogram (830101, form A), a carotid study
// (830102, form C) and a work-up package (830103, no form) whose
// examinations come in the order A, an unknown form "X", C, none, I. And
// what the heart tab's tests do: visit the tab, click a listed row, press a
// button.
//
//     HeartFixture f;
//     f.openOnResults();
//     f.visitHeart();                  // the list loads: 830103, 830102, 830101
//     f.clickHeartRow(2);
//     f.pressHeart(HeartStationTab::kView);
#pragma once

#include "resultfixture.h"

#include "kestrova/results/heartstationtab.h"

class HeartFixture : public ResultFixture
{
public:
    HeartFixture();

    // A released heart-station result of the admission; packageNum and
    // order place it in a package.
    void heart(const char *request, const char *exam, const Value &form, const QDateTime &resulted,
               const char *packageNum = nullptr, int order = 0, const char *idNum = kInIdNum);

    HeartStationTab &heartTab();
    void visitHeart();
    void clickHeartRow(int row);
    void pressHeart(int button);
};
