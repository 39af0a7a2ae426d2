// Saving and loading GridEntry's properties through a bag: every key comes
// back, defaults stay out of the bag, a bad key stops the load there.
#include "gridentryfixture.h"

#include <moravel/propertybag.h>

#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>

using namespace gridtest;
using Moravel::JsonPropertyBag;

namespace {

// Runs GridEntry's writeProperties and readProperties against an in-memory JsonPropertyBag, mostly
// as save, load and save again, with the two bags compared as JSON text. saved() and loaded()
// serve nearly all of the tests and report a failed call with its error text, so a test whose load
// must fail calls readProperties itself. Tests that look at which keys are written usually start
// from a grid loaded from an empty bag, because a grid that was only constructed also writes keys
// nobody set, such as Font.
JsonPropertyBag saved(const GridEntry &grid)
{
    JsonPropertyBag bag;
    QString error;
    // EXPECT_TRUE rather than ASSERT_TRUE, which returns without a value and so cannot be used in
    // a function that returns a bag. After a failure the caller still gets the bag as it stands.
    EXPECT_TRUE(grid.writeProperties(bag, &error)) << error.toStdString();
    return bag;
}

// A control as the host's form would load it.
std::unique_ptr<GridEntry> loaded(const JsonPropertyBag &bag)
{
    // A QWidget can be neither copied nor moved, so the grid is handed back through a unique_ptr.
    // It has no parent, which leaves that pointer its only owner.
    auto grid = std::make_unique<GridEntry>();
    QString error;
    EXPECT_TRUE(grid->readProperties(bag, &error)) << error.toStdString();
    return grid;
}

// A QPixmap needs a running QGuiApplication, so call this from inside a test and not from a static
// initializer.
QPixmap picture(Qt::GlobalColor colour)
{
    QPixmap p(6, 6);
    // The pixels of a new QPixmap are undefined until filled. The fill gives the saved picture
    // fixed contents.
    p.fill(colour);
    return p;
}

} // namespace

// Fixes the value each of these properties takes when its key is absent. The last check ties the
// reader to the writer: if a default changed on one side only, that key would turn up in the saved
// bag.
TEST(GridEntryPersistence, AnEmptyBagGivesTheDefaults)
{
    auto grid = loaded(JsonPropertyBag());
    EXPECT_EQ(grid->cols(), 2);
    EXPECT_EQ(grid->rows(), 2);
    EXPECT_EQ(grid->fixedRows(), 1);
    EXPECT_EQ(grid->fixedCols(), 1);
    EXPECT_EQ(grid->colWidth(0), 0);
    EXPECT_EQ(grid->rowHeight(0), 0);
    EXPECT_EQ(grid->backColor(), 0x8000000Eu);
    EXPECT_EQ(grid->foreColor(), 0x80000008u);
    EXPECT_EQ(grid->backColorFixed(), 0x8000000Du);
    EXPECT_EQ(grid->backColorSel(), 0x80000018u);
    EXPECT_EQ(grid->foreColorFixed(), 0x8000000Eu);
    EXPECT_EQ(grid->foreColorSel(), 0x80000012u);
    EXPECT_EQ(grid->gridColor(), 0xC0C0C0u);
    // Whole numbers of this size are exact in a float, so plain equality is enough here. The
    // fractions used further down, 1000.5 and 2000.25, are exact in binary too.
    EXPECT_EQ(grid->scaleWidth(), 5655.0f);
    EXPECT_EQ(grid->scaleHeight(), 3915.0f);
    EXPECT_TRUE(grid->wordWrap());
    EXPECT_EQ(grid->scrollBars(), GridEntry::ScrollBoth);
    EXPECT_EQ(grid->textMatrix(grid->row(), grid->col()), QString());
    EXPECT_EQ(grid->text(), QString());
    // Nothing differs from a default, so nothing is written back.
    EXPECT_TRUE(saved(*grid).keys().isEmpty());
}

