// The editor follows what is on screen: a scroll that keeps its cell in
// view takes the editor along, one that takes the cell out of view hides
// it (its text kept or dropped by the commit mode) until the cell is back,
// and no key typed meanwhile reaches a cell the user cannot see. Placing
// the editor brings its cell into view.
#include "gridentryfixture.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <functional>

using namespace gridtest;

namespace {

constexpr int kRows = 10000;

// Every text of the grid, to show that nothing was written.
QStringList allTexts(GridEntry *grid)
{
    QStringList texts;
    for (int r = 0; r < grid->rows(); ++r)
        for (int c = 0; c < grid->cols(); ++c)
            texts << grid->textMatrix(r, c);
    return texts;
}

// The cell shows whole inside the grid's view (the control's coordinates).
bool inView(Host &host, int row, int col)
{
    const QRect view = host.inner()->viewport()->geometry();
    const QRect cell(QPoint(px(host.grid->colPos(col)), px(host.grid->rowPos(row))),
                     QPoint(px(host.grid->colPos(col) + host.grid->colWidth(col)) - 1,
                            px(host.grid->rowPos(row) + host.grid->rowHeight(row)) - 1));
    return view.contains(cell);
}

bool currentInView(Host &host)
{
    return inView(host, host.grid->row(), host.grid->col());
}

// The editor lies over the current cell, and that cell shows.
void expectEditorOnItsCell(Host &host, const char *when)
{
    ASSERT_TRUE(host.editorShown()) << when;
    const int row = host.grid->row();
    const int col = host.grid->col();
    EXPECT_TRUE(currentInView(host)) << when;
    EXPECT_EQ(host.editor()->pos(), QPoint(px(host.grid->colPos(col)), px(host.grid->rowPos(row)))) << when;
    EXPECT_TRUE(host.editor()->hasFocus()) << when;
}

void wheel(Host &host, int notches)
{
    QWidget *viewport = host.inner()->viewport();
    const QPoint at = viewport->rect().center();
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

struct Mode
{
    GridEntry::enumUpdate update;
    const char *name;
};
const Mode kModes[] = {{GridEntry::Update_Immediately, "immediately"}, {GridEntry::Update_Verify, "verify"}};

// A long grid with the editor on row 201 holding typed text.
struct Typed
{
    explicit Typed(GridEntry::enumUpdate update, int cols = 4)
        : host(kRows, cols)
    {
        host.grid->setUpdateGrid(update);
        host.grid->setTextMatrix(201, 1, QStringLiteral("old"));
        host.goTo(201, 1);
        host.type(QStringLiteral("new"));
    }
    // What row 201 holds once the editor has left it.
    QString kept(GridEntry::enumUpdate update) const
    {
        return update == GridEntry::Update_Immediately ? QStringLiteral("new") : QStringLiteral("old");
    }
    Host host;
};

} // namespace

TEST(GridEntryScrolling, TheEditorShowsExactlyWhileItsCellIsInViewUnderTheWheel)
{
    for (const Mode &mode : kModes) {
        SCOPED_TRACE(mode.name);
        Typed t(mode.update);
        Host &host = t.host;
        expectEditorOnItsCell(host, "after typing");

        // Nine notches, three rows each: the cell follows while it shows.
        for (int notch = 0; notch < 9; ++notch) {
            wheel(host, 1);
            EXPECT_EQ(host.editorShown(), currentInView(host)) << "notch " << notch;
            if (host.editorShown())
                expectEditorOnItsCell(host, "following the wheel");
        }
        ASSERT_FALSE(host.editorShown()) << "27 rows took the cell out of view";
        EXPECT_FALSE(host.editor()->hasFocus());
        EXPECT_TRUE(host.inner()->hasFocus());
        EXPECT_EQ(host.grid->textMatrix(201, 1), t.kept(mode.update));
        EXPECT_EQ(host.grid->text(), host.grid->textMatrix(host.grid->row(), host.grid->col()))
            << "the editor holds nothing the cell does not";

        const QStringList before = allTexts(host.grid);
        host.type(QStringLiteral("zz"));
        host.key(Qt::Key_Backspace);
        host.key(Qt::Key_Return);
        EXPECT_EQ(allTexts(host.grid), before) << "no key reached a cell out of view";
        EXPECT_FALSE(host.editorShown());

        // Back up: the editor returns when its cell does, and not before.
        for (int notch = 0; notch < 12 && !host.editorShown(); ++notch) {
            wheel(host, -1);
            EXPECT_EQ(host.editorShown(), currentInView(host)) << "notch back " << notch;
        }
        expectEditorOnItsCell(host, "back in view");
        EXPECT_EQ(host.editor()->text(), host.grid->textMatrix(host.grid->row(), host.grid->col()));
    }
}

TEST(GridEntryScrolling, ScrollBarMovesHideOrCarryTheEditor)
{
    struct Case
    {
        const char *name;
        bool horizontal;
        std::function<void(QScrollBar *)> away;
        std::function<void(QScrollBar *, int start)> back;
        bool hides; // else the editor goes one row on, to where it stood
    };
    const Case cases[] = {
        {"dragged to the end and back", false, [](QScrollBar *bar) { bar->setValue(bar->maximum()); },
         [](QScrollBar *bar, int start) { bar->setValue(start); }, true},
        {"across to the last column and back", true, [](QScrollBar *bar) { bar->setValue(bar->maximum()); },
         [](QScrollBar *bar, int start) { bar->setValue(start); }, true},
        {"a page down and up", false,
         [](QScrollBar *bar) { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); },
         [](QScrollBar *bar, int) { bar->triggerAction(QAbstractSlider::SliderPageStepSub); }, false},
    };
    for (const Mode &mode : kModes) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(mode.name) + ", " + c.name);
            Typed t(mode.update, 40);
            Host &host = t.host;
            QScrollBar *bar = c.horizontal ? host.inner()->horizontalScrollBar() : host.inner()->verticalScrollBar();
            const int start = bar->value();

            c.away(bar);
            EXPECT_EQ(host.grid->textMatrix(201, 1), t.kept(mode.update));
            if (c.hides) {
                ASSERT_FALSE(host.editorShown());
                EXPECT_EQ(host.grid->row(), 201) << "the cell stays where the editor left it";
                EXPECT_EQ(host.grid->col(), 1);
                const QStringList before = allTexts(host.grid);
                host.type(QStringLiteral("x"));
                EXPECT_EQ(allTexts(host.grid), before) << "no key reached a cell out of view";
            } else {
                EXPECT_EQ(host.grid->row(), 202);
                expectEditorOnItsCell(host, "a page on");
            }

            c.back(bar, start);
            expectEditorOnItsCell(host, "back in view");
            EXPECT_EQ(host.grid->row(), 201);
            EXPECT_EQ(host.editor()->text(), t.kept(mode.update));
        }
    }
}

