// The laboratory results laid out by exam and day: each case a small set of
// results read through the two procedures, and the grid checked cell by
// cell with its widths, fixed columns and colour.
#include "kestrova/results/clslabtabular.h"
#include "labresults.h"

#include "kestrova/common/printers.h"
#include "kestrova/common/testworkstation.h"
#include "platform/data/connection.h"
#include "platform/forms/colors.h"
#include "platform/forms/flexgrid.h"
#include "platform/values/datetimes.h"

#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// The blanks in front belong to the expected cell text, because the cells are compared exactly;
// the cases append the remaining headings to it with "|".
const QString kHeading = QStringLiteral("             EXAMINATION");
const QColor kTableColour = forms::bgrColor(0x00C0C0FF);

// The grid's rows, each row's cells joined by "|".
QStringList cellsOf(const FlexGrid &grid)
{
    // An empty last cell still leaves its separator, so a heading row of three filled cells and an
    // empty code column ends in "|", and a blank row of three columns reads "||".
    QStringList rows;
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c)
            cells << grid.textMatrix(r, c);
        rows << cells.join(u'|');
    }
    return rows;
}

// Width is the only thing that tells a hidden column from a shown one here: cellsOf reads the text
// of a column of width 0 like any other.
std::vector<int> widthsOf(const FlexGrid &grid)
{
    std::vector<int> widths;
    for (int c = 0; c < grid.cols(); ++c)
        widths.push_back(grid.colWidth(c));
    return widths;
}

// The values are positional: code, name, result, unit, normal range as text, then its two limits
// as numbers. Only the text can be replaced, so a case can vary its wording or its blanks while
// the limits stay put.
LabLine hemoglobin(const Value &v, const char *normal = "12.0 - 15.5")
{
    return {"HGB", "HEMOGLOBIN", v, "g/dL", normal, 12.0, 15.5};
}
LabLine creatinine(const Value &v, const char *normal = "0.6 - 1.1") { return {"CREA", "CREATININE", v, "mg/dL", normal, 0.6, 1.1}; }

// Each test starts with an empty database, its own workstation and a fresh grid. The members
// depend on their order: the result builder takes the database of the workstation declared before
// it, and goes away before it.
struct Tabular : ::testing::Test
{
    Tabular() { grid.resize(900, 300); }

    void load(const char *admission = LabResults::kIdNum)
    {
        // The admission goes to the workstation's shared instance, so it stays set after the load;
        // the colour test reads it back from there. It must be set before Load_Results, which is
        // given nothing but the grid.
        clsLabTabular &tabular = clsLabTabular::shared(t.ws());
        tabular.setAdmissionNumber(QString::fromLatin1(admission));
        tabular.Load_Results(grid);
    }

    TestWorkstation t{TestDatabase::Contents::Empty};
    LabResults lab{t.database()};
    FlexGrid grid;
};

