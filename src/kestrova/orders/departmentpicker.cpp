#include "departmentpicker.h"

#include "cataloguelist.h"
#include "sendrequestspage.h"

#include "kestrova/shell/workstation.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"

#include <QPushButton>

DepartmentPicker::DepartmentPicker(Workstation &ws, const Design &design)
    : m_ws(ws), m_departmentCode(QString::fromUtf8(design.departmentCode))
{
    setObjectName(QString::fromUtf8(design.name));
    setWindowTitle(QString::fromUtf8(design.caption));
    // A fixed border without control box, minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    const QRect place = forms::twipsRect(design.window[0], design.window[1], design.window[2], design.window[3]);
    move(place.topLeft());
    setFixedSize(place.size());

    m_list = new CatalogueList(QString::fromUtf8(design.list), this);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSizeF(9.75);
    m_list->setFont(courier);
    forms::placeTwips(m_list, design.listPlace[0], design.listPlace[1], design.listPlace[2], design.listPlace[3]);

    m_exit = new QPushButton(QStringLiteral("&Exit"), this);
    m_exit->setObjectName(QString::fromUtf8(design.exit));
    forms::placeTwips(m_exit, design.exitPlace[0], design.exitPlace[1], design.exitPlace[2], design.exitPlace[3]);

    m_departmentBox = new TextBox(QString::fromUtf8(design.departmentBox), this);
    forms::placeTwips(m_departmentBox, design.boxPlace[0], design.boxPlace[1], design.boxPlace[2], design.boxPlace[3]);
    m_departmentBox->hide();

    connect(m_exit, &QPushButton::clicked, this, &DepartmentPicker::exitPicker);
}

void DepartmentPicker::exitPicker()
{
    hide();
}

frmPTFile::frmPTFile(Workstation &ws)
    : DepartmentPicker(ws, {"frmPTFile", "PTExaminations", "lstListPT", "cmdPTExit", "txtPtDept", "PT",
                            {3675, 1425, 5010, 7215}, {60, 120, 4875, 6540}, {3660, 6720, 1335, 435},
                            {1860, 6840, 1695, 315}})
{
    lstListPT = list();
    cmdPTExit = exitButton();
    txtPtDept = departmentBox();
}

frmCTfile::frmCTfile(Workstation &ws)
    : DepartmentPicker(ws, {"frmCTfile", "CT Scan Examinations", "lstListCT", "cmdCtexit", "txtCtdept", "CT",
                            {2925, 1590, 5475, 7080}, {180, 120, 5175, 6270}, {4260, 6600, 1155, 435},
                            {240, 6600, 2055, 315}})
{
    lstListCT = list();
    cmdCtexit = exitButton();
    txtCtdept = departmentBox();
}

frmRTfile::frmRTfile(Workstation &ws)
    : DepartmentPicker(ws, {"frmRTfile", "Pulmonary Examinations", "lstListRTS", "cmdRTExit", "txtRTdept", "PA",
                            {2925, 1425, 4845, 7380}, {60, 60, 4755, 6810}, {3420, 6900, 1395, 435},
                            {120, 6960, 2235, 360}})
{
    lstListRTS = list();
    cmdRTExit = exitButton();
    txtRTdept = departmentBox();
    // The pulmonary picker has fonts of its own.
    QFont sans(QStringLiteral("MS Sans Serif"));
    sans.setPointSizeF(9.75);
    setFont(sans);
    QFont small = sans;
    small.setPointSizeF(8.25);
    cmdRTExit->setFont(small);
}

frmAudio::frmAudio(Workstation &ws)
    : DepartmentPicker(ws, {"frmAudio", "Audiometry Examinations", "lstListAudio", "cmdAUexit", "txtAUDept", "AU",
                            {3000, 1590, 4845, 7110}, {60, 60, 4755, 6540}, {3660, 6660, 1155, 435},
                            {240, 6600, 2055, 315}})
{
    lstListAudio = list();
    cmdAUexit = exitButton();
    txtAUDept = departmentBox();
}

frmNuclear::frmNuclear(Workstation &ws)
    : DepartmentPicker(ws, {"frmNuclear", "Nuclear Medicine Examinations", "lstListNuclear", "cmdNUexit", "txtNUDept",
                            "NU", {3000, 1590, 4845, 6945}, {60, 120, 4755, 6270}, {3660, 6480, 1155, 435},
                            {180, 6600, 2055, 315}})
{
    lstListNuclear = list();
    cmdNUexit = exitButton();
    txtNUDept = departmentBox();
}

frmHeart::frmHeart(Workstation &ws)
    : DepartmentPicker(ws, {"frmHeart", "Heart Station Examinations", "lstListHS", "cmdHSexit", "txtHSDept", "HS",
                            {3000, 1590, 4620, 6930}, {60, 120, 4515, 6270}, {3420, 6480, 1155, 435},
                            {1260, 6420, 2055, 315}})
{
    lstListHS = list();
    cmdHSexit = exitButton();
    txtHSDept = departmentBox();
}

namespace {

template <class Picker>
CatalogueList *pickerList(Workstation &ws, SendRequestsPage &orders)
{
    Picker &picker = ws.forms().get<Picker>(ws);
    picker.setOrders(&orders);
    return picker.list();
}

} // namespace

CatalogueList *departmentPickerList(Workstation &ws, SendRequestsPage &orders, const QString &listName)
{
    if (listName == u"lstListPT")
        return pickerList<frmPTFile>(ws, orders);
    if (listName == u"lstListCT")
        return pickerList<frmCTfile>(ws, orders);
    if (listName == u"lstListRTS")
        return pickerList<frmRTfile>(ws, orders);
    if (listName == u"lstListAudio")
        return pickerList<frmAudio>(ws, orders);
    if (listName == u"lstListNuclear")
        return pickerList<frmNuclear>(ws, orders);
    if (listName == u"lstListHS")
        return pickerList<frmHeart>(ws, orders);
    return nullptr;
}

void unloadDepartmentPickers(Workstation &ws, DepartmentPickers which)
{
    FormsRegistry &forms = ws.forms();
    forms.unload<frmPTFile>();
    forms.unload<frmCTfile>();
    forms.unload<frmRTfile>();
    forms.unload<frmAudio>();
    forms.unload<frmNuclear>();
    if (which == DepartmentPickers::All)
        forms.unload<frmHeart>();
}
