// The result inquiry window: the x-ray, ultrasound or CT-scan examinations
// with results of the patient chosen in the patient list, by hospital
// number, and the reading of the row clicked. The opener sets
// Workstation::ResultInquiryKind ("XR", "US", "CT") and the caption, then
// shows the window modally; each opening loads the list anew.
//
// No menu or button of the workstation opens it: the main window's three
// openers reach it through SubsystemHooks::openResultInquiry.
//
//     ws.ResultInquiryKind = "US";
//     frmXray &inquiry = ws.forms().get<frmXray>(ws);     // its load reads the list
//     inquiry.setWindowTitle("Ultrasound Examination Inquiry");
//     Dialogs::current().showModal(inquiry);
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <QPushButton>

class FlexGrid;
class QGroupBox;
class TextArea;
class Workstation;

class frmXray : public Form
{
    Q_OBJECT
public:
    explicit frmXray(Workstation &ws, QWidget *parent = nullptr);

    QGroupBox *fraXrayList = nullptr;
    FlexGrid *mshflexXray = nullptr;
    QGroupBox *fraXray = nullptr;
    TextArea *txtXrayInterp = nullptr;
    ControlArray<QPushButton> cmdOption{QStringLiteral("cmdOption")}; // (1) Exit

    // The procedure a kind runs; empty for any other text.
    static QString procedureOf(const QString &kind);

    void mshflexXray_Click();
    void cmdOption_Click(int index);

protected:
    void load() override;

private:
    Workstation &m_ws;
};
