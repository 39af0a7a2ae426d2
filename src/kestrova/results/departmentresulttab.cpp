/*
 * Builds the controls the department tabs have in common, so that a tab only says which index,
 * text and place each one gets. Captions, boxes and headings are made as children of the tab,
 * entered in the caller's control array under the given index and then placed in twips. The
 * reading layout is put together from three calls, whose anchors have to agree for the headings to
 * stay above their columns.
 */
#include "departmentresulttab.h"

#include "reported.h"

#include "platform/forms/anchors.h"
#include "platform/forms/colors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textarea.h"
#include "platform/forms/twips.h"

#include <QGroupBox>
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
    // A label paints no background of its own by default; without this the window colour set below
    // would not show.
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

void DepartmentResultTab::addReadingHeadings(ControlArray<Label> &lblHead, int interpretation, int list)
{
    addHeading(lblHead, interpretation, QStringLiteral("Interpretation"), 14.25, QRect(120, 930, 5100, 375));
    // The heading moves right by the same share as the list's left edge, 5460 for both, and so
    // stays above it.
    forms::anchor(addHeading(lblHead, list, QStringLiteral("List of Examinations"), 14.25, QRect(5460, 930, 5100, 375)),
                  {kReadingShare, 0, 0, 0});
}

// The caller gets two things: the frame as the result and the text box through the reference,
// which is set before the return.
QGroupBox *DepartmentResultTab::addInterpretationFrame(const QString &frameName, const QString &boxName, TextArea *&box)
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName(frameName);
    forms::placeTwips(frame, 120, 1320, 5100, 3600);
    // The frame takes a third of the width a larger tab adds; the list moves right by that third
    // and takes the rest. With 300 more, the frame grows by 100 and the list by 200.
    forms::anchor(frame, {0, kReadingShare, 0, 1});
    forms::setDesignSize(frame, 5100, 3600);
    box = new TextArea(boxName, frame);
    box->setReadOnly(true);
    box->setFont(arial(9));
    // Leaves 60 twips free at the right (60 + 4980 of 5100) and below (120 + 3420 of 3600).
    forms::placeTwips(box, 60, 120, 4980, 3420);
    forms::anchor(box, forms::kFill);
    return frame;
}

FlexGrid *DepartmentResultTab::addReadingList(const QString &name)
{
    auto *list = new FlexGrid(name, this);
    forms::placeTwips(list, 5460, 1380, 8820, 3540);
    forms::anchor(list, {kReadingShare, 1 - kReadingShare, 0, 1});
    list->setSelectionMode(FlexGrid::SelectionMode::ByRow);
    return list;
}

bool DepartmentResultTab::reported(const char *action, const std::function<void()> &work)
{
    return results::runReported(action, work);
}
