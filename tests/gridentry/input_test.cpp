// What typing does: the key filters of each format, maximum lengths, the
// two commit modes with their events, the spinner, the button and totals.
#include "gridentryfixture.h"

#include <QClipboard>
#include <QStringList>

using namespace gridtest;

namespace {

// Types each character separately into the editor on (1, 1) of a fresh
// column of the given format and length, then reads the editor.
struct TypingCase
{
    const char *name;
    GridEntry::WhatFormat format;
    int maxLength;
    const char *initial; // cell text before the editor is placed (selected)
    std::vector<const char *> steps; // each a text to type, or "<End>", "<BS>"
    const char *editorText;
};

void runSteps(Host &host, const std::vector<const char *> &steps)
{
    for (const char *step : steps) {
        const QString s = QString::fromLatin1(step);
        if (s == u"<End>")
            host.key(Qt::Key_End);
        else if (s == u"<BS>")
            host.key(Qt::Key_Backspace);
        else
            host.type(s);
    }
}

} // namespace

TEST(GridEntryInput, KeyFiltersOfEachFormat)
{
    using F = GridEntry::WhatFormat;
    const TypingCase cases[] = {
        {"alphanumeric takes anything", F::Alpha_Numeric_Format, 0, "", {"aB1.-x"}, "aB1.-x"},
        {"all capitals", F::Alpha_Numeric_AllCaps_Format, 0, "", {"abc1"}, "ABC1"},
        {"all capitals at the maximum length", F::Alpha_Numeric_AllCaps_Format, 2, "xy", {"a"}, "A"},
        {"integer takes digits only", F::Integer_Format, 0, "", {"1a2.3-"}, "123"},
        {"integer backspace", F::Integer_Format, 0, "", {"123", "<BS>"}, "12"},
        {"integer stops at its length", F::Integer_Format, 3, "", {"12345"}, "123"},
        {"integer at its length refuses a letter over the selection", F::Integer_Format, 3, "123", {"a"}, "123"},
        {"integer at its length takes a digit over the selection", F::Integer_Format, 3, "123", {"7"}, "7"},
        {"currency two decimals", F::Currency_Format, 0, "", {"12.50"}, "12.50"},
        {"currency third decimal refused", F::Currency_Format, 0, "", {"12.507"}, "12.50"},
        {"currency second point refused", F::Currency_Format, 0, "", {"1.2.3"}, "1.23"},
        {"currency letter refused", F::Currency_Format, 0, "", {"1x2"}, "12"},
        {"currency point over a selected point", F::Currency_Format, 0, "3.25", {"."}, "."},
        {"currency new point after backspacing one", F::Currency_Format, 0, "", {"12.", "<BS>", ".5"}, "12.5"},
        {"currency at its length refuses a letter", F::Currency_Format, 4, "1.25", {"q"}, "1.25"},
        {"currency digits before the decimals", F::Currency_Format, 0, "4.50", {"<End>"}, "4.50"},
    };
    for (const TypingCase &c : cases) {
        Host host;
        host.grid->colFormat(1, c.format);
        host.grid->colMaxLength(1, c.maxLength);
        host.grid->setTextMatrix(1, 1, QString::fromLatin1(c.initial));
        host.grid->setUpdateGrid(GridEntry::Update_Verify); // keep the cell as it was
        host.goTo(1, 1);
        runSteps(host, c.steps);
        EXPECT_EQ(host.editor()->text(), QString::fromLatin1(c.editorText)) << c.name;
    }
}

TEST(GridEntryInput, CurrencyDigitsCanStillBeInsertedBeforeThePoint)
{
    Host host;
    host.grid->colFormat(1, GridEntry::Currency_Format);
    host.goTo(1, 1);
    host.type(QStringLiteral("4.50"));
    host.key(Qt::Key_Home);
    host.type(QStringLiteral("1"));
    EXPECT_EQ(host.editor()->text(), QStringLiteral("14.50"));
}

TEST(GridEntryInput, ImmediateModeWritesEveryChangeAndFormatsCurrency)
{
    Host host;
    host.grid->colFormat(2, GridEntry::Currency_Format);
    host.grid->setTextMatrix(1, 2, QStringLiteral("5"));
    host.goTo(1, 2);
    EXPECT_EQ(host.grid->textMatrix(1, 2), QStringLiteral("5.00")); // placement rewrites it
    host.type(QStringLiteral("12.5"));
    EXPECT_EQ(host.editor()->text(), QStringLiteral("12.5"));
    EXPECT_EQ(host.grid->textMatrix(1, 2), QStringLiteral("12.50"));
    host.goTo(1, 1);
    host.type(QStringLiteral("abc"));
    EXPECT_EQ(host.grid->textMatrix(1, 1), QStringLiteral("abc"));
}

