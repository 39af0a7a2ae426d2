// The look the small sign-in and rights windows share: a raised border for
// the windows without a title bar, the heading on a coloured band across the
// top, and the entry boxes in large blue text, access codes shown as one
// "*" a character.
#pragma once

#include <QString>

class QIcon;

class QLabel;
class QWidget;
class TextBox;

namespace signinlook {

// Sizes the window (twips), centres it on the screen and draws its border
// under the controls that follow; call it before adding them.
void frameWindow(QWidget *window, int widthTwips, int heightTwips);
// The heading band across the window's top, heightTwips high.
QLabel *addHeadingBand(QWidget *window, const QString &name, const QString &text, int heightTwips);
// A one-line caption at a place given in twips.
QLabel *addLabel(QWidget *window, const char *name, const QString &text, int left, int top, int width);
// Large bold blue text.
void setEntryLook(TextBox *box);
// Shows "*" for each character; what is typed is never shown.
void setSecretEntry(TextBox *box);

// The magnifier of the lookup buttons, which show a picture only.
QIcon lookupIcon();

} // namespace signinlook
