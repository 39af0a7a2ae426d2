/*
 * Measures the controls of a shown window and gathers the layout faults it finds into one
 * assertion result, so a single run lists them together. looksWhole first picks the visible
 * controls that are not inner parts of another, then checks each against its parent's rectangle
 * and its caption's width, and last compares pairs for overlap. The widths depend on the fonts and
 * style in force.
 */
#include "looks.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

namespace testui {

namespace {

// Controls whose own children are their inner parts, not controls.
bool isComposite(const QWidget *w)
{
    // The casts match subclasses too, so the abstract button covers push buttons, check boxes and
    // radio buttons. QTabWidget is left out on purpose of the walk below: the controls on its
    // pages must still be checked.
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QTabBar *>(w)
           || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w);
}

bool insideComposite(const QWidget *w, const QWidget &window)
{
    // Starts at the parent, so a composite control is itself kept while its parts are dropped.
    // Stopping at the window keeps a window that is itself composite from ruling out everything in
    // it.
    for (const QWidget *p = w->parentWidget(); p && p != &window; p = p->parentWidget())
        if (isComposite(p))
            return true;
    return false;
}

// What a nurse types into, picks or presses, and the frames that hold them.
bool isWorked(const QWidget *w)
{
    // Labels are not among these, so a label overlapping another control is no fault.
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QGroupBox *>(w)
           || qobject_cast<const QTabWidget *>(w);
}

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString withoutMnemonic(QString text)
{
    // The doubled ampersand is set aside first, or the removal would take it too: "Sa&ve && Close"
    // becomes "Save & Close".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The width a caption needs beside what it is drawn on, or -1 when the
// control shows no one-line caption.
int captionNeeds(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        // Wrapped or rich text can take several lines, so its width cannot be judged by one
        // advance.
        if (label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            return -1;
        const QString text = label->textFormat() == Qt::PlainText ? label->text() : withoutMnemonic(label->text());
        // An indent of -1 is Qt's default and counts as 0: an advance of 80 with margin 2 needs 80
        // + 4 + 0 = 84 pixels.
        return label->fontMetrics().horizontalAdvance(text) + 2 * label->margin() + qMax(0, label->indent());
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return -1;
        int needs = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text()));
        // These draw an indicator and a gap before the text: with text 60, indicator 13 and gap 6
        // the caption needs 79 pixels.
        if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
            const bool check = qobject_cast<const QCheckBox *>(w);
            const auto indicator = check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth;
            const auto spacing = check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing;
            needs += button->style()->pixelMetric(indicator, nullptr, w)
                     + button->style()->pixelMetric(spacing, nullptr, w);
        }
        return needs;
    }
    return -1;
}

} // namespace

::testing::AssertionResult looksWhole(const QWidget &window)
{
    if (!window.isVisible())
        return ::testing::AssertionFailure() << "the window is not shown";
    QStringList faults;
    const QList<QWidget *> all = window.findChildren<QWidget *>();
    QList<const QWidget *> shown;
    // A child that is a window of its own has its geometry in screen coordinates, so comparing it
    // with its parent's rectangle would mean nothing. Controls on tab pages not in front are
    // invisible and are skipped as well.
    for (const QWidget *w : all)
        if (w->isVisible() && !w->isWindow() && !insideComposite(w, window))
            shown.append(w);

    for (const QWidget *w : shown) {
        const QWidget *parent = w->parentWidget();
        // Both rectangles are in the parent's coordinates.
        if (!parent->rect().contains(w->geometry()))
            faults << QStringLiteral("%1 reaches outside %2").arg(nameOf(w), nameOf(parent));
        const int needs = captionNeeds(w);
        if (needs > w->contentsRect().width())
            faults << QStringLiteral("the caption of %1 is cut (%2 of %3 pixels shown)")
                          .arg(nameOf(w))
                          .arg(w->contentsRect().width())
                          .arg(needs);
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget *a = shown[i];
        if (!isWorked(a))
            continue;
        // Starting after i reports each pair once and never compares a control with itself.
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QWidget *b = shown[j];
            // Only siblings share a coordinate system, and this also keeps a frame from being
            // compared with its contents. Controls that merely touch pass: one at x 0 of width 10
            // ends at pixel 9, and its neighbour may start at 10.
            if (b->parentWidget() == a->parentWidget() && isWorked(b) && a->geometry().intersects(b->geometry()))
                faults << QStringLiteral("%1 and %2 cover each other").arg(nameOf(a), nameOf(b));
        }
    }
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << nameOf(&window).toStdString() << ": "
                                         << faults.join(QStringLiteral("; ")).toStdString();
}

} // namespace testui