// Changes one property at a time, saves, loads the result into a second grid and saves that. A
// value lost or altered on the way makes the second bag differ from the first, so no getter is
// needed for each property.
TEST(GridEntryPersistence, EachKeyRoundTrips)
{
    using G = GridEntry;
    // One property to try. The setter has to leave a value other than the default, or the key
    // stays out of the bag and the contains() check fails.
    struct Case
    {
        const char *key;
        std::function<void(G &)> set;
    };
    // Keys ending in 0 use index 0, the only index that is kept. TextMatrix0 is the exception: it
    // stands for the current cell, so its setter asks for row() and col(). The mask on
    // BackColorBkg clears the top byte, turning 0x80808080 into 0x00808080.
    const Case cases[] = {
        {"BackColor", [](G &g) { g.setBackColor(0x00FF8040); }},
        {"ForeColor", [](G &g) { g.setForeColor(0x80000012); }},
        {"Enabled", [](G &g) { g.setGridEnabled(false); }},
        {"Font", [](G &g) { g.setGridFont(QFont(QStringLiteral("DejaVu Serif"), 13, QFont::Bold)); }},
        {"BorderStyle", [](G &g) { g.setBorderStyle(G::BorderNone); }},
        {"AllowBigSelection", [](G &g) { g.setAllowBigSelection(false); }},
        {"AllowUserResizing", [](G &g) { g.setAllowUserResizing(G::ResizeRows); }},
        {"BackColorBkg", [](G &g) { g.setBackColorBkg(0x80808080 & 0x00FFFFFF); }},
        {"BackColorFixed", [](G &g) { g.setBackColorFixed(0xC0C0C0); }},
        {"BackColorSel", [](G &g) { g.setBackColorSel(0x800000); }},
        {"CausesValidation", [](G &g) { g.setCausesValidation(false); }},
        {"CellPicture", [](G &g) { g.setCellPicture(picture(Qt::red)); }},
        {"ColAlignment0", [](G &g) { g.setColAlignment(0, G::AlignRightBottom); }},
        {"ColData0", [](G &g) { g.setColData(0, 77); }},
        {"Cols", [](G &g) { g.setCols(6); }},
        {"ColWidth0", [](G &g) { g.setColWidth(0, 1234); }},
        {"FixedAlignment0", [](G &g) { g.setFixedAlignment(0, G::AlignCenterTop); }},
        {"FixedCols", [](G &g) { g.setFixedCols(0); }},
        {"FixedRows", [](G &g) { g.setFixedRows(2); }},
        {"FocusRect", [](G &g) { g.setFocusRect(G::FocusNone); }},
        {"ForeColorFixed", [](G &g) { g.setForeColorFixed(0x80000008); }},
        {"ForeColorSel", [](G &g) { g.setForeColorSel(0xFFFFFF); }},
        {"FormatString", [](G &g) { g.setFormatString(QStringLiteral("|<Item|>Qty")); }},
        {"GridColor", [](G &g) { g.setGridColor(0x808080); }},
        {"GridColorFixed", [](G &g) { g.setGridColorFixed(0x404040); }},
        {"GridLines", [](G &g) { g.setGridLines(G::GridRaised); }},
        {"GridLinesFixed", [](G &g) { g.setGridLinesFixed(G::GridInset); }},
        {"GridLineWidth", [](G &g) { g.setGridLineWidth(2); }},
        {"MergeCells", [](G &g) { g.setMergeCells(G::MergeRestrictRows); }},
        {"MergeCol0", [](G &g) { g.setMergeCol(0, true); }},
        {"MergeRow0", [](G &g) { g.setMergeRow(0, true); }},
        {"MouseIcon", [](G &g) { g.setMouseIcon(picture(Qt::blue)); }},
        {"MousePointer", [](G &g) { g.setMousePointer(G::PointerHourglass); }},
        {"Redraw", [](G &g) { g.setRedraw(false); }},
        {"RowData0", [](G &g) { g.setRowData(0, -5); }},
        {"RowHeight0", [](G &g) { g.setRowHeight(0, 480); }},
        {"RowHeightMin", [](G &g) { g.setRowHeightMin(300); }},
        {"Rows", [](G &g) { g.setRows(9); }},
        {"ScaleHeight", [](G &g) { g.setScaleHeight(1000.5f); }},
        {"ScaleWidth", [](G &g) { g.setScaleWidth(2000.25f); }},
        {"ScrollBars", [](G &g) { g.setScrollBars(G::ScrollVertical); }},
        {"ScrollTrack", [](G &g) { g.setScrollTrack(true); }},
        {"SelectionMode", [](G &g) { g.setSelectionMode(G::SelectionByColumn); }},
        {"TextMatrix0", [](G &g) { g.setTextMatrix(g.row(), g.col(), QStringLiteral("current")); }},
        {"TextStyle", [](G &g) { g.setTextStyle(G::TextInsetLight); }},
        {"TextStyleFixed", [](G &g) { g.setTextStyleFixed(G::TextRaisedLight); }},
        {"ToolTipText", [](G &g) { g.setToolTipText(QStringLiteral("Type the supplies")); }},
        {"Col", [](G &g) { g.setCol(0); g.setCol(1); }},
        {"Row", [](G &g) { g.setRow(1); }},
        {"WordWrap", [](G &g) { g.setWordWrap(false); }},
        {"Text", [](G &g) { g.setText(QStringLiteral("12")); }},
    };
    // A control as the host's designer leaves it after loading an empty
    // form, so only the key under test differs from its default.
    for (const Case &c : cases) {
        auto original = loaded(JsonPropertyBag());
        c.set(*original);
        const JsonPropertyBag first = saved(*original);
        // Asks only that the key is among those saved, since a setter may change more than its own
        // property. The format string "|<Item|>Qty", for one, has three columns where the default
        // is two.
        EXPECT_TRUE(first.contains(QString::fromLatin1(c.key))) << c.key << ": " << first.toJson().toStdString();
        auto reloaded = loaded(first);
        const JsonPropertyBag second = saved(*reloaded);
        // Compared as text so that a mismatch prints both bags in full.
        EXPECT_EQ(second.toJson().toStdString(), first.toJson().toStdString()) << c.key;
    }
}

