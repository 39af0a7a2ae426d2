#include "frmxray.h"

#include "reported.h"

#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/colors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textarea.h"
#include "platform/forms/twips.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A frame whose caption reads as the window's headings do.
QGroupBox *frame(const QString &name, const QString &caption, QWidget *parent)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    const QColor highlight = forms::bgrColor(quint32(forms::SystemColor::Highlight));
    box->setStyleSheet(QStringLiteral("QGroupBox { font: bold 9.75pt 'Arial'; } QGroupBox::title { color: %1; }")
                           .arg(highlight.name()));
    return box;
}

} // namespace

frmXray::frmXray(Workstation &ws, QWidget *parent)
    : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmXray"));
    setFont(arial(9));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::twipsToPixels(11370 - 60), forms::twipsToPixels(6870 - 360));

    fraXrayList = frame(QStringLiteral("fraXrayList"), QStringLiteral("List of Examinations with Results"), this);
    forms::placeTwips(fraXrayList, 60, 0, 11130, 3180);
    mshflexXray = new FlexGrid(QStringLiteral("mshflexXray"), fraXrayList);
    forms::placeTwips(mshflexXray, 90, 270, 10950, 2820);
    mshflexXray->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    connect(mshflexXray, &FlexGrid::clicked, this, [this] { mshflexXray_Click(); });

    fraXray = frame(QStringLiteral("fraXray"), QStringLiteral("INTERPRETATIONS"), this);
    forms::placeTwips(fraXray, 60, 3240, 11130, 2580);
    txtXrayInterp = new TextArea(QStringLiteral("txtXrayInterp"), fraXray);
    txtXrayInterp->setReadOnly(true);
    QPalette tip = txtXrayInterp->palette();
    tip.setColor(QPalette::Base, forms::bgrColor(quint32(forms::SystemColor::InfoBackground)));
    tip.setColor(QPalette::Text, forms::bgrColor(quint32(forms::SystemColor::InfoText)));
    txtXrayInterp->setPalette(tip);
    forms::placeTwips(txtXrayInterp, 90, 270, 10950, 2220);

    auto *exit = cmdOption.add(1, new QPushButton(QStringLiteral("&Exit"), this));
    forms::placeTwips(exit, 9960, 5910, 1230, 420);
    cmdOption.connect(&QPushButton::clicked, [this](int index, bool) { cmdOption_Click(index); });
}

QString frmXray::procedureOf(const QString &kind)
{
    if (kind == u"XR")
        return QStringLiteral("Nurse_GetXray");
    if (kind == u"US")
        return QStringLiteral("Nurse_GetUltra");
    if (kind == u"CT")
        return QStringLiteral("Nurse_GetCT");
    return {};
}

void frmXray::load()
{
    FlexGrid &grid = *mshflexXray;
    grid.clear();
    grid.setCols(9);
    grid.setRows(2);
    grid.setColWidth(0, 1);
    const int base = grid.colWidth(0);
    const int added[] = {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500};
    for (int c = 1; c <= 8; ++c)
        grid.setColWidth(c, base + added[c - 1]);

    const QString procedure = procedureOf(m_ws.ResultInquiryKind);
    if (procedure.isEmpty())
        return;
    results::runReported("Loading Results", [&] {
        grid.fillFrom(m_ws.CurrentUser().SQLConnection().call(procedure, {Value(m_ws.SelectedPatient.SelectedHospNum)}));
    });
}

void frmXray::mshflexXray_Click()
{
    if (mshflexXray->rows() > 1)
        txtXrayInterp->setText(mshflexXray->textMatrix(mshflexXray->row(), 8));
}

void frmXray::cmdOption_Click(int index)
{
    if (index == 1)
        unloadForm();
}