TEST_F(Tabular, LaysOutSectionsExamsAndDaysCellByCell)
{
    using Fill = std::function<void(LabResults &)>;
    // Each case writes its rows through its own fill function and gives the whole grid expected
    // from them. The columns run exam, normal values, one for each day, then the item's code in a
    // last column of width 0. Section names start at the margin and exam names one blank in.
    const struct Case
    {
        const char *what;
        Fill fill;
        QStringList cells;
        std::vector<int> widths;
    } cases[] = {
        {"one section, one day",
         [](LabResults &l) {
             // Two items of one request on one day make four rows and four columns. The day column
             // holds 8.2 and 13.2, and the codes WBC and HGB land in the hidden column.
             l.result("510001", "CBC", makeDateTime(2026, 12, 30, 9),
                      {{"WBC", "WHITE BLOOD CELLS", 8.2, "x10^9/L", "4.5 - 11", 4.5, 11}, hemoglobin(13.2)});
         },
         {kHeading + "|NORMAL VALUES|12/30/26|", "HEMATOLOGY|||", " WHITE BLOOD CELLS|4.5 - 11|8.2|WBC",
          " HEMOGLOBIN|12.0 - 15.5|13.2|HGB"},
         {3500, 2000, 800, 0}},
        {"a single result still has its heading and its row",
         [](LabResults &l) { l.result("510001", "FBS", makeDateTime(2026, 12, 30, 6), {{"FBS", "FASTING BLOOD SUGAR", 95}}); },
         {kHeading + "|NORMAL VALUES|12/30/26|", "BLOOD CHEMISTRY|||", " FASTING BLOOD SUGAR||95|FBS"},
         {3500, 2000, 800, 0}},
        {"two sections, the first with two exams",
         [](LabResults &l) {
             // The hematology request is written first, yet BLOOD CHEMISTRY is expected on top, so
             // the sections don't follow the order in which the results were entered.
             l.result("510001", "CBC", makeDateTime(2026, 12, 30, 9), {hemoglobin(13.2), {"HCT", "HEMATOCRIT", 40.1}});
             l.result("510002", "CREA", makeDateTime(2026, 12, 30, 9), {creatinine(0.85)});
         },
         {kHeading + "|NORMAL VALUES|12/30/26|", "BLOOD CHEMISTRY|||", " CREATININE|0.6 - 1.1|.85|CREA",
          "HEMATOLOGY|||", " HEMOGLOBIN|12.0 - 15.5|13.2|HGB", " HEMATOCRIT||40.1|HCT"},
         {3500, 2000, 800, 0}},
        {"the same exam name as the last one of the previous section",
         [](LabResults &l) {
             // GLUCOSE closes the chemistry section and opens the hematology one. A layout that
             // started a new row only when the exam name changed would merge the two, so a change
             // of section has to start a new row as well.
             l.result("510001", "HGB", makeDateTime(2026, 12, 30, 9), {{"X1", "GLUCOSE", 5.1, "", "3.9 - 5.6"}});
             l.result("510002", "FBS", makeDateTime(2026, 12, 30, 9), {{"X2", "GLUCOSE", 92, "", "70 - 100"}});
         },
         {kHeading + "|NORMAL VALUES|12/30/26|", "BLOOD CHEMISTRY|||", " GLUCOSE|70 - 100|92|X2", "HEMATOLOGY|||",
          " GLUCOSE|3.9 - 5.6|5.1|X1"},
         {3500, 2000, 800, 0}},
        {"days with gaps, and several results a day",
         [](LabResults &l) {
             // The days run without a break from the first result to the last, so 12/28 gets a
             // column although nothing was measured; its width is 0 while its neighbours have 800.
             // The three results of 12/29 share one cell in order of time, 6:00, 18:00 and 23:00,
             // as "1.2, .95, 12".
             l.result("510001", "CREA", makeDateTime(2026, 12, 27, 6), {creatinine(1.45)});
             l.result("510002", "CREA", makeDateTime(2026, 12, 29, 6), {creatinine(1.2)});
             l.result("510003", "CREA", makeDateTime(2026, 12, 29, 18), {creatinine(0.95)});
             l.result("510004", "CREA", makeDateTime(2026, 12, 29, 23), {creatinine(12)});
         },
         {kHeading + "|NORMAL VALUES|12/27/26|12/28/26|12/29/26|", "BLOOD CHEMISTRY|||||",
          " CREATININE|0.6 - 1.1|1.45||1.2, .95, 12|CREA"},
         {3500, 2000, 800, 0, 800, 0}},
        {"a day run over the month's end",
         [](LabResults &l) {
             // Counting the days has to carry over month and year: 12/30/26 is followed by
             // 12/31/26, empty and hidden, and then by 01/01/27.
             l.result("510001", "CREA", makeDateTime(2026, 12, 30, 6), {creatinine(1)});
             l.result("510002", "CREA", makeDateTime(2027, 1, 1, 6), {creatinine(0.9)});
         },
         {kHeading + "|NORMAL VALUES|12/30/26|12/31/26|01/01/27|", "BLOOD CHEMISTRY|||||",
          " CREATININE|0.6 - 1.1|1||.9|CREA"},
         {3500, 2000, 800, 0, 800, 0}},
        {"no start date: nothing placed, no day shown",
         [](LabResults &l) { l.result("510001", "CREA", makeDateTime(2000, 1, 1, 6), {creatinine(1)}); },
         {kHeading + "|NORMAL VALUES||", "BLOOD CHEMISTRY|||", " CREATININE|0.6 - 1.1||CREA"},
         {3500, 2000, 0, 0}},
        {"no result", [](LabResults &) {}, {"||", "||", "||"}, {3500, 2000, 0}},
        {"only results not verified yet",
         [](LabResults &l) {
             // The row is in the table but not verified, so the load has to treat the admission as
             // having no results: three blank rows of three columns, the last column of width 0.
             LabResults::Result unverified;
             unverified.verified = false;
             l.result("510001", "CREA", makeDateTime(2026, 12, 30, 6), {creatinine(1)}, unverified);
         },
         {"||", "||", "||"},
         {3500, 2000, 0}},
        {"another admission's results",
         [](LabResults &l) {
             // The rows belong to 260401 while the loop below loads 260400, so a query that
             // ignored the admission would fill the grid.
             LabResults::Result other;
             other.idNum = "260401";
             l.result("510001", "CREA", makeDateTime(2026, 12, 30, 6), {creatinine(1)}, other);
         },
         {"||", "||", "||"},
         {3500, 2000, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases reuse the same request numbers and the same admission, so both the results and
        // their lines must go before the next fill; otherwise earlier days and exams would show up
        // in the next grid.
        t.db().execute(QStringLiteral("DELETE FROM LABORATORY.tbLabResult"));
        t.db().execute(QStringLiteral("DELETE FROM LABORATORY.tbLabResultLine"));
        c.fill(lab);
        // The blanks around the number are deliberate: the results are stored under the admission
        // without them and must still be found.
        load(" 260400 ");
        EXPECT_EQ(cellsOf(grid), c.cells);
        EXPECT_EQ(widthsOf(grid), c.widths);
        // The fixed rows and columns hold for every case, including those whose grid stays blank.
        EXPECT_EQ(grid.fixedCols(), 2);
        EXPECT_EQ(grid.fixedRows(), 1);
    }
}

TEST_F(Tabular, AnExamsNormalValuesAreItsLastRowsTrimmedOrItsOnlyRowsAsTheyStand)
{
    // Creatinine has two rows, so the later day's range is shown and trimmed: "0.6 - 1.2" and not
    // the "0.6 - 1.1" of the day before. Fasting blood sugar has a single row and keeps its
    // blanks, as " 70 - 100 ".
    lab.result("510001", "CREA", makeDateTime(2026, 12, 29, 6), {creatinine(1.3, " 0.6 - 1.1 ")});
    lab.result("510002", "CREA", makeDateTime(2026, 12, 30, 6), {creatinine(1.2, " 0.6 - 1.2 ")});
    lab.result("510003", "FBS", makeDateTime(2026, 12, 30, 6), {{"FBS", "FASTING BLOOD SUGAR", 92, "mg/dL", " 70 - 100 "}});
    load();
    ASSERT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(2, 0), QStringLiteral(" CREATININE"));
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("0.6 - 1.2"));
    EXPECT_EQ(grid.textMatrix(3, 0), QStringLiteral(" FASTING BLOOD SUGAR"));
    EXPECT_EQ(grid.textMatrix(3, 1), QStringLiteral(" 70 - 100 "));
}

