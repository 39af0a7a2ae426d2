// A page of the chart's tab strip. Each tab of tabSSTab1 is one ChartTab
// subclass in a file of its own: it builds the controls of its page (their
// places in twips on the page), keeps the routines that fill them, and
// hands the chart the controls other screens reach through frmFinal.
//
// A page, or a part of one, that a later part of the system fills shows a
// note saying it is not available yet (addNotAvailableNote); the part that
// fills it replaces the note with its controls.
//
//     class VitalSignsTab : public ChartTab {
//     public:
//         explicit VitalSignsTab(frmFinal &chart);
//         void Get_VitalSigns();   // frmFinal::Get_VitalSigns runs it
//     };
#pragma once

#include <QWidget>

class QLabel;
class Workstation;
class frmFinal;

class ChartTab : public QWidget
{
    Q_OBJECT
public:
    // The page goes on the chart's strip under its caption; name is the
    // page's objectName.
    ChartTab(frmFinal &chart, const QString &name);

    frmFinal &chart() const { return m_chart; }
    Workstation &ws() const;

protected:
    // A framed note "<what> is not available yet." at a place of the page.
    QLabel *addNotAvailableNote(const QString &what, int left, int top, int width, int height, QWidget *parent = nullptr);

private:
    frmFinal &m_chart;
};