TEST(GridEntryInput, EnterCommitsInBothModesAndMovesRight)
{
    for (auto mode : {GridEntry::Update_Immediately, GridEntry::Update_Verify}) {
        Host host;
        host.grid->setUpdateGrid(mode);
        host.grid->colFormat(2, GridEntry::Currency_Format);
        host.goTo(1, 2);
        host.type(QStringLiteral("7"));
        host.key(Qt::Key_Return);
        EXPECT_EQ(host.grid->textMatrix(1, 2), QStringLiteral("7.00")) << mode;
        EXPECT_EQ(host.grid->col(), 3) << mode;
    }
}

TEST(GridEntryInput, EventsReachTheHostFirstAndInOrder)
{
    struct Case
    {
        GridEntry::enumUpdate mode;
        Qt::Key key;
        QStringList expected;
    };
    const Case cases[] = {
        // A typed digit: key down, key press, then the change (and, when
        // immediate, the cell already holds it at txtChange's return).
        {GridEntry::Update_Immediately, Qt::Key_7, {"txtKeyDown 55", "txtKeyPress 55", "txtChange cell=[]"}},
        {GridEntry::Update_Verify, Qt::Key_7, {"txtKeyDown 55", "txtKeyPress 55", "txtChange cell=[]"}},
        // Enter: commit, leave the cell, enter the next one.
        {GridEntry::Update_Verify, Qt::Key_Return,
         {"txtKeyDown 13", "txtKeyPress 13", "txtValidate", "leaveCell", "enterCell", "rowColChange", "selChange"}},
        // Down: the move is pending until the key is done.
        {GridEntry::Update_Immediately, Qt::Key_Down,
         {"txtKeyDown 40", "txtValidate", "leaveCell", "enterCell", "rowColChange", "selChange"}},
    };
    for (const Case &c : cases) {
        Host host;
        host.grid->setUpdateGrid(c.mode);
        host.goTo(1, 1);
        QStringList seen;
        QObject::connect(host.grid, &GridEntry::txtKeyDown, [&](int &code, int &) { seen << QStringLiteral("txtKeyDown %1").arg(code); });
        QObject::connect(host.grid, &GridEntry::txtKeyPress, [&](int &ascii) { seen << QStringLiteral("txtKeyPress %1").arg(ascii); });
        QObject::connect(host.grid, &GridEntry::txtChange, [&] {
            seen << QStringLiteral("txtChange cell=[%1]").arg(host.grid->textMatrix(1, 1));
        });
        QObject::connect(host.grid, &GridEntry::txtValidate, [&](bool &) { seen << QStringLiteral("txtValidate"); });
        QObject::connect(host.grid, &GridEntry::leaveCell, [&] { seen << QStringLiteral("leaveCell"); });
        QObject::connect(host.grid, &GridEntry::enterCell, [&] { seen << QStringLiteral("enterCell"); });
        QObject::connect(host.grid, &GridEntry::rowColChange, [&] { seen << QStringLiteral("rowColChange"); });
        QObject::connect(host.grid, &GridEntry::selChange, [&] { seen << QStringLiteral("selChange"); });
        host.key(c.key);
        EXPECT_EQ(seen, c.expected) << int(c.key) << " mode " << c.mode;
    }
}

TEST(GridEntryInput, HostCanChangeOrSwallowATypedKey)
{
    Host host;
    QObject::connect(host.grid, &GridEntry::txtKeyPress, [](int &ascii) {
        if (ascii == 'x')
            ascii = 0;
        else if (ascii == 'y')
            ascii = 'Z';
    });
    host.goTo(1, 1);
    host.type(QStringLiteral("axyb"));
    EXPECT_EQ(host.editor()->text(), QStringLiteral("aZb"));
}

TEST(GridEntryInput, SpinnerStepsTheLeadingNumber)
{
    struct Case
    {
        const char *initial;
        bool up;
        const char *result;
    };
    const Case cases[] = {{"", false, "-1"}, {"", true, "1"}, {"2.5", false, "1.5"}, {"2.5", true, "3.5"}, {"12abc", true, "13"}};
    for (const Case &c : cases) {
        Host host;
        host.grid->colControl(1, GridEntry::UpDown_Control);
        host.grid->setTextMatrix(1, 1, QString::fromLatin1(c.initial));
        host.goTo(1, 1);
        int ups = 0, downs = 0;
        QObject::connect(host.grid, &GridEntry::upClick, [&] { ++ups; });
        QObject::connect(host.grid, &GridEntry::downClick, [&] { ++downs; });
        auto *arrow = host.upDown()->findChild<QWidget *>(QString::fromLatin1(c.up ? "up" : "down"));
        QTest::mouseClick(arrow, Qt::LeftButton);
        EXPECT_EQ(host.editor()->text(), QString::fromLatin1(c.result)) << c.initial << c.up;
        EXPECT_EQ(host.grid->textMatrix(1, 1), QString::fromLatin1(c.result)) << c.initial << c.up;
        EXPECT_EQ(ups, c.up ? 1 : 0);
        EXPECT_EQ(downs, c.up ? 0 : 1);
        EXPECT_TRUE(host.editor()->hasFocus());
    }
}