TEST_F(Tabular, ItemsMeasuredByTwoExamsShareTheirRowAndRowsFollowTheResultFormsOrder)
{
    // Creatinine comes once from its own request and once as the second item of RFT. Both must
    // land in one row, 1.3 under 12/29 and 1.1 under 12/30, and that row stands above BLOOD UREA
    // NITROGEN although RFT lists that item first.
    lab.result("510001", "CREA", makeDateTime(2026, 12, 29, 6), {creatinine(1.3)});
    lab.result("510002", "RFT", makeDateTime(2026, 12, 30, 6),
               {{"BUN", "BLOOD UREA NITROGEN", 18.5}, creatinine(1.1), {"BUA", "URIC ACID", 6.2}});
    lab.result("510003", "CBC", makeDateTime(2026, 12, 30, 6),
               {{"WBC", "WHITE BLOOD CELLS", 8.2}, {"RBC", "RED BLOOD CELLS", 4.49}, hemoglobin(13.2)});
    load();
    QStringList names;
    for (int r = 1; r < grid.rows(); ++r)
        names << grid.textMatrix(r, 0);
    EXPECT_EQ(names, (QStringList{"BLOOD CHEMISTRY", " CREATININE", " BLOOD UREA NITROGEN", " URIC ACID", "HEMATOLOGY",
                                  " WHITE BLOOD CELLS", " RED BLOOD CELLS", " HEMOGLOBIN"}));
    EXPECT_EQ(grid.textMatrix(2, 2), QStringLiteral("1.3"));
    EXPECT_EQ(grid.textMatrix(2, 3), QStringLiteral("1.1"));
}

