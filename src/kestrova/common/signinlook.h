// The look and the small habits the sign-in, rights and picker windows
// share: a raised border for the windows without a title bar, the heading
// on a coloured band across the top, the entry boxes in large blue text
// (access codes shown as one "*" a character), the lookup buttons' picture,
// and Enter as a box's or a grid's action.
#pragma once

#include "platform/forms/keys.h"

#include <QObject>
#include <QString>

class QIcon;
class QLabel;
class QPushButton;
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
// A lookup button (picture only) at a place given in twips.
QPushButton *addLookupButton(QWidget *parent, const char *name, const QString &toolTip, int left, int top);

// The prompt, the user id box and the access code box of the sign-in
// dialogs with their captions, the boxes in large blue text from `top`
// (twips) down; Enter in the id box moves on.
struct SignInBoxes
{
    QLabel *lblPrompt;
    QLabel *lblUserID;
    QLabel *lblAccessCode;
    TextBox *txtUserID;
    TextBox *txtAccessCode;
};
SignInBoxes addSignInBoxes(QWidget *window, const QString &prompt, const QString &userIdCaption, int top, int width);

// Enter in the control (a box or a grid) runs the handler; the key itself
// is taken.
template <class Control, class Handler>
void onEnter(Control *control, QObject *context, Handler handler)
{
    QObject::connect(control, &Control::keyPress, context, [handler](KeyPress &key) {
        if (key.code != forms::kEnterCode)
            return;
        key.cancel();
        handler();
    });
}

} // namespace signinlook