// Covers what the one-key test cannot: properties that act on each other during a load, such as a
// format string that also aligns column 0 and sets the number of columns. A property added to the
// grid needs a value other than its default here and its key in the list below.
TEST(GridEntryPersistence, EveryKeyAtOnceComesBackAsSaved)
{
    using G = GridEntry;
    // Appearance goes in through a bag: put by a host it shows a message box.
    JsonPropertyBag start;
    start.setStored(QStringLiteral("Appearance"), 1);
    auto original = loaded(start);
    G &g = *original;
    // The format string aligns column 0 and sets three columns; the values
    // put after it are the ones saved.
    g.setFormatString(QStringLiteral("<#|<Item|>Qty"));
    // The format string leaves columns 0 to 2, so this has to come before setCol(3). In the same
    // way setRows(9) comes before setRow(4), as the grid starts with two rows.
    g.setCols(6);
    g.setColAlignment(0, G::AlignCenterCenter);
    g.setColWidth(0, 1234);
    g.setFixedAlignment(0, G::AlignCenterTop);
    g.setColData(0, 77);
    g.setRows(9);
    g.setFixedRows(2);
    g.setFixedCols(2);
    g.setMergeCol(0, true);
    g.setMergeRow(0, true);
    g.setRowData(0, -5);
    g.setRowHeight(0, 480);
    g.setRowHeightMin(300);
    g.setBackColor(0x00FF8040);
    g.setForeColor(0x80000012);
    g.setGridFont(QFont(QStringLiteral("DejaVu Serif"), 13, QFont::Bold));
    g.setBorderStyle(G::BorderNone);
    g.setAllowBigSelection(false);
    g.setAllowUserResizing(G::ResizeRows);
    g.setBackColorBkg(0x808080);
    g.setBackColorFixed(0xC0C0C0);
    g.setBackColorSel(0x800000);
    g.setCausesValidation(false);
    g.setFocusRect(G::FocusNone);
    g.setForeColorFixed(0x80000008);
    g.setForeColorSel(0xFFFFFF);
    g.setGridColor(0x808080);
    g.setGridColorFixed(0x404040);
    g.setGridLines(G::GridRaised);
    g.setGridLinesFixed(G::GridInset);
    g.setGridLineWidth(2);
    g.setMergeCells(G::MergeRestrictRows);
    g.setMouseIcon(picture(Qt::blue));
    g.setMousePointer(G::PointerCustom);
    g.setScaleHeight(1000.5f);
    g.setScaleWidth(2000.25f);
    g.setScrollBars(G::ScrollVertical);
    g.setScrollTrack(true);
    g.setSelectionMode(G::SelectionByColumn);
    g.setTextStyle(G::TextInsetLight);
    g.setTextStyleFixed(G::TextRaisedLight);
    g.setToolTipText(QStringLiteral("Type the supplies"));
    g.setWordWrap(false);
    // Cell (4, 3) lies beyond the two fixed rows and two fixed columns. TextMatrix0 holds the
    // current cell's text, so the cell is chosen before the text is put.
    g.setCol(3);
    g.setRow(4);
    g.setCellPicture(picture(Qt::red));
    g.setText(QStringLiteral("12")); // and so the current cell's text
    g.setRedraw(false);
    g.setGridEnabled(false);

    const JsonPropertyBag first = saved(g);
    // QStringList equality compares positions as well as contents, so this list also fixes the
    // order of writing. A new key belongs at the place where writeProperties puts it.
    const QStringList everyKey = {
        "BackColor", "ForeColor", "Enabled", "Font", "BorderStyle", "AllowBigSelection", "AllowUserResizing",
        "Appearance", "BackColorBkg", "BackColorFixed", "BackColorSel", "CausesValidation", "CellPicture",
        "ColAlignment0", "ColData0", "Cols", "ColWidth0", "FixedAlignment0", "FixedCols", "FixedRows", "FocusRect",
        "ForeColorFixed", "ForeColorSel", "FormatString", "GridColor", "GridColorFixed", "GridLines",
        "GridLinesFixed", "GridLineWidth", "MergeCells", "MergeCol0", "MergeRow0", "MouseIcon", "MousePointer",
        "Redraw", "RowData0", "RowHeight0", "RowHeightMin", "Rows", "ScaleHeight", "ScaleWidth", "ScrollBars",
        "ScrollTrack", "SelectionMode", "TextMatrix0", "TextStyle", "TextStyleFixed", "ToolTipText", "Col", "Row",
        "WordWrap", "Text"};
    ASSERT_EQ(first.keys(), everyKey) << "every key differs from its default: " << first.toJson().toStdString();

    auto reloaded = loaded(first);
    EXPECT_EQ(saved(*reloaded).toJson().toStdString(), first.toJson().toStdString());
    EXPECT_EQ(reloaded->colAlignment(0), int(G::AlignCenterCenter)) << "not the format string's left";
    EXPECT_EQ(reloaded->cols(), 6);
    EXPECT_EQ(reloaded->colWidth(0), 1234);
    EXPECT_EQ(reloaded->fixedCols(), 2);
    EXPECT_FALSE(reloaded->cellPicture().isNull());
    // Captions count from column 0 and go into row 0: "<#" is column 0, "<Item" column 1. The
    // alignment mark is not part of the caption.
    EXPECT_EQ(reloaded->textMatrix(0, 1), QStringLiteral("Item"));
}

