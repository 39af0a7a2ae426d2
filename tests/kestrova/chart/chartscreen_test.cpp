// The chart on the demo data as a nurse's screen shows it: at 1440 x 900 its
// lists, grids and text areas take the room and every exam name, column and
// caption shows whole; at its design size everything keeps its design place;
// at neither size do two controls overlap or leave the window. Closing the
// chart gives the patient list back maximised and active.
#include "kestrova/chart/clinicalsummarypage.h"
#include "kestrova/chart/frmfinal.h"
#include "kestrova/orders/cataloguelist.h"
#include "kestrova/orders/ordergrid.h"
#include "kestrova/shell/frmsearch.h"
#include "kestrova/shell/mdidrmenu.h"
#include "kestrova/common/testworkstation.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/twips.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"
#include "kestrova/orders/demochart.h"
#include "kestrova/wiring.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// The workstation's main window on the demo data, sized as a screen,
// with the patient list open as at start-up.
struct Desk
{
    explicit Desk(const QSize &screen)
    {
        wireSubsystems(t.ws());
        main = std::make_unique<mdiDRMenu>(t.ws(), StartupEnvironment{});
        main->resize(screen);
        testui::showActive(*main);
        main->mnuOpen_Click();
    }
    ~Desk()
    {
        t.ws().Unload_AllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmFinal &chart()
    {
        frmFinal *chart = openDemoInPatient(t, QStringLiteral("1 = 1"));
        if (!chart)
            throw std::runtime_error("the demo has no in-patient");
        QApplication::processEvents();
        return *chart;
    }

    ScriptedDialogs dialogs;
    TestWorkstation t;
    std::unique_ptr<mdiDRMenu> main;
};

// What a nurse reads or works, as opposed to the frames and pages holding them.
bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w)
           || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractScrollArea *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QProgressBar *>(w) || qobject_cast<const QCalendarWidget *>(w);
}

void collectControls(QWidget *parent, QList<QWidget *> &out)
{
    const auto children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (!child->isVisible())
            continue;
        if (isControl(child))
            out << child;
        else
            collectControls(child, out);
    }
}

QRect placeIn(const QWidget *control, const QWidget *window)
{
    return QRect(control->mapTo(window, QPoint()), control->size());
}

QString nameOf(const QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty()) {
        if (auto *label = qobject_cast<const QLabel *>(w))
            name = QStringLiteral("label \"%1\"").arg(label->text());
        else if (auto *button = qobject_cast<const QAbstractButton *>(w))
            name = QStringLiteral("button \"%1\"").arg(button->text());
        else
            name = QString::fromLatin1(w->metaObject()->className());
    }
    return name;
}

// Two controls that share more than a border line, and controls that lie
// partly outside the page.
QStringList layoutFaults(QWidget &page)
{
    QList<QWidget *> controls;
    collectControls(&page, controls);
    QStringList faults;
    const QRect inside = page.rect();
    for (int i = 0; i < controls.size(); ++i) {
        const QRect a = placeIn(controls[i], &page);
        if (!inside.contains(a))
            faults << QStringLiteral("%1 leaves the page").arg(nameOf(controls[i]));
        for (int j = i + 1; j < controls.size(); ++j) {
            const QRect shared = a.intersected(placeIn(controls[j], &page));
            if (shared.width() > 1 && shared.height() > 1)
                faults << QStringLiteral("%1 overlaps %2").arg(nameOf(controls[i]), nameOf(controls[j]));
        }
    }
    return faults;
}

// Captions and button texts cut by their control.
QStringList cutTexts(QWidget &page)
{
    QList<QWidget *> controls;
    collectControls(&page, controls);
    QStringList faults;
    for (QWidget *w : controls) {
        if (auto *label = qobject_cast<QLabel *>(w)) {
            const QString text = label->text();
            if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text) || !label->pixmap().isNull())
                continue;
            if (label->fontMetrics().horizontalAdvance(text) + label->indent() > label->contentsRect().width() + 1)
                faults << QStringLiteral("label \"%1\" is cut").arg(text);
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            QString text = button->text();
            text.remove(u'&');
            if (!text.isEmpty() && button->fontMetrics().horizontalAdvance(text) + 4 > button->width())
                faults << QStringLiteral("button \"%1\" is cut").arg(text);
        }
    }
    return faults;
}

// The widest visible columns of a grid, in pixels, beside its viewport.
int columnsWidth(const FlexGrid &grid)
{
    int width = 0;
    for (int c = 0; c < grid.cols(); ++c)
        width += forms::twipsToPixels(grid.colWidth(c));
    return width;
}

// Every exam name shows whole in its list: long ones wrap, none runs past
// the list's edge.
void expectWholeNames(frmFinal &chart)
{
    for (const char *name : {"lstListLaboratory", "lstListXray", "lstListUltra", "lstListOthers"}) {
        auto &list = testui::control<CatalogueList>(&chart, QString::fromLatin1(name));
        ASSERT_GT(list.count(), 0) << name;
        const int room = list.viewport()->width();
        const int indicator = list.style()->pixelMetric(QStyle::PM_IndicatorWidth);
        for (int line = 0; line < list.count(); ++line) {
            const QRect place = list.visualRect(list.model()->index(line, 0));
            static const QRegularExpression hiddenPart(QStringLiteral("\\s{2,}.*$"));
            const QString shown = list.text(line).trimmed().remove(hiddenPart);
            EXPECT_LE(place.right(), room) << name << ": " << qPrintable(shown);
            // The name's lines, wrapped where the tick box leaves room, fit the line's height.
            const QRect wrapped = list.fontMetrics().boundingRect(QRect(0, 0, place.width() - indicator - 12, 10000),
                                                                  Qt::TextWordWrap, shown);
            EXPECT_LE(wrapped.height(), place.height()) << name << ": " << qPrintable(shown) << " is cut";
        }
    }
}

