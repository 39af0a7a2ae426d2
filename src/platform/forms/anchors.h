// Anchoring: how a window drawn for one size uses a larger screen. A page
// (a window, a tab page, a frame) declares its design size; each control
// placed on it that should take room declares its anchor, the share of the
// added width and height by which its left and top edges move and its width
// and height grow. Below its design size a page keeps the design places and
// sizes (its minimum size is the design size); above it, only the declared
// controls move or grow, the others keep their design place and size.
//
//     forms::setDesignSize(page, 11700, 6060);              // twips
//     forms::anchor(lstListLaboratory, {0, 1 / 3., 0, 1});  // a third of the width, all the height
//     forms::anchor(lstListXray, {1 / 3., 1 / 3., 0, 1});
//     forms::anchor(cmdSave, forms::kFollowRightBottom);    // keeps its size beside the grid
//
// A control's design place is where it stands when it is anchored, and
// wherever forms::placeTwips puts it later: a screen that moves an anchored
// control moves its design place. Anchored frames are pages in turn, so a
// frame that grows lays out its own anchored controls.
#pragma once

#include <QRect>

class QWidget;

namespace forms {

struct Anchor
{
    double moveX = 0; // share of the added width the left edge moves by
    double growX = 0; // share of the added width the control grows by
    double moveY = 0;
    double growY = 0;
};

inline constexpr Anchor kFollowRight{1, 0, 0, 0};
inline constexpr Anchor kFollowBottom{0, 0, 1, 0};
inline constexpr Anchor kFollowRightBottom{1, 0, 1, 0};
inline constexpr Anchor kStretchRight{0, 1, 0, 0};
inline constexpr Anchor kStretchBottom{0, 0, 0, 1};
inline constexpr Anchor kFill{0, 1, 0, 1};

// The size, in twips, the page's controls were placed for; also the page's
// minimum size.
void setDesignSize(QWidget *page, int widthTwips, int heightTwips);
// Anchors a control to its parent, whose design size must be declared.
void anchor(QWidget *control, const Anchor &anchor);
// Whether the control is anchored to its parent.
bool isAnchored(const QWidget *control);

// For placeTwips: moves an anchored control's design place to `rect`
// (pixels) and places it for its parent's present size; false when the
// control is not anchored.
bool redesign(QWidget *control, const QRect &rect);

} // namespace forms