// The written order puts FormatString after ColAlignment0, Cols and ColWidth0, yet loading it must
// not undo them. Applied alone, this format string would give a left-aligned column 0 and four
// columns; the test expects alignment 4, width 450 and three columns.
TEST(GridEntryPersistence, AFormatStringSavedBeforeTheColumnSettingsKeepsThem)
{
    // The case a host meets first: a format string whose first caption
    // aligns column 0, then the column set apart by hand.
    GridEntry original;
    original.setFormatString(QStringLiteral("<Line|<Item|>Qty|>Price"));
    original.setColAlignment(0, GridEntry::AlignCenterCenter);
    original.setColWidth(0, 450);
    // Cuts off column 3, "Price". The format string still names four columns, so the load must end
    // with the saved count of three and "Qty" in column 2.
    original.setCols(3);
    auto back = loaded(saved(original));
    EXPECT_EQ(back->colAlignment(0), 4);
    EXPECT_EQ(back->colWidth(0), 450);
    EXPECT_EQ(back->cols(), 3);
    EXPECT_EQ(back->textMatrix(0, 2), QStringLiteral("Qty"));
}

TEST(GridEntryPersistence, OnlyValuesOtherThanTheirDefaultsAreWritten)
{
    auto grid = loaded(JsonPropertyBag());
    // These two calls put the default value again. The writer goes by the value and not by whether
    // a setter ran, so neither key may appear.
    grid->setFixedRows(1);
    grid->setGridColor(0xC0C0C0);
    grid->setBackColor(0x00FFFF);
    grid->setColAlignment(1, GridEntry::AlignRightCenter); // only index 0 is kept
    grid->colDisable(1, true);                               // column settings are never kept
    grid->setUpdateGrid(GridEntry::Update_Verify);           // nor the commit mode
    EXPECT_EQ(saved(*grid).keys(), QStringList{QStringLiteral("BackColor")});

    auto again = loaded(saved(*grid));
    // What was not saved comes back at its default: column 1 can be edited again although it was
    // disabled in the grid that was saved.
    EXPECT_TRUE(again->isEnableEdit(1));
    EXPECT_EQ(again->updateGrid(), GridEntry::Update_Immediately);
}

