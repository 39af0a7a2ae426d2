/*
 * Shows one page of a shared, read-only ReportDocument in a scroll area, with a tool bar above and
 * a group tree beside it. Buttons, keys and tree clicks end in showPage, and zoom choices in
 * setZoom; both store the new state and call updatePage, which refreshes the buttons and the page
 * widget's size. The inner PageWidget keeps no state of its own: it reads document, page and scale
 * from the view whenever it is measured or painted, then lets reports::paintPage draw. Printing
 * and exporting just emit signals.
 */
#include "reportview.h"

#include "reportpainter.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Holds an entry's index in the document's groups, through which groupClicked finds the page and
// height to go to.
constexpr int kGroupEntryRole = Qt::UserRole + 1;
constexpr int kPageMargin = 12; // pixels of grey around the page

// The zoom box is filled from this table, with the number as item data. The two named choices are
// negative, so they can't be mistaken for percentages.
const struct
{
    const char *label;
    int zoom;
} kZooms[] = {{"Page Width", ReportView::kPageWidth}, {"Whole Page", ReportView::kWholePage},
              {"400%", 400}, {"200%", 200}, {"150%", 150}, {"100%", 100}, {"75%", 75}, {"50%", 50}, {"25%", 25}};

} // namespace

// Draws the current page at the view's scale on a grey ground.
class ReportView::PageWidget : public QWidget
{
public:
    explicit PageWidget(ReportView &view) : m_view(view) { setObjectName(QStringLiteral("page")); }

    // Page size in screen pixels at the present scale. A page of 12240 x 15840 twips at 96 dpi and
    // 100 % is 816 x 1056.
    QSize pageSize() const
    {
        if (!m_view.document())
            return QSize();
        const QSizeF twips = m_view.document()->pageSizeTwips();
        const double s = m_view.scale() * logicalDpiX() / 1440.0;
        return QSize(qRound(twips.width() * s), qRound(twips.height() * s));
    }

    QSize sizeHint() const override { return pageSize() + QSize(2 * kPageMargin, 2 * kPageMargin); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        const ReportDocument *doc = m_view.document();
        if (!doc || doc->pageCount() == 0)
            return;
        // Centred across the widget but at a fixed distance from the top; groupClicked counts on
        // that distance when it scrolls.
        const QRect page(QPoint((width() - pageSize().width()) / 2, kPageMargin), pageSize());
        p.fillRect(page.translated(3, 3), QColor(0x50, 0x50, 0x50));
        p.fillRect(page, Qt::white);
        // Set before the translation and scaling, while the rectangle is still in widget pixels.
        p.setClipRect(page);
        p.translate(page.topLeft());
        const double s = m_view.scale() * logicalDpiX() / 1440.0;
        // From here on one painter unit is a twip measured from the page's corner, as paintPage
        // requires. The factor has to match the one in pageSize, or the drawing would not fit the
        // white sheet.
        p.scale(s, s);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        reports::paintPage(p, *doc, m_view.currentPage());
    }

private:
    ReportView &m_view;
};

