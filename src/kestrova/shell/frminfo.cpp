/*
 * Shows the header data of one patient in a small window of fixed size. load takes the row number
 * from the workstation's SelectedPatient and reads that row from the grid of the search window, so
 * both must be set before it is called. The room alone comes from the patient search record.
 * Painting and placing are done in the event handlers, apart from the data.
 */
#include "frminfo.h"

#include "frmsearch.h"
#include "kestrova/common/patientlistart.h"
#include "kestrova/common/workstation.h"

#include "platform/forms/colors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

using forms::placeTwips;

namespace {

QFont arial(double points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

frmInfo::frmInfo(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Patient's Inquiry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QSize size(forms::twipsToPixels(5325), forms::twipsToPixels(2580));
    setFixedSize(size);

    // Never visible: the label only holds the picture that paintEvent tiles over the window.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(patientlistart::backgroundTile()));
    Image1->hide();

    auto *band = new QLabel(this);
    band->setObjectName(QStringLiteral("Label2"));
    band->setStyleSheet(QStringLiteral("background: %1;").arg(forms::bgrColor(0x00800000).name()));
    placeTwips(band, 0, 0, 5325, 540);
    // A child of the band, so its place counts from the band's corner and it lies on the band's
    // colour.
    lblPatient = new QLabel(band);
    lblPatient->setObjectName(QStringLiteral("lblPatient"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSizeF(12);
    courier.setBold(true);
    lblPatient->setFont(courier);
    lblPatient->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(forms::bgrColor(0x00FFFF80).name()));
    lblPatient->setAlignment(Qt::AlignCenter);
    placeTwips(lblPatient, 60, 90, 5205, 360);

    const char *const captions[] = {"Hospital Number", "Admission Number", "Admission Date ", "Room Number"};
    for (int i = 0; i < 4; ++i) {
        // The rows start at 660, 1110, 1560 and 2010; the last ends at 2340, inside the height of
        // 2580.
        const int top = 660 + i * 450;
        auto *caption = new QLabel(QString::fromUtf8(captions[i]), this);
        caption->setFont(arial(12, false));
        placeTwips(caption, 180, top, 2175, 330);
        // Element i belongs to captions[i], and load fills the elements by the same numbers.
        auto *value = lblInfo.add(i, new QLabel(this));
        value->setFont(arial(9.75, true));
        value->setFrameShape(QFrame::Box);
        value->setAutoFillBackground(true);
        value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        value->setIndent(4);
        placeTwips(value, 2460, top, 2685, 330);
    }
}

void frmInfo::load()
{
    frmSearch &list = m_ws.forms().get<frmSearch>(m_ws);
    const FlexGrid &grid = *list.mshflexList;
    const int row = m_ws.SelectedPatient.InfoListRow;
    // A row outside the grid, such as -1 or one past the end, gives empty texts instead of a read
    // beyond the list.
    auto cell = [&](int col) { return row >= 0 && row < grid.rows() ? grid.textMatrix(row, col) : QString(); };

    lblInfo[0]->setText(cell(1));
    lblInfo[1]->setText(cell(2));
    lblPatient->setText(cell(3));
    const auto admitted = values::parseAnyDateTime(cell(4));
    // A date that cannot be parsed is shown as the list has it.
    lblInfo[2]->setText(admitted ? values::formatDateTime(*admitted, values::DateForm::DateTimeAmPm) : cell(4));
    // Only the in-patient list has a room to show; for any other list the fixed text stands in its
    // place.
    lblInfo[3]->setText(list.isInPatientList() ? m_ws.PatientSearch().Admission.Room.toString() : QStringLiteral("ER/OPD"));
}

void frmInfo::showEvent(QShowEvent *event)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Form::showEvent(event);
}

// Tiles the whole window from its top left corner; the labels are child widgets and are drawn over
// it.
void frmInfo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawTiledPixmap(rect(), Image1->pixmap());
}