TEST_F(Tabular, WritesNumbersShortWithoutALeadingZeroAndWordsAsTheLaboratoryWroteThem)
{
    // Numbers and numeric text lose the leading zero and needless decimals: 0.1 + 0.2, which isn't
    // exactly 0.3 in binary, gives ".3", and " 13.20 " gives "13.2". Zero itself stays "0". Text
    // such as "+1" or "1.2E3" is kept as written although it could be read as a number, and a null
    // gives empty text.
    const struct
    {
        Value result;
        const char *shown;
    } cases[] = {
        {0.85, ".85"},       {12, "12"},          {12.0, "12"},        {1.005, "1.005"},       {-0.5, "-.5"},
        {0.1 + 0.2, ".3"},   {0, "0"},            {"0.55", ".55"},     {" 13.20 ", "13.2"},    {" NEGATIVE ", "NEGATIVE"},
        {"+1", "+1"},        {"O POSITIVE", "O POSITIVE"}, {"1.2E3", "1.2E3"}, {">100,000 CFU/mL", ">100,000 CFU/mL"},
        {Value(), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(clsLabTabular::resultText(c.result), QString::fromUtf8(c.shown));
    }
    // Through the procedure, a word result keeps its row.
    lab.result("510001", "HBSG", makeDateTime(2026, 12, 30, 6), {{"HBSAG", "HBSAG", " NONREACTIVE ", "", "NONREACTIVE"}});
    load();
    EXPECT_EQ(grid.textMatrix(2, 2), QStringLiteral("NONREACTIVE"));
}

TEST_F(Tabular, ColoursTheGridOnlyWhenALoadPlacedRowsAndReplacesEverythingShownBefore)
{
    const QColor initial = grid.backColor();
    // If the grid started out in the table colour, the checks that follow could not tell a
    // coloured grid from an untouched one.
    ASSERT_NE(initial, kTableColour);
    load();
    EXPECT_EQ(grid.backColor(), initial) << "a load without results leaves the colour";

    lab.result("510001", "CREA", makeDateTime(2026, 12, 27, 6), {creatinine(1.45)});
    lab.result("510002", "CREA", makeDateTime(2026, 12, 30, 6), {creatinine(1.2)});
    load();
    EXPECT_EQ(grid.backColor(), kTableColour);
    // Seven columns: exam, normal values, the four days from 12/27 to 12/30, and the code.
    ASSERT_EQ(grid.cols(), 7);
    // Marks the 1.45 of 12/27. The blank grid of the next load still has a cell at row 2, column
    // 2, so a cell colour left behind would be seen there.
    grid.setCellBackColor(2, 2, Qt::yellow);

    // The next admission has fewer days and no results: nothing of the first stays.
    load("260401");
    EXPECT_EQ(cellsOf(grid), (QStringList{"||", "||", "||"}));
    EXPECT_EQ(grid.backColor(), kTableColour) << "kept from the load before";
    EXPECT_NE(grid.cellBackColor(2, 2), QColor(Qt::yellow));
    EXPECT_EQ(clsLabTabular::shared(t.ws()).AdmissionNumber(), QStringLiteral("260401"));
    EXPECT_TRUE(clsLabTabular::shared(t.ws()).LabExamID().isEmpty());
}

TEST_F(Tabular, AFailingQueryLeavesTheGridAsItWas)
{
    lab.result("510001", "CREA", makeDateTime(2026, 12, 30, 6), {creatinine(1.2)});
    load();
    const QStringList before = cellsOf(grid);
    // A load reads twice, and either reading can fail. The failure on the second one shows that
    // the grid is not touched until both have succeeded.
    for (int failing : {1, 2}) {
        SCOPED_TRACE(failing);
        t.db().faults().failAt(failing, QStringLiteral("The laboratory server did not answer."));
        EXPECT_ANY_THROW(load());
        t.db().faults().clear();
        EXPECT_EQ(cellsOf(grid), before);
    }
}

TEST_F(Tabular, TheWorkstationHasOneInstanceUntilItReleasesItsComponents)
{
    clsLabTabular &first = clsLabTabular::shared(t.ws());
    first.setAdmissionNumber(QStringLiteral("260400"));
    EXPECT_EQ(&clsLabTabular::shared(t.ws()), &first);
    EXPECT_EQ(clsLabTabular::shared(t.ws()).AdmissionNumber(), QStringLiteral("260400"));
    // After the release only the workstation's own member is looked at; the reference taken above
    // must not be used any more, as its instance is gone.
    t.ws().Release_Components();
    EXPECT_FALSE(t.ws().LabTabular);
}

} // namespace