// Builds the child widgets first and calls setGroupTreeEnabled and updatePage last, since those
// two use the buttons, the tree and the page widget.
ReportView::ReportView(QWidget *parent) : QWidget(parent)
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto action = [this](const char *name, const QString &text, auto slot) {
        QAction *a = m_toolBar->addAction(text);
        a->setObjectName(QLatin1StringView(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // The triggered signal comes from the user and not from setChecked, so setGroupTreeEnabled can
    // set the button without running this.
    m_groupTreeToggle = action("actionGroupTree", QStringLiteral("Group Tree"), [this](bool on) {
        m_groupTree->setVisible(on && m_groupTreeEnabled);
    });
    m_groupTreeToggle->setCheckable(true);
    m_first = action("actionFirstPage", QStringLiteral("|<"), [this] { showFirstPage(); });
    m_previous = action("actionPreviousPage", QStringLiteral("<"), [this] { showPreviousPage(); });
    m_pageNumber = new QLabel(this);
    m_pageNumber->setObjectName(QStringLiteral("pageNumber"));
    m_pageNumber->setContentsMargins(8, 0, 8, 0);
    m_toolBar->addWidget(m_pageNumber);
    m_next = action("actionNextPage", QStringLiteral(">"), [this] { showNextPage(); });
    m_last = action("actionLastPage", QStringLiteral(">|"), [this] { showLastPage(); });
    m_first->setToolTip(QStringLiteral("First page"));
    m_previous->setToolTip(QStringLiteral("Previous page"));
    m_next->setToolTip(QStringLiteral("Next page"));
    m_last->setToolTip(QStringLiteral("Last page"));
    m_toolBar->addSeparator();
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("zoom"));
    for (const auto &z : kZooms)
        m_zoomBox->addItem(QString::fromLatin1(z.label), z.zoom);
    m_toolBar->addWidget(m_zoomBox);
    // The activated signal is sent for a user's choice alone; when setZoom moves the index itself,
    // zoomChosen isn't called back.
    connect(m_zoomBox, &QComboBox::activated, this, &ReportView::zoomChosen);
    m_toolBar->addSeparator();
    m_print = action("actionPrint", QStringLiteral("Print..."), [this] { emit printRequested(); });
    m_export = action("actionExport", QStringLiteral("Export..."), [this] { emit exportRequested(); });

    m_groupTree = new QTreeWidget(this);
    m_groupTree->setObjectName(QStringLiteral("groupTree"));
    m_groupTree->setHeaderHidden(true);
    connect(m_groupTree, &QTreeWidget::itemClicked, this, &ReportView::groupClicked);
    // Covers the keyboard as well. Where a click also activates, groupClicked runs twice and
    // simply scrolls to the same place again.
    connect(m_groupTree, &QTreeWidget::itemActivated, this, &ReportView::groupClicked);

    m_pageWidget = new PageWidget(*this);
    m_pageArea = new QScrollArea(this);
    m_pageArea->setObjectName(QStringLiteral("pageArea"));
    m_pageArea->setWidget(m_pageWidget);
    // The page widget fills the viewport, so the grey ground does too, but it never shrinks below
    // the minimum size set in updatePage; beyond that the scroll bars appear.
    m_pageArea->setWidgetResizable(true);
    m_pageArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pageArea->setBackgroundRole(QPalette::Dark);

    m_splitter = new QSplitter(this);
    m_splitter->addWidget(m_groupTree);
    m_splitter->addWidget(m_pageArea);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({200, 800});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_splitter, 1);

    // Lets the view take focus by click or Tab, which keyPressEvent needs to receive keys.
    setFocusPolicy(Qt::StrongFocus);
    setGroupTreeEnabled(false);
    updatePage();
}

ReportView::~ReportView() = default;

// A null pointer empties the view. The page goes back to the first without a pageChanged signal,
// and setZoom does the refresh through updatePage, so it comes last.
void ReportView::setDocument(std::shared_ptr<const ReportDocument> document)
{
    m_document = std::move(document);
    m_page = 0;
    fillGroupTree();
    setZoom(100);
}

// Enabling also opens the tree straight away, with its button pressed in; after that the button
// hides and shows it.
void ReportView::setGroupTreeEnabled(bool on)
{
    m_groupTreeEnabled = on;
    m_groupTree->setEnabled(on);
    m_groupTree->setVisible(on);
    m_groupTreeToggle->setVisible(on);
    m_groupTreeToggle->setEnabled(on);
    m_groupTreeToggle->setChecked(on);
}

bool ReportView::isGroupTreeShown() const
{
    // Asks whether the tree would show if the view itself were visible, so the answer holds before
    // the window is opened.
    return m_groupTree->isVisibleTo(this) && m_groupTree->isEnabled();
}

double ReportView::scale() const
{
    // Percentages are used as they are, 150 giving 1.5. Without a document there is no page size
    // to fit, so the calculation below is skipped.
    if (m_zoom > 0 || !m_document)
        return std::max(m_zoom, 1) / 100.0;
    const QSizeF twips = m_document->pageSizeTwips();
    const double dpi = logicalDpiX() / 1440.0;
    const QSize room = m_pageArea->viewport()->size() - QSize(2 * kPageMargin, 2 * kPageMargin);
    // Room in pixels divided by the page's width at 100 %. A page 816 pixels wide in a viewport of
    // 1044 has 1020 left after the margins, giving 1.25.
    const double byWidth = room.width() / (twips.width() * dpi);
    if (m_zoom == kPageWidth)
        return std::max(0.1, byWidth);
    // The smaller ratio makes both directions fit. The floor of 0.1 keeps the scale positive when
    // the viewport is tiny or smaller than the margins.
    return std::max(0.1, std::min(byWidth, room.height() / (twips.height() * dpi)));
}