TEST(GridEntryPersistence, KeysAreWrittenInTheirFixedOrder)
{
    // Constructed directly and not through loaded(): Font, ColWidth0 and RowHeight0 are in the bag
    // although nothing here sets them, while a grid loaded from an empty bag writes no keys.
    GridEntry grid;
    grid.setCols(5);
    grid.setRows(4);
    grid.setText(QStringLiteral("t"));
    grid.setBackColor(1);
    const QStringList keys = saved(grid).keys();
    const QStringList order = {"BackColor", "Font", "Cols", "ColWidth0", "RowHeight0", "Rows", "TextMatrix0", "Text"};
    // Starts below the first valid index, so that BackColor at index 0 passes the "greater than
    // last" check. Only relative order is tested; other keys may stand between the listed ones.
    qsizetype last = -1;
    for (const QString &key : order) {
        const qsizetype at = keys.indexOf(key);
        // indexOf gives -1 for a missing key. The test stops there, since that value would spoil
        // the comparisons after it.
        ASSERT_GE(at, 0) << key.toStdString();
        EXPECT_GT(at, last) << key.toStdString();
        last = at;
    }
}

// A load is not undone when it fails: it returns false at the first bad key, names that key at the
// start of the error, and leaves the grid with the values applied so far. A host that needs all or
// nothing should load into a new grid and discard it on failure.
TEST(GridEntryPersistence, ABadKeyStopsTheLoadThere)
{
    struct Case
    {
        const char *badKey;
        QJsonValue badValue;
    };
    // The bad values fail in different ways: some cannot be turned into the property's type, while
    // 17 for GridLines is a proper number that the grid itself turns down.
    const Case cases[] = {
        {"CellPicture", QJsonValue(QStringLiteral("not a picture"))},
        {"Rows", QJsonValue(QStringLiteral("abc"))},
        {"Font", QJsonValue(12)},
        {"GridLines", QJsonValue(17)}, // the grid refuses it
        {"ColAlignment0", QJsonValue(40000)}, // too large for its type
    };
    for (const Case &c : cases) {
        JsonPropertyBag bag;
        bag.setStored(QStringLiteral("BackColor"), 255);
        bag.setStored(QStringLiteral("Cols"), 6);
        bag.setStored(QStringLiteral("FormatString"), QStringLiteral("|A|B|C|D|E|F|G|H"));
        bag.setStored(QStringLiteral("Text"), QStringLiteral("last"));
        // Stored after Text, and still Text must not be applied: the load follows its own order of
        // keys, not the order in which the bag was filled.
        bag.setStored(QString::fromLatin1(c.badKey), c.badValue);
        GridEntry grid;
        QString error;
        EXPECT_FALSE(grid.readProperties(bag, &error)) << c.badKey;
        EXPECT_TRUE(error.startsWith(QString::fromLatin1(c.badKey) + u':')) << error.toStdString();
        EXPECT_EQ(grid.backColor(), 255u) << c.badKey; // applied before the bad key
        EXPECT_EQ(grid.text(), QString()) << c.badKey; // the last key never ran
    }
    // Keys before the bad one stay applied, keys after it keep their values.
    JsonPropertyBag bag;
    bag.setStored(QStringLiteral("Cols"), 6);
    bag.setStored(QStringLiteral("Rows"), QStringLiteral("abc"));
    // ScrollBars comes after Rows in the load, so it must stay at its default although its own
    // value is stored.
    bag.setStored(QStringLiteral("ScrollBars"), 0);
    GridEntry grid;
    // The error argument may be left out; the return value alone reports the failure.
    EXPECT_FALSE(grid.readProperties(bag));
    EXPECT_EQ(grid.cols(), 6);
    EXPECT_EQ(grid.scrollBars(), GridEntry::ScrollBoth);
}

// FixedRows and FixedCols stand before Rows in the written order. With 6 rows of which 3 are
// fixed, a load in that order meets the fixed count of 3 while the grid still has its default two
// rows, and the count must come through uncut.
TEST(GridEntryPersistence, FixedCountsAtOrAboveTheirSavedCountsStillLoadWhole)
{
    struct Case
    {
        // The order matters for the braces below: Case{6, 3, 5, 2} means 6 rows with 3 fixed and 5
        // columns with 2 fixed.
        int rows, fixedRows, cols, fixedCols;
    };
    // After the ordinary first case come a grid with every cell fixed, one with a single fixed
    // cell, one with no cells at all, and one whose 5 fixed rows exceed the default row count.
    for (const Case &c : {Case{6, 3, 5, 2}, Case{3, 3, 4, 4}, Case{1, 1, 1, 1}, Case{0, 0, 0, 0}, Case{40, 5, 2, 1}}) {
        GridEntry original;
        // The totals are set before the fixed counts, because a new grid has too few rows and
        // columns to hold, say, 3 fixed rows.
        original.setRows(c.rows);
        original.setCols(c.cols);
        original.setFixedRows(c.fixedRows);
        original.setFixedCols(c.fixedCols);
        auto back = loaded(saved(original));
        EXPECT_EQ(back->rows(), c.rows);
        EXPECT_EQ(back->fixedRows(), c.fixedRows);
        EXPECT_EQ(back->cols(), c.cols);
        EXPECT_EQ(back->fixedCols(), c.fixedCols);
    }
}

