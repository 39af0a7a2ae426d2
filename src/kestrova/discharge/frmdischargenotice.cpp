/*
 * Shows the discharge notices that a stored procedure returns as a five-column list and lets the
 * user pick one. The constructor builds the controls and then calls load, which resets the choice,
 * fills the list and draws the legend from the same icons the rows use. The choice travels in two
 * members: cmdSelect_Click sets the admission number together with the valid flag, cmdClose_Click
 * resets both, and each then unloads the form. An opener therefore tests the flag first and reads
 * the number after it, once the modal call has returned.
 */
#include "frmdischargenotice.h"

#include "dischargechart.h"
#include "noticelook.h"

#include "kestrova/common/failuretext.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/keys.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Window widths and positions are in twips, while the icon size below is in pixels, so the two
// must not be mixed in one calculation.
constexpr int kWidth = 9120;
constexpr int kIconSize = 16;

// A notice cleared: a green disc with a white tick.
QPixmap paintCleared()
{
    QPixmap pic(kIconSize, kIconSize);
    // A new pixmap holds undefined pixels, so it is cleared before anything is drawn; the corners
    // outside the disc stay transparent.
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2e, 0x8b, 0x57));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QPainterPath tick(QPointF(4.5, 8.5));
    tick.lineTo(7, 11);
    tick.lineTo(11.5, 5);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this the painter would close the open tick path and fill it as a triangle.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    return pic;
}

// A notice still open: an amber ring around an empty centre.
QPixmap paintOpen()
{
    QPixmap pic(kIconSize, kIconSize);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen straddles the circle's edge: a circle from 2 to 14 with a 2.5 wide pen covers 0.75
    // to 15.25, which still fits the 16 pixel picture.
    p.setPen(QPen(QColor(0xd9, 0x8c, 0x1a), 2.5));
    p.setBrush(QColor(0xff, 0xf4, 0xde));
    p.drawEllipse(QRectF(2, 2, 12, 12));
    return pic;
}

} // namespace

QIcon frmDischargeNotice::imlStatus(const QString &key)
{
    // Function-local statics put off the painting until the first call, when the application
    // object that a QPixmap needs exists; later calls share the two icons.
    static const QIcon cleared(paintCleared());
    static const QIcon open(paintOpen());
    return key == u"clear" ? cleared : open;
}

frmDischargeNotice::frmDischargeNotice(Workstation &ws, QWidget *parent)
    : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmDischargeNotice"));
    noticelook::makeToolWindow(*this, QStringLiteral("Discharge Notice"), kWidth, 5280);
    lblTitle = noticelook::titleStrip(*this, "lblTitle", QStringLiteral("Discharge Notice"), kWidth);

    lvwRequest = new QTreeWidget(this);
    lvwRequest->setObjectName(QStringLiteral("lvwRequest"));
    lvwRequest->setRootIsDecorated(false);
    lvwRequest->setUniformRowHeights(true);
    lvwRequest->setAllColumnsShowFocus(true);
    lvwRequest->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwRequest->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwRequest->setIconSize(QSize(kIconSize, kIconSize));
    forms::placeTwips(lvwRequest, 120, 600, kWidth - 240, 3840);

    auto *legend = new QLabel(QStringLiteral("Legend:"), this);
    forms::placeTwips(legend, 120, 4620, 720, 255);
    picCleared = new QLabel(this);
    picCleared->setObjectName(QStringLiteral("picCleared"));
    forms::placeTwips(picCleared, 900, 4620, 255, 255);
    forms::placeTwips(new QLabel(QStringLiteral("Cleared"), this), 1200, 4620, 900, 255);
    picNotCleared = new QLabel(this);
    picNotCleared->setObjectName(QStringLiteral("picNotCleared"));
    forms::placeTwips(picNotCleared, 2160, 4620, 255, 255);
    forms::placeTwips(new QLabel(QStringLiteral("Not Cleared"), this), 2460, 4620, 1200, 255);

    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    // Both buttons are placed from the right edge: this one runs from 5880 to 7380 and Close from
    // 7500 to 9000, leaving the same 120 margin as on the left.
    forms::placeTwips(cmdSelect, kWidth - 3240, 4560, 1500, 435);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    forms::placeTwips(cmdClose, kWidth - 1620, 4560, 1500, 435);
    forms::setCancelButton(cmdClose);
    connect(cmdSelect, &QPushButton::clicked, this, &frmDischargeNotice::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDischargeNotice::cmdClose_Click);
    // Called last because it fills controls created above. Inside a constructor the call reaches
    // this class's own load, not an override in a derived class.
    load();
}

void frmDischargeNotice::load()
{
    m_idNum.clear();
    m_valid = false;
    {
        const noticelook::Hourglass wait;
        fillList();
    }
    picCleared->setPixmap(imlStatus(QStringLiteral("clear")).pixmap(kIconSize, kIconSize));
    picNotCleared->setPixmap(imlStatus(QStringLiteral("open")).pixmap(kIconSize, kIconSize));
}

void frmDischargeNotice::fillList()
{
    lvwRequest->clear();
    // The labels, the widths and the cell texts below all follow the order of the Column enum;
    // cmdSelect_Click relies on it when it reads the kAdmission cell.
    lvwRequest->setHeaderLabels({QStringLiteral("Patient"), QStringLiteral("Room"), QStringLiteral("Adm. #"),
                                 QStringLiteral("Discharge Nurse"), QStringLiteral("Notice Time")});
    // The list view's own width for the columns the list gives none.
    const int standard = forms::twipsToPixels(1440);
    // Zero stands for the standard width, so the three middle columns get 1440 twips each.
    const int widths[] = {3000, 0, 0, 0, 2100};
    for (int c = kPatient; c <= kNoticeTime; ++c)
        lvwRequest->setColumnWidth(c, widths[c] ? forms::twipsToPixels(widths[c]) : standard);
    // A list that cannot be read stays empty after saying so.
    runReported(QStringLiteral("Error While Loading Discharge Notices  "), [this] {
        const Recordset rs = m_ws.connection().call(QStringLiteral("STATION..spZTK_LoadDischargeNotice"));
        QList<QTreeWidgetItem *> items;
        items.reserve(rs.recordCount());
        for (int row = 0; row < rs.recordCount(); ++row) {
            const Value notice = rs.value(row, u"Noticedate");
            auto *item = new QTreeWidgetItem(QStringList{
                rs.value(row, u"Patientname").toString(), rs.value(row, u"RoomID").toString(),
                rs.value(row, u"IDNum").toString(), rs.value(row, u"DischargeNurse").toString(),
                notice.isNull() ? QString() : values::formatDateTime(notice.toDateTime(), values::DateForm::DateTimeAmPm)});
            item->setIcon(kPatient, imlStatus(rs.value(row, u"ClearDate").isNull() ? QStringLiteral("open") : QStringLiteral("clear")));
            items.append(item);
        }
        // The rows go in together once all have been read, so a failure half-way through shows no
        // partial list.
        lvwRequest->addTopLevelItems(items);
    });
}

void frmDischargeNotice::cmdSelect_Click()
{
    const QList<QTreeWidgetItem *> chosen = lvwRequest->selectedItems();
    // With no row selected the click does nothing and the window stays open.
    if (chosen.isEmpty())
        return;
    m_idNum = chosen.first()->text(kAdmission);
    m_valid = true;
    unloadForm();
}

void frmDischargeNotice::cmdClose_Click()
{
    m_idNum.clear();
    m_valid = false;
    unloadForm();
}

// The first closing of the list is what starts the main window's poll.
void frmDischargeNotice::unload() { m_ws.hooks().armNoticePoll(); }
