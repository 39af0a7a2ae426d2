// Positions and sizes the screens give in twips, the unit their layouts were
// drawn in: 15 twips make one pixel at 96 dots per inch. A value given in
// twips is kept as given wherever a screen reads it back; only drawing
// converts it, rounding to the nearest pixel.
#pragma once

#include "gridcore/twips.h"

#include <QRect>

class QWidget;

namespace forms {

using gridcore::kTwipsPerPixel;

// Nearest pixel; 1 to 7 twips give 0 (a hidden column), 8 give 1.
using gridcore::twipsToPixels;
using gridcore::pixelsToTwips;
// left, top, width, height in twips as a pixel rectangle.
QRect twipsRect(int left, int top, int width, int height);

// Places a control as the layouts state it: left, top, width, height in twips
// within its parent.
void placeTwips(QWidget *control, int left, int top, int width, int height);
void resizeTwips(QWidget *control, int width, int height);

// A control's position and size read back in twips.
int leftTwips(const QWidget *control);
int topTwips(const QWidget *control);
int widthTwips(const QWidget *control);
int heightTwips(const QWidget *control);

} // namespace forms
