/*
 * Builds the pieces the sign-in style windows are made of and places them in twips. Nothing is
 * kept between calls: each new widget is a child of the window or parent passed in, which
 * therefore owns and deletes it, and the returned pointers are for wiring only. frameWindow has to
 * come first, because the border and the heading band take their pixel size from the window as it
 * is at that moment. addSignInBoxes then combines the caption, look and masking helpers into the
 * finished id and access code group.
 */
#include "signinlook.h"

#include "platform/forms/colors.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"

#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>

namespace signinlook {

namespace {
// Blue is the highest of the three colour bytes here, so 0x00800000 is blue 128 with no green or
// red; bgrColor does the conversion for Qt.
constexpr quint32 kBand = 0x00800000;  // dark blue
constexpr quint32 kEntry = 0x00C00000; // the boxes' blue
} // namespace

void frameWindow(QWidget *window, int widthTwips, int heightTwips)
{
    // The size is fixed before anything reads rect(): both the border's geometry and the centring
    // below depend on it.
    window->setFixedSize(forms::twipsToPixels(widthTwips), forms::twipsToPixels(heightTwips));
    auto *border = new QFrame(window);
    border->setObjectName(QStringLiteral("windowBorder"));
    border->setFrameShape(QFrame::Panel);
    border->setFrameShadow(QFrame::Raised);
    border->setLineWidth(2);
    border->setGeometry(window->rect());
    border->lower();
    // primaryScreen() is null when no screen is present; the window then keeps its position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

QLabel *addHeadingBand(QWidget *window, const QString &name, const QString &text, int heightTwips)
{
    auto *band = new QLabel(text, window);
    band->setObjectName(name);
    band->setAlignment(Qt::AlignCenter);
    // A label does not paint its Window colour by itself; without this the white text would stand
    // on the parent's background.
    band->setAutoFillBackground(true);
    QPalette p = band->palette();
    p.setColor(QPalette::Window, forms::bgrColor(kBand));
    p.setColor(QPalette::WindowText, Qt::white);
    band->setPalette(p);
    QFont f = band->font();
    f.setPointSize(14);
    f.setBold(true);
    band->setFont(f);
    // Inset by the border's 2-pixel line on the left, top and right: a 400-pixel window gets a
    // band 396 wide, from x 2 to 397.
    band->setGeometry(2, 2, window->width() - 4, forms::twipsToPixels(heightTwips));
    return band;
}

QLabel *addLabel(QWidget *window, const char *name, const QString &text, int left, int top, int width)
{
    auto *label = new QLabel(text, window);
    label->setObjectName(QLatin1StringView(name));
    forms::placeTwips(label, left, top, width, 315);
    return label;
}

void setEntryLook(TextBox *box)
{
    QFont f = box->font();
    f.setPointSize(14);
    f.setBold(true);
    box->setFont(f);
    QPalette p = box->palette();
    p.setColor(QPalette::Text, forms::bgrColor(kEntry));
    box->setPalette(p);
}

void setSecretEntry(TextBox *box)
{
    box->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*"; it replaces the mask character the platform style would
    // choose.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // Nothing typed here may leave the box through the clipboard.
    box->setContextMenuPolicy(Qt::NoContextMenu);
}

QIcon lookupIcon()
{
    QPixmap pixmap(20, 20);
    // A new pixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(forms::bgrColor(kBand), 2.5));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QRectF(2.5, 2.5, 10, 10));
    p.setPen(QPen(forms::bgrColor(kBand), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.5, 12.5), QPointF(17.5, 17.5));
    // Painting must be finished before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}

QPushButton *addLookupButton(QWidget *parent, const char *name, const QString &toolTip, int left, int top)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1StringView(name));
    button->setIcon(lookupIcon());
    button->setToolTip(toolTip);
    forms::placeTwips(button, left, top, 480, 435);
    return button;
}

SignInBoxes addSignInBoxes(QWidget *window, const QString &prompt, const QString &userIdCaption, int top, int width)
{
    // Twips: the boxes are 465 high and 555 apart, which leaves 90 between them. The prompt starts
    // 435 above `top` and ends level with the boxes: for width 3000, 240 + 4620 = 1860 + 3000.
    constexpr int kLeft = 1860, kGap = 555;
    SignInBoxes b;
    b.lblPrompt = addLabel(window, "lblPrompt", prompt, 240, top - 435, kLeft - 240 + width);
    b.lblUserID = addLabel(window, "lblUserID", userIdCaption, 240, top + 90, 1560);
    b.lblAccessCode = addLabel(window, "lblAccessCode", QStringLiteral("User Password"), 240, top + kGap + 90, 1560);
    b.txtUserID = new TextBox(QStringLiteral("txtUserID"), window);
    forms::placeTwips(b.txtUserID, kLeft, top, width, 465);
    b.txtUserID->setAdvancesOnEnter(true);
    setEntryLook(b.txtUserID);
    b.txtAccessCode = new TextBox(QStringLiteral("txtAccessCode"), window);
    forms::placeTwips(b.txtAccessCode, kLeft, top + kGap, width, 465);
    setEntryLook(b.txtAccessCode);
    setSecretEntry(b.txtAccessCode);
    QWidget::setTabOrder(b.txtUserID, b.txtAccessCode);
    return b;
}

} // namespace signinlook
