#include "departmentresulttab.h"

#include "reported.h"

#include "platform/forms/anchors.h"
#include "platform/forms/colors.h"
#include "platform/forms/twips.h"

#include <QLabel>

DepartmentResultTab::DepartmentResultTab(Workstation &ws, ResultsHost &chart, QWidget *parent)
    : QWidget(parent), m_ws(ws), m_chart(chart)
{
    forms::setDesignSize(this, kDesignWidth, kDesignHeight);
}

QFont DepartmentResultTab::arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

Label *DepartmentResultTab::addCaption(ControlArray<Label> &array, int index, const QString &text, double points,
                                       QRect twips)
{
    auto *caption = array.add(index, new Label(this));
    caption->setText(text);
    caption->setFont(arial(points));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    forms::placeTwips(caption, twips.x(), twips.y(), twips.width(), twips.height());
    return caption;
}

Label *DepartmentResultTab::addDetailBox(ControlArray<Label> &array, int index, double points, QRect twips)
{
    auto *box = array.add(index, new Label(this));
    box->setFont(arial(points));
    box->setFrameShape(QFrame::Box);
    box->setIndent(3);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, forms::bgrColor(quint32(forms::SystemColor::Window)));
    box->setPalette(palette);
    forms::placeTwips(box, twips.x(), twips.y(), twips.width(), twips.height());
    return box;
}

Label *DepartmentResultTab::addHeading(ControlArray<Label> &array, int index, const QString &text, double points,
                                       QRect twips)
{
    auto *heading = array.add(index, new Label(this));
    heading->setText(text);
    styleHeading(heading, points);
    forms::placeTwips(heading, twips.x(), twips.y(), twips.width(), twips.height());
    return heading;
}

void DepartmentResultTab::styleHeading(QLabel *heading, double points)
{
    heading->setFont(arial(points, true));
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, forms::bgrColor(quint32(forms::SystemColor::Highlight)));
    heading->setPalette(palette);
}

bool DepartmentResultTab::reported(const char *action, const std::function<void()> &work)
{
    return results::runReported(action, work);
}

PendingResultTab::PendingResultTab(Workstation &ws, ResultsHost &chart, const QString &what, QWidget *parent)
    : DepartmentResultTab(ws, chart, parent)
{
    auto *note = new QLabel(what + QStringLiteral(" is not available yet."), this);
    note->setObjectName(QStringLiteral("notAvailableNote"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    note->setFrameShape(QFrame::StyledPanel);
    note->setStyleSheet(QStringLiteral("QLabel { color: #505050; background: #f4f4f4; border: 1px dashed #a0a0a0; }"));
    forms::placeTwips(note, 60, 120, 14220, 4800);
    forms::anchor(note, forms::kFill);
}
