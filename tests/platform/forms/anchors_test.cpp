// Anchoring: controls keep their design places on a page of its design size
// or smaller, and share the room a larger page adds as declared.
#include "platform/forms/anchors.h"
#include "platform/forms/twips.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A page drawn for 600 x 300 pixels with one control at 30,30 100 x 50.
struct Page
{
    // Sets the design size first, then makes the page exactly that size, so the control is placed
    // with no extra room to share and 30,30 100 x 50 is its design place.
    Page()
    {
        forms::setDesignSize(&page, forms::pixelsToTwips(600), forms::pixelsToTwips(300));
        page.resize(600, 300);
        page.show(); // a hidden page lays out when it is shown
        forms::placeTwips(&control, forms::pixelsToTwips(30), forms::pixelsToTwips(30), forms::pixelsToTwips(100),
                          forms::pixelsToTwips(50));
    }
    // Must be declared before control, its child: control is then destroyed first and takes itself
    // off the page, which would otherwise try to delete a member.
    QWidget page;
    QPushButton control{&page};
};

} // namespace

// GoogleTest finds PrintTo by the namespace of its argument, so it has to be declared in the
// namespace that holds QRect.
QT_BEGIN_NAMESPACE
// Rectangles in failure messages.
inline void PrintTo(const QRect &r, std::ostream *out)
{
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

TEST(Anchors, ControlsShareTheRoomALargerPageAddsAsDeclared)
{
    struct Case
    {
        const char *what;
        forms::Anchor anchor;
        QSize pageSize;
        QRect expected;
    };
    // At 800 x 500 the page adds 200 each way, so following the right edge moves x from 30 to 230
    // and filling widens 100 to 300. At 900 wide it adds 300: a third moves x to 130 and a third
    // widens the control to 200. A direction smaller than the design adds nothing.
    const Case cases[] = {
        {"left and top: stays", {}, {800, 500}, {30, 30, 100, 50}},
        {"follows the right edge", forms::kFollowRight, {800, 500}, {230, 30, 100, 50}},
        {"follows the bottom", forms::kFollowBottom, {800, 500}, {30, 230, 100, 50}},
        {"follows the lower right corner", forms::kFollowRightBottom, {800, 500}, {230, 230, 100, 50}},
        {"fills", forms::kFill, {800, 500}, {30, 30, 300, 250}},
        {"second of three columns", {1 / 3., 1 / 3., 0, 0}, {900, 300}, {130, 30, 200, 50}},
        {"at the design size", forms::kFill, {600, 300}, {30, 30, 100, 50}},
        {"smaller than the design: the design holds", forms::kFollowRightBottom, {400, 200}, {30, 30, 100, 50}},
        {"wider only", forms::kFill, {700, 200}, {30, 30, 200, 50}},
    };
    for (const Case &c : cases) {
        Page p;
        forms::anchor(&p.control, c.anchor);
        p.page.resize(c.pageSize);
        EXPECT_EQ(p.control.geometry(), c.expected) << c.what;
        // Going back must restore the design place exactly, so rounding from the larger size may
        // not build up.
        p.page.resize(600, 300);
        EXPECT_EQ(p.control.geometry(), QRect(30, 30, 100, 50)) << c.what << ", back at the design size";
    }
}

TEST(Anchors, ThePageKeepsItsDesignSizeAsItsMinimum)
{
    Page p;
    EXPECT_EQ(p.page.minimumSize(), QSize(600, 300));
}

TEST(Anchors, APlaceGivenLaterIsTheNewDesignPlace)
{
    Page p;
    forms::anchor(&p.control, forms::kFollowRight);
    // The page now has 200 pixels of extra width. A place given at this point is still a design
    // place, so x = 10 shows at once as 210.
    p.page.resize(800, 300);
    forms::placeTwips(&p.control, forms::pixelsToTwips(10), forms::pixelsToTwips(10), forms::pixelsToTwips(50),
                      forms::pixelsToTwips(20));
    EXPECT_EQ(p.control.geometry(), QRect(210, 10, 50, 20)) << "placed for the present size";
    p.page.resize(600, 300);
    EXPECT_EQ(p.control.geometry(), QRect(10, 10, 50, 20));
}

TEST(Anchors, AnAnchoredFrameLaysOutItsOwnControls)
{
    Page p;
    QWidget frame(&p.page);
    // The frame is the page's child and a design page itself. The page grows by 100 x 50, the
    // filling frame passes the same room on, and inner moves from 500,150 to 600,200.
    frame.setGeometry(0, 100, 600, 200);
    forms::anchor(&frame, forms::kFill);
    forms::setDesignSize(&frame, forms::pixelsToTwips(600), forms::pixelsToTwips(200));
    QPushButton inner(&frame);
    inner.setGeometry(500, 150, 80, 30);
    forms::anchor(&inner, forms::kFollowRightBottom);
    // A child created after its parent was shown stays hidden until it is shown itself, and a
    // hidden page does not lay out its controls.
    frame.show();
    p.page.resize(700, 350);
    EXPECT_EQ(frame.geometry(), QRect(0, 100, 700, 250));
    EXPECT_EQ(inner.geometry(), QRect(600, 200, 80, 30));
    EXPECT_TRUE(forms::isAnchored(&inner));
    EXPECT_FALSE(forms::isAnchored(&p.control));
}

TEST(Anchors, AControlNotAnchoredIsPlacedAsGiven)
{
    Page p;
    p.page.resize(800, 500);
    // At 15 twips to a pixel this is 10,10 100 x 50. The page is 200 pixels wider than its design,
    // but an unanchored control takes no share of that.
    forms::placeTwips(&p.control, 150, 150, 1500, 750);
    EXPECT_EQ(p.control.geometry(), QRect(10, 10, 100, 50));
}
