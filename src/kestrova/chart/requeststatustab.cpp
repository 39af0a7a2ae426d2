/*
 * Lays out the request-status page and passes its work on to other classes. The constructor builds
 * the lists first, then the report links and the buttons. Loading and counting go to the
 * RequestStatusPage it holds, so buildLists must have run before either is asked for. The list
 * grids and link labels are also entered in the chart's own control arrays, where the chart
 * reaches them by index, and link clicks and pointer moves go back to the chart's handlers.
 */
#include "requeststatustab.h"

#include "frmfinal.h"
#include "kestrova/orders/requeststatuspage.h"
#include "platform/forms/anchors.h"
#include "platform/forms/colors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/label.h"
#include "platform/forms/twips.h"

#include <QPushButton>

namespace {

// A heading picture of the page: its text on a dark blue band.
QLabel *heading(QWidget *page, const QString &name, const QString &text, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, page);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setIndent(6);
    label->setStyleSheet(QStringLiteral("QLabel { color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                        "stop:0 #1c3f94, stop:1 #6f8fd8); font: bold 10pt 'Arial'; }"));
    forms::placeTwips(label, left, top, width, height);
    return label;
}

// A caption's position is the index its link hands to lblReports_Click, so reordering them changes
// what a click asks for.
const char *const kLinkCaptions[] = {
    "Diet List", "Census Report", "Discharges for the Day", "List of Requests / Orders",
    "List of Medicines Posted", "List of Supplies Posted", "List of Processed Request",
};

} // namespace

// The bytes run blue, green, red: 0x00C00000 has only blue, C0, and gives a dark blue; 0x0000FFFF
// has full green and red, which is yellow.
QColor RequestStatusTab::linkColor() { return forms::bgrColor(0x00C00000); }
QColor RequestStatusTab::hoverColor() { return forms::bgrColor(0x0000FFFF); }

RequestStatusTab::RequestStatusTab(frmFinal &chart)
    : ChartTab(chart, QStringLiteral("tabRequestStatus"))
{
    // A larger chart shares its added room among the three lists; the
    // report links keep to the lower right quarter, the buttons to the
    // lower right corner.
    forms::setDesignSize(this, 11835, 5955);
    buildLists();
    buildLinks();

    cmdView.add(0, new QPushButton(QStringLiteral("Refresh"), this));
    cmdView.add(1, new QPushButton(QStringLiteral("&Exit"), this));
    forms::placeTwips(cmdView[0], 9480, 5460, 855, 435);
    forms::placeTwips(cmdView[1], 10500, 5460, 855, 435);
    cmdView.forEach([](int, QPushButton *b) { forms::anchor(b, forms::kFollowRightBottom); });
    // Index 1 closes the chart; the other button, 0, reloads the lists.
    cmdView.connect(&QPushButton::clicked, [this](int index, bool) {
        if (index == 1)
            this->chart().Close_Chart();
        else
            Get_RequestStatus();
    });
}

void RequestStatusTab::buildLists()
{
    // First, so the headings, links and buttons lie above it.
    statusLists = new RequestStatusPage(ws(), chart(), this);
    statusLists->move(0, 0);
    forms::anchor(statusLists, forms::kFill);
    struct Heading { int left, top, width, height; const char *text; forms::Anchor anchor; };
    // Places and sizes are in twips. The pending heading moves right by half the added width and
    // the results heading down by half the added height, in step with the lists.
    const Heading headings[] = {
        {60, 360, 3195, 315, "List of Processed Requests", {}},
        {6060, 360, 2895, 315, "List of Pending Requests", {0.5, 0, 0, 0}},
        {60, 3120, 2985, 285, "List of Exams with Results", {0, 0, 0.5, 0}},
    };
    for (int i = 0; i < 3; ++i) {
        const Heading &h = headings[i];
        // Numbered from 1 because imgRequest(0) is the Reports heading made in buildLinks.
        forms::anchor(heading(this, QStringLiteral("imgRequest(%1)").arg(i + 1), QString::fromLatin1(h.text), h.left,
                              h.top, h.width, h.height),
                      h.anchor);
        chart().mshflexProcessed.add(i, statusLists->mshflexProcessed[i]);
    }
}

void RequestStatusTab::Get_RequestStatus() { statusLists->reload(); }

int RequestStatusTab::pendingRequestCount() { return statusLists->pendingRequestCount(); }

void RequestStatusTab::buildLinks()
{
    constexpr forms::Anchor kLowerRightQuarter{0.5, 0, 0.5, 0};
    forms::anchor(heading(this, QStringLiteral("imgRequest(0)"), QStringLiteral("Reports"), 7800, 3060, 1710, 570),
                  kLowerRightQuarter);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    font.setBold(true);
    auto &links = chart().lblReports;
    for (int i = 0; i < 7; ++i) {
        auto *link = links.add(i, new Label(this));
        link->setText(QString::fromLatin1(kLinkCaptions[i]));
        link->setFont(font);
        link->setCursor(Qt::PointingHandCursor);
        // Without tracking, Qt reports pointer moves only while a mouse button is held, and the
        // links would not react to hovering.
        link->setMouseTracking(true);
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, linkColor());
        link->setPalette(palette);
        // Rows are 250 twips apart: the last, i = 6, starts at 3690 + 1500 = 5190 and ends at
        // 5440, just above the buttons at 5460.
        forms::placeTwips(link, 7860, 3690 + i * 250, 3600, 250);
        forms::anchor(link, kLowerRightQuarter);
    }
    links.connect(&Label::clicked, [this](int index) {
        frmFinal::reported("Opening the Report", [this, index] { this->chart().lblReports_Click(index); });
    });
    links.connect(&Label::mouseMoved, [this](int index, const QPoint &) { this->chart().lblReports_MouseMove(index); });
}
