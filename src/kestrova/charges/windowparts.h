// The pieces the charge and assessment windows are laid out with: a frame,
// a label, a heading band and a locked header box with its caption, each
// placed in twips.
#pragma once

#include <QString>

class QColor;
class QGroupBox;
class QLabel;
class QWidget;
class TextBox;

namespace charges {

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height);
QLabel *label(QWidget *parent, const QString &text, int left, int top, int width, int height = 285);
// A heading band: bold white text on a colour across a window's top.
QLabel *band(QWidget *parent, const char *name, const QString &text, const QColor &background, int left, int top,
             int width, int height, qreal pointSize);
// A locked box of the patient header with its caption on its left.
TextBox *headerBox(QWidget *parent, const char *name, const QString &caption, int left, int top, int captionWidth,
                   int width);

} // namespace charges