void ReportView::setZoom(int zoom)
{
    // The two window-following values pass through; anything else is held to 10..800, so another
    // negative number becomes 10.
    m_zoom = zoom == kPageWidth || zoom == kWholePage ? zoom : std::clamp(zoom, 10, 800);
    const int index = m_zoomBox->findData(m_zoom);
    if (index >= 0)
        m_zoomBox->setCurrentIndex(index);
    else
        m_zoomBox->setCurrentText(QStringLiteral("%1%").arg(m_zoom));
    updatePage();
}

void ReportView::zoomChosen(int index)
{
    setZoom(m_zoomBox->itemData(index).toInt());
}

void ReportView::showPage(int page)
{
    if (!m_document || m_document->pageCount() == 0)
        return;
    // Out-of-range requests are allowed: going back from the first page asks for -1, is clamped to
    // 0 and ends at the next test with no signal.
    page = std::clamp(page, 0, m_document->pageCount() - 1);
    if (page == m_page)
        return;
    m_page = page;
    // A new page starts at its top. A caller wanting another position must scroll after this call,
    // as groupClicked does.
    m_pageArea->verticalScrollBar()->setValue(0);
    updatePage();
    emit pageChanged(m_page);
}

// Has to run after a change of document, page or scale, because the buttons, the label and the
// page widget's size are all derived from them.
void ReportView::updatePage()
{
    const int count = pageCount();
    m_pageNumber->setText(count ? QStringLiteral("Page %1 of %2").arg(m_page + 1).arg(count) : QString());
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < count);
    m_last->setEnabled(m_page + 1 < count);
    m_print->setEnabled(count > 0);
    m_export->setEnabled(count > 0);
    // The minimum size is what makes the scroll area offer scrolling, so it must follow the scale.
    m_pageWidget->setMinimumSize(m_pageWidget->sizeHint());
    m_pageWidget->updateGeometry();
    m_pageWidget->update();
}

void ReportView::fillGroupTree()
{
    m_groupTree->clear();
    if (!m_document)
        return;
    // The chain of items from the top level down to the last one added; its length is the depth of
    // the next possible child.
    std::vector<QTreeWidgetItem *> parents;
    for (size_t i = 0; i < m_document->groups.size(); ++i) {
        const ReportGroupEntry &entry = m_document->groups[i];
        // Cuts the chain back to the entry's parent. Levels 0, 1, 1, 0 give a top item with two
        // children and then a second top item. A level that skips ahead, 0 then 2, is hung under
        // the last item.
        parents.resize(size_t(std::min<int>(entry.level, int(parents.size()))));
        auto *item = parents.empty() ? new QTreeWidgetItem(m_groupTree) : new QTreeWidgetItem(parents.back());
        item->setText(0, entry.label);
        item->setData(0, kGroupEntryRole, int(i));
        parents.push_back(item);
    }
    m_groupTree->expandAll();
}

void ReportView::groupClicked(QTreeWidgetItem *item)
{
    if (!m_groupTreeEnabled || !item || !m_document)
        return;
    const ReportGroupEntry &entry = m_document->groups.at(size_t(item->data(0, kGroupEntryRole).toInt()));
    // Must come before the scrolling, since changing the page resets the scroll bar. On the same
    // page it returns early and the scrolling below still happens.
    showPage(entry.page);
    const double s = scale() * logicalDpiX() / 1440.0;
    // Leaves 8 pixels above the group. An entry 7200 twips down at 100 % and 96 dpi is at 480, so
    // the bar is set to 480 + 12 - 8 = 484.
    m_pageArea->verticalScrollBar()->setValue(int(entry.y * s) + kPageMargin - 8);
}

void ReportView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Negative zooms depend on the viewport, so their scale changes with the window; a fixed
    // percentage does not.
    if (m_zoom < 0)
        updatePage();
}

void ReportView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        showNextPage();
        return;
    case Qt::Key_PageUp:
        showPreviousPage();
        return;
    case Qt::Key_Home:
        // Home and End without Ctrl are passed on to QWidget; with Ctrl they are used up here, as
        // the page keys are.
        if (event->modifiers() & Qt::ControlModifier) {
            showFirstPage();
            return;
        }
        break;
    case Qt::Key_End:
        if (event->modifiers() & Qt::ControlModifier) {
            showLastPage();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}