TEST(GridEntryScrolling, OneRowOfTheScrollBarsArrowCarriesTheEditorAlong)
{
    for (const Mode &mode : kModes) {
        SCOPED_TRACE(mode.name);
        Typed t(mode.update);
        Host &host = t.host;
        const QPoint stood = host.editor()->pos();
        host.inner()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // The next row now stands where the editor was: the editor stays.
        EXPECT_EQ(host.grid->row(), 202);
        expectEditorOnItsCell(host, "one row on");
        EXPECT_EQ(host.editor()->pos(), stood);
        EXPECT_EQ(host.grid->textMatrix(201, 1), t.kept(mode.update));
        EXPECT_EQ(host.editor()->text(), QString()) << "the editor holds row 202's text";
    }
}

TEST(GridEntryScrolling, ArrowKeysPastTheViewScrollAndTheEditorFollows)
{
    for (const Mode &mode : kModes) {
        SCOPED_TRACE(mode.name);
        Typed t(mode.update);
        Host &host = t.host;
        // Row 201 is the last row shown: Down scrolls one row.
        for (int i = 0; i < 3; ++i) {
            host.key(Qt::Key_Down);
            expectEditorOnItsCell(host, "after Down");
        }
        EXPECT_EQ(host.grid->row(), 204);
        EXPECT_EQ(host.grid->textMatrix(201, 1), t.kept(mode.update));
        // Page Down in the editor leaves and returns to the same cell.
        host.key(Qt::Key_PageDown);
        EXPECT_EQ(host.grid->row(), 204);
        expectEditorOnItsCell(host, "after Page Down");
    }
}

TEST(GridEntryScrolling, RefusedValidationKeepsTheEditorAndItsCellInView)
{
    Typed t(GridEntry::Update_Verify);
    Host &host = t.host;
    QObject::connect(host.grid, &GridEntry::txtValidate, [&](bool &cancel) { cancel = true; });
    QScrollBar *bar = host.inner()->verticalScrollBar();
    const int start = bar->value();
    bar->setValue(bar->maximum());
    EXPECT_EQ(bar->value(), start) << "the view went back under the editor";
    expectEditorOnItsCell(host, "validation refused");
    EXPECT_EQ(host.grid->row(), 201);
    EXPECT_EQ(host.editor()->text(), QStringLiteral("new")) << "the text typed stays in the editor";
}

TEST(GridEntryScrolling, PlacingTheEditorBringsItsCellIntoView)
{
    struct Case
    {
        const char *name;
        std::function<void(Host &)> place;
        int row, col;
    };
    const Case cases[] = {
        {"Row put and PutTextBox", [](Host &h) { h.grid->setRow(80); h.grid->putTextBox(); }, 80, 1},
        {"Row put alone enters the cell", [](Host &h) { h.grid->setRow(95); }, 95, 1},
        {"Col put far right", [](Host &h) { h.grid->setCol(38); }, 1, 38},
        {"both, then back to the top", [](Host &h) { h.grid->setRow(99); h.grid->setCol(39); h.grid->setRow(1); },
         1, 39},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Host host(100, 40);
        host.goTo(1, 1);
        c.place(host);
        EXPECT_EQ(host.grid->row(), c.row);
        EXPECT_EQ(host.grid->col(), c.col);
        expectEditorOnItsCell(host, c.name);
        host.type(QStringLiteral("7"));
        EXPECT_EQ(host.grid->textMatrix(c.row, c.col), QStringLiteral("7"));
    }
}