// The Col and Row of the bag are kept apart from the current cell. After this load the cell is (1,
// 1), while the next save still writes Col 3 and Row 2; putting Col replaces the kept number.
TEST(GridEntryPersistence, SavedColAndRowAreKeptWithoutMovingTheCell)
{
    JsonPropertyBag bag;
    bag.setStored(QStringLiteral("Cols"), 5);
    bag.setStored(QStringLiteral("Rows"), 5);
    bag.setStored(QStringLiteral("Col"), 3);
    bag.setStored(QStringLiteral("Row"), 2);
    auto grid = loaded(bag);
    EXPECT_EQ(grid->row(), 1);
    EXPECT_EQ(grid->col(), 1);
    grid->setTextMatrix(4, 4, QString()); // no Col or Row put in between
    JsonPropertyBag again = saved(*grid);
    // The second argument is the value returned for an absent key. With 0 there, a key that was
    // dropped fails the check instead of passing by chance.
    EXPECT_EQ(again.readProperty(QStringLiteral("Col"), 0).toInt(), 3);
    EXPECT_EQ(again.readProperty(QStringLiteral("Row"), 0).toInt(), 2);
    grid->setCol(4);
    EXPECT_EQ(saved(*grid).readProperty(QStringLiteral("Col"), 0).toInt(), 4);
}

// TextMatrix0 and Text both aim at the current cell, and Text is the last key in the order. Its
// "12" therefore ends up in the editor and in the cell, and "from the cell" is gone.
TEST(GridEntryPersistence, TheEditorsTextReplacesTheCurrentCellsText)
{
    JsonPropertyBag bag;
    bag.setStored(QStringLiteral("TextMatrix0"), QStringLiteral("from the cell"));
    bag.setStored(QStringLiteral("Text"), QStringLiteral("12"));
    auto grid = loaded(bag);
    EXPECT_EQ(grid->text(), QStringLiteral("12"));
    EXPECT_EQ(grid->textMatrix(grid->row(), grid->col()), QStringLiteral("12"));
}

TEST(GridEntryPersistence, JsonFilesRoundTripAndBadFilesAreReported)
{
    // Deletes the folder and everything in it when the test ends, also when an ASSERT leaves
    // early.
    QTemporaryDir dir;
    GridEntry grid;
    grid.setFormatString(QStringLiteral("|<Item|>Qty|>Price"));
    grid.setRows(5);
    grid.setGridFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    grid.setCellPicture(picture(Qt::green));
    const QString path = dir.filePath(QStringLiteral("grid.json"));
    QString error;
    ASSERT_TRUE(saved(grid).save(path, &error)) << error.toStdString();

    JsonPropertyBag fromFile;
    ASSERT_TRUE(fromFile.load(path, &error)) << error.toStdString();
    auto back = loaded(fromFile);
    EXPECT_EQ(back->cols(), 4);
    EXPECT_EQ(back->textMatrix(0, 2), QStringLiteral("Qty"));
    EXPECT_EQ(back->gridFont().pointSize(), 11);
    EXPECT_FALSE(back->cellPicture().isNull());

    QFile broken(dir.filePath(QStringLiteral("broken.json")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The object is cut off after the comma and never closed, so it cannot be parsed as JSON.
    broken.write("{\"Cols\": 5,");
    // QFile buffers its writes. Closing puts the text on disk before load() opens the file by
    // name.
    broken.close();
    EXPECT_FALSE(fromFile.load(broken.fileName(), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Not a property file"))) << error.toStdString();
    EXPECT_FALSE(fromFile.load(dir.filePath(QStringLiteral("missing.json")), &error));
    // The parent folders do not exist, and save() reports that instead of creating them.
    EXPECT_FALSE(saved(grid).save(dir.filePath(QStringLiteral("no/such/folder/grid.json")), &error));
}