void showTab(frmFinal &chart, int tab)
{
    chart.tabSSTab1->setCurrentIndex(tab);
    QApplication::processEvents();
}

constexpr int kTabs = 8;

} // namespace

TEST(ChartScreen, AtFourteenFortyByNineHundredTheListsShowEveryNameAndColumn)
{
    Desk desk(QSize(1440, 900));
    frmFinal &chart = desk.chart();
    for (int tab = 0; tab < kTabs; ++tab) {
        showTab(chart, tab);
        QWidget &page = *chart.tabSSTab1->currentWidget();
        testui::saveScreenshot(*desk.main, QStringLiteral("chart-1440x900-tab%1").arg(tab));
        EXPECT_EQ(layoutFaults(chart), QStringList()) << "tab " << tab;
        EXPECT_EQ(cutTexts(page), QStringList()) << "tab " << tab;
    }
    desk.dialogs.verifyAllShown();

    showTab(chart, frmFinal::kSendRequests);
    expectWholeNames(chart);
    const FlexGrid &orders = *chart.mshflexOrders;
    const int priceRight = forms::twipsToPixels(orders.colPos(ordergrid::AMOUNT) + orders.colWidth(ordergrid::AMOUNT));
    EXPECT_LE(priceRight, orders.viewport()->width()) << "the order grid shows the price without scrolling";

    showTab(chart, frmFinal::kClinicalSummary);
    const FlexGrid &stays = testui::control<FlexGrid>(&chart, QStringLiteral("mshflexClin"));
    EXPECT_LE(columnsWidth(stays), stays.viewport()->width()) << "the stay list shows its four columns";

    // The room goes to the lists: the window has no empty third.
    showTab(chart, frmFinal::kSendRequests);
    EXPECT_GT(placeIn(chart.mshflexOrders, &chart).right(), chart.width() * 2 / 3);
}

TEST(ChartScreen, AtItsDesignSizeEveryControlKeepsItsDesignPlace)
{
    Desk desk(QSize(1440, 900));
    frmFinal &chart = desk.chart();
    auto *sub = qobject_cast<QMdiSubWindow *>(chart.parentWidget());
    ASSERT_TRUE(sub);
    // The main window shrunk until the chart has its minimum size: its design.
    const QSize design = chart.minimumSizeHint();
    desk.main->resize(desk.main->size() - (chart.size() - design));
    QApplication::processEvents();
    ASSERT_EQ(chart.size(), design);
    for (int tab = 0; tab < kTabs; ++tab) {
        showTab(chart, tab);
        testui::saveScreenshot(*desk.main, QStringLiteral("chart-design-tab%1").arg(tab));
        EXPECT_EQ(layoutFaults(chart), QStringList()) << "tab " << tab;
        EXPECT_EQ(cutTexts(*chart.tabSSTab1->currentWidget()), QStringList()) << "tab " << tab;
    }
    showTab(chart, frmFinal::kSendRequests);
    expectWholeNames(chart);
    const QRect orders = chart.mshflexOrders->geometry();
    EXPECT_GE(orders.width(), forms::twipsToPixels(4155));
    EXPECT_GE(orders.height(), forms::twipsToPixels(2295));

    // A smaller main window keeps the design: nothing shrinks below it.
    desk.main->resize(desk.main->size() - QSize(200, 100));
    QApplication::processEvents();
    EXPECT_EQ(chart.mshflexOrders->geometry(), orders);
}

TEST(ChartScreen, ClosingTheChartGivesTheListBackMaximisedAndActive)
{
    Desk desk(QSize(1440, 900));
    mdiDRMenu &main = *desk.main;
    frmSearch &list = *desk.t.ws().forms().find<frmSearch>();
    // Another window used after the list, before the chart.
    auto *other = new Form;
    other->setObjectName(QStringLiteral("frmOther"));
    other->resize(400, 300);
    QMdiSubWindow *otherSub = main.showChild(*other);
    main.mdiArea->setActiveSubWindow(otherSub);

    frmFinal &chart = desk.chart();
    ASSERT_EQ(main.mdiArea->activeSubWindow()->widget(), &chart);
    desk.dialogs.expectMessage(QStringLiteral("Do you want to Exit?"), QStringLiteral("Message"),
                               Dialogs::Icon::Question, Dialogs::Answer::Yes);
    testui::click(*chart.cmdExit);
    desk.dialogs.verifyAllShown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();

    QMdiSubWindow *active = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->widget(), &list);
    EXPECT_TRUE(active->isMaximized());
    EXPECT_EQ(QApplication::focusWidget(), list.mshflexList);
    for (QMdiSubWindow *sub : main.mdiArea->subWindowList()) {
        EXPECT_GE(sub->widget()->width(), sub->widget()->minimumWidth()) << qPrintable(nameOf(sub->widget()));
        EXPECT_GT(sub->widget()->height(), 100) << qPrintable(nameOf(sub->widget())) << " is no title-bar stub";
    }
    // Restored, each child has its normal size, not a bare title bar.
    otherSub->showNormal();
    EXPECT_GE(other->size().width(), 400);
    EXPECT_GE(other->size().height(), 300);
    testui::saveScreenshot(main, QStringLiteral("list-after-chart-closed"));
}
