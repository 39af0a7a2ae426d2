/*
 * Lays out the anchored controls of a page by keeping one helper object as a direct, named child
 * of the page, which owns it. The helper remembers the page's design size and a design rectangle
 * per control, and filters the page's events so that a resize places the controls again. The free
 * functions find the helper through the page or the control's parent, so setDesignSize comes
 * before anchor.
 */
#include "anchors.h"

#include "twips.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <cmath>

namespace forms {
namespace {

// The anchoring of one page: its design size and its anchored controls,
// laid out again whenever the page is resized.
class PageAnchors : public QObject
{
public:
    PageAnchors(QWidget *page, const QSize &design) : QObject(page), m_page(page), m_design(design)
    {
        setObjectName(QString::fromLatin1(kName));
        page->installEventFilter(this);
    }

    static constexpr const char *kName = "forms_pageAnchors";

    static PageAnchors *of(const QWidget *page)
    {
        // Searching direct children only keeps a nested frame's helper from being taken for that
        // of the outer page.
        return page ? page->findChild<PageAnchors *>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly) : nullptr;
    }

    void setDesign(const QSize &design)
    {
        m_design = design;
        layOut();
    }

    void add(QWidget *control, const Anchor &anchor)
    {
        // Anchoring again changes the shares but keeps the stored design rectangle, since the
        // present geometry may already be stretched.
        for (Entry &e : m_entries) {
            if (e.control == control) {
                e.anchor = anchor;
                place(e);
                return;
            }
        }
        // The present geometry becomes the design place even if the page is already larger; the
        // share of the added room then goes on top at once.
        m_entries.append({control, control->geometry(), anchor});
        place(m_entries.last());
    }

    bool holds(const QWidget *control) const
    {
        for (const Entry &e : m_entries)
            if (e.control == control)
                return true;
        return false;
    }

    bool redesign(QWidget *control, const QRect &rect)
    {
        for (Entry &e : m_entries) {
            if (e.control == control) {
                e.design = rect;
                place(e);
                return true;
            }
        }
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_page && event->type() == QEvent::Resize)
            layOut();
        // False lets the page handle its own resize as well.
        return false;
    }

private:
    struct Entry
    {
        QPointer<QWidget> control;
        QRect design;
        Anchor anchor;
    };

    void layOut()
    {
        // The QPointer turns null when a control is destroyed, so its entry is dropped here.
        m_entries.removeIf([](const Entry &e) { return !e.control; });
        for (const Entry &e : std::as_const(m_entries))
            place(e);
    }

    void place(const Entry &e) const
    {
        if (!e.control)
            return;
        // Below the design size the design holds; only added room is shared.
        const int dx = qMax(0, m_page->width() - m_design.width());
        const int dy = qMax(0, m_page->height() - m_design.height());
        auto share = [](double part, int room) { return int(std::lround(part * room)); };
        // Computed from the design rectangle, never from the present one, so rounding does not
        // build up over resizes. With a page 300 pixels wider than designed, moveX and growX of
        // 1/3 shift the control by 100 and widen it by 100.
        const QRect r(e.design.x() + share(e.anchor.moveX, dx), e.design.y() + share(e.anchor.moveY, dy),
                      e.design.width() + share(e.anchor.growX, dx), e.design.height() + share(e.anchor.growY, dy));
        if (e.control->geometry() != r)
            e.control->setGeometry(r);
    }

    QWidget *m_page;
    QSize m_design;
    QList<Entry> m_entries;
};

} // namespace

void setDesignSize(QWidget *page, int widthTwips, int heightTwips)
{
    const QSize design(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    page->setMinimumSize(design);
    if (PageAnchors *anchors = PageAnchors::of(page))
        anchors->setDesign(design);
    else
        new PageAnchors(page, design);
}

void anchor(QWidget *control, const Anchor &anchor)
{
    QWidget *page = control->parentWidget();
    PageAnchors *anchors = PageAnchors::of(page);
    Q_ASSERT_X(anchors, "forms::anchor", "the page's design size is not declared");
    // Where asserts are compiled out, the page's present size serves as its design size.
    if (!anchors)
        anchors = new PageAnchors(page, page->size());
    anchors->add(control, anchor);
}

bool isAnchored(const QWidget *control)
{
    const PageAnchors *anchors = PageAnchors::of(control->parentWidget());
    return anchors && anchors->holds(control);
}

bool redesign(QWidget *control, const QRect &rect)
{
    PageAnchors *anchors = PageAnchors::of(control->parentWidget());
    return anchors && anchors->redesign(control, rect);
}

} // namespace forms
