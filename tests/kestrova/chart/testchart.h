// The chart as the nursing-record pages see it, for their tests: the
// header's numbers and name, the patient list's in/out switch and a count of
// Close_Chart calls. A page under test is shown on its own, sized as on the
// chart's tab.
#pragma once

#include "kestrova/chart/charthost.h"
#include "kestrova/common/printers.h"
#include "support/forms/controls.h"

#include <QAbstractButton>
#include <QApplication>

struct TestChart : ChartHost
{
    QString idNum = QStringLiteral("260400");
    QString hospNum = QStringLiteral("0100001");
    QString name = QStringLiteral("SANTOS ,MARIA LUISA");
    bool inPatient = true;
    int closed = 0;

    QString admissionNumber() const override { return idNum; }
    QString hospitalNumber() const override { return hospNum; }
    QString patientName() const override { return name; }
    bool isInPatient() const override { return inPatient; }
    void Close_Chart() override { ++closed; }
};

// Where the chart's tab pages are laid out: a maximised chart's page.
inline void showAsTab(QWidget &page)
{
    page.resize(1000, 440);
    testui::showActive(page);
}

inline QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// A click on a check box's tick, where a nurse clicks it.
inline void clickTick(QAbstractButton &box)
{
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box.height() / 2));
}
