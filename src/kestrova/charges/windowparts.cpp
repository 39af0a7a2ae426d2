#include "windowparts.h"

#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"

#include <QGroupBox>
#include <QLabel>

namespace charges {

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption, int left, int top, int width, int height)
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    forms::placeTwips(f, left, top, width, height);
    return f;
}

QLabel *label(QWidget *parent, const QString &text, int left, int top, int width, int height)
{
    auto *l = new QLabel(text, parent);
    forms::placeTwips(l, left, top, width, height);
    return l;
}

QLabel *band(QWidget *parent, const char *name, const QString &text, const QColor &background, int left, int top,
             int width, int height, qreal pointSize)
{
    auto *l = label(parent, text, left, top, width, height);
    l->setObjectName(QString::fromLatin1(name));
    l->setAutoFillBackground(true);
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(palette);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    l->setFont(font);
    l->setIndent(8);
    return l;
}

TextBox *headerBox(QWidget *parent, const char *name, const QString &caption, int left, int top, int captionWidth,
                   int width)
{
    label(parent, caption, left, top + 30, captionWidth);
    auto *box = new TextBox(QString::fromLatin1(name), parent);
    box->setReadOnly(true);
    forms::placeTwips(box, left + captionWidth, top, width, 300);
    return box;
}

} // namespace charges
