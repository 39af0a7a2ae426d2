/*
 * Converts layout numbers to pixels on the way to a control and back when its geometry is read.
 */
#include "twips.h"

#include "anchors.h"

#include <QWidget>

namespace forms {

QRect twipsRect(int left, int top, int width, int height)
{
    // Each number is rounded by itself: left 8 and width 8 give x 1 and width 1.
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void placeTwips(QWidget *control, int left, int top, int width, int height)
{
    const QRect rect = twipsRect(left, top, width, height);
    // An anchored control's new place is its design place.
    if (!redesign(control, rect))
        control->setGeometry(rect);
}

void resizeTwips(QWidget *control, int width, int height)
{
    control->resize(twipsToPixels(width), twipsToPixels(height));
}

// These read the pixel geometry, so rounding shows: 100 twips are placed at 7 pixels and read back
// as 105.
int leftTwips(const QWidget *control) { return pixelsToTwips(control->x()); }
int topTwips(const QWidget *control) { return pixelsToTwips(control->y()); }
int widthTwips(const QWidget *control) { return pixelsToTwips(control->width()); }
int heightTwips(const QWidget *control) { return pixelsToTwips(control->height()); }

} // namespace forms