TEST(GridEntryInput, ButtonRaisesItsEventAndTheHostFillsTheText)
{
    Host host;
    host.grid->colControl(2, GridEntry::Button_Control);
    host.goTo(1, 2);
    QObject::connect(host.grid, &GridEntry::cmdButtonClick, [&] { host.grid->setText(QStringLiteral("LOOKED UP")); });
    QTest::mouseClick(host.button(), Qt::LeftButton);
    EXPECT_EQ(host.grid->textMatrix(1, 2), QStringLiteral("LOOKED UP"));
    EXPECT_TRUE(host.editor()->hasFocus());
}

TEST(GridEntryInput, PasteCannotBringLettersIntoNumberColumns)
{
    Host host;
    host.grid->colFormat(1, GridEntry::Integer_Format);
    QApplication::clipboard()->setText(QStringLiteral("12ab"));
    host.goTo(1, 1);
    host.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.editor()->text(), QString());
    host.goTo(1, 2);
    host.grid->colMaxLength(2, 3);
    host.grid->putTextBox();
    host.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.editor()->text(), QStringLiteral("12a"));
}

TEST(GridEntryInput, DecimalHelpers)
{
    GridEntry grid;
    const std::pair<const char *, int> after[] = {{"", -1}, {"123", -1}, {"12.", 0}, {"12.5", 1}, {"3.456", 3}, {"  4.50  ", 2}};
    for (auto [text, expected] : after)
        EXPECT_EQ(grid.posAfterDecimal(QString::fromLatin1(text)), expected) << text;
    EXPECT_TRUE(grid.pressedDecimal(QStringLiteral(" 1.")));
    EXPECT_FALSE(grid.pressedDecimal(QStringLiteral("12")));
    EXPECT_EQ(grid.colorEnum(GridEntry::ToolTip), 0x80000018u);
}

TEST(GridEntryInput, ColumnTotals)
{
    GridEntry grid;
    grid.setCols(5);
    grid.setRows(7);
    const char *cells[] = {"1.50", "2", "", "abc", "0.25"};
    for (int r = 1; r <= 5; ++r)
        grid.setTextMatrix(r, 3, QString::fromLatin1(cells[r - 1]));
    grid.setTextMatrix(6, 3, QStringLiteral("99"));

    EXPECT_EQ(grid.columnTotal(3), 0.0); // no numeric format
    grid.colFormat(3, GridEntry::Currency_Format);
    EXPECT_DOUBLE_EQ(grid.columnTotal(3, 6, 3), 3.75);
    EXPECT_EQ(grid.textMatrix(6, 3), QStringLiteral("3.75"));
    EXPECT_DOUBLE_EQ(grid.columnTotal(3), 3.75 + 3.75); // every non-fixed row, nothing written
    EXPECT_EQ(grid.textMatrix(6, 3), QStringLiteral("3.75"));

    grid.setCol(2); // the total goes to the current column when none is given
    grid.colFormat(3, GridEntry::Integer_Format);
    EXPECT_DOUBLE_EQ(grid.columnTotal(3, 6), 3.75);
    EXPECT_EQ(grid.textMatrix(6, 2), QStringLiteral("3.75"));
    grid.setTextMatrix(1, 3, QStringLiteral("0.1"));
    grid.setTextMatrix(2, 3, QStringLiteral("0.2"));
    grid.columnTotal(3, 6, 4);
    EXPECT_EQ(grid.textMatrix(6, 4), QStringLiteral("0.55"));
}

TEST(GridEntryInput, CellsReadAnExponentAfterEOnly)
{
    GridEntry grid;
    grid.setCols(3);
    grid.setRows(4);
    grid.colFormat(1, GridEntry::Integer_Format);
    grid.setTextMatrix(1, 1, QStringLiteral("1D3"));
    grid.setTextMatrix(2, 1, QStringLiteral("2E1"));
    EXPECT_DOUBLE_EQ(grid.columnTotal(1), 21.0);

    // A currency cell takes "2E1" as a number and "1D3" as text.
    Host host;
    host.grid->colFormat(1, GridEntry::Currency_Format);
    host.goTo(1, 1);
    host.grid->setText(QStringLiteral("2E1"));
    EXPECT_EQ(host.grid->textMatrix(1, 1), QStringLiteral("20.00"));
    host.grid->setText(QStringLiteral("1D3"));
    EXPECT_EQ(host.grid->textMatrix(1, 1), QStringLiteral("1D3"));
}

TEST(GridEntryInput, TotalsFollowEditsTypedIntoTheGrid)
{
    Host host(5, 3);
    host.grid->colFormat(2, GridEntry::Currency_Format);
    // Leaving a cell: the cell already holds what was typed.
    QObject::connect(host.grid, &GridEntry::leaveCell, [&] { host.grid->columnTotal(2, 4, 2); });
    host.goTo(1, 2);
    host.type(QStringLiteral("10.5"));
    host.key(Qt::Key_Down);
    EXPECT_EQ(host.grid->textMatrix(4, 2), QStringLiteral("10.50"));
    host.type(QStringLiteral("2.25"));
    host.key(Qt::Key_Down);
    EXPECT_EQ(host.grid->textMatrix(4, 2), QStringLiteral("12.75"));
}
