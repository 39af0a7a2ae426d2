// Typing 50 pharmacy rows through the real entry window (code, Enter,
// quantity, Enter, Enter: the drug lookup, the pending and processed-today
// checks and the grid's own work on each), against the same run's
// baselines on the same files: the same cells filled straight into a grid
// model; the same cells with the three bare prepared SQLite statements a
// row's lookup needs at the least (the item, its pending request, its
// processing today); and those with the same key strokes typed into a bare
// line edit, the least any keyed entry of these rows costs.
#include "kestrova/common/testworkstation.h"
#include "kestrova/orders/orderhost.h"
#include "kestrova/pharmacy/frmphentry.h"

#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// One Setting, created on first use, holds the seeded database, the workstation and a bare sqlite3
// connection to the same files. codeOf, nameOf and priceOf derive an item from its index, and they
// supply the seeded rows, the typed codes and the cells of the model baseline, so the sides work
// on the same items. The window benchmark sends key events to a real entry window and checks the
// outcome with the timer stopped. The two baselines write their cells through the shared fill(),
// the second with names and prices it has looked up itself.
constexpr int kRows = 50;

// Plays the part of the chart that an entry window reports to. It allows every request and ignores
// the two callbacks, so no refusal interrupts the typing. Its admission number is the one the bare
// lookups bind; change them together.
struct Host : OrderHost
{
    QString admissionNumber() const override { return QStringLiteral("260400"); }
    RequestVerdict requestVerdict(const QString &) override { return RequestVerdict::Allowed; }
    ChartPatient chartPatient() const override
    {
        ChartPatient p;
        p.hospitalNumber = QStringLiteral("H0101");
        p.admissionNumber = admissionNumber();
        return p;
    }
    void Get_RequestStatus() override {}
    void Close_Chart() override {}
};

// Index 0 gives "10011", 49 gives "10501" and 199 gives "12001". The last digit is appended after
// arg() because Qt would read "%11" in the pattern as place marker 11.
QString codeOf(int i) { return QStringLiteral("1%1").arg(i + 1, 3, 10, QLatin1Char('0')) + u'1'; }
QString nameOf(int i) { return QStringLiteral("MEDICINE %1 500MG TAB").arg(i + 1); }
double priceOf(int i) { return 4.5 + i; }

struct Setting
{
    TestWorkstation t{TestDatabase::Contents::Empty};
    Host host;
    sqlite3 *raw = nullptr;

    Setting()
    {
        TestDatabase &d = t.database();
        // The clock is fixed before the log book is seeded, since those dates are counted back
        // from it. The bare query for today's processing has this same day written into its text,
        // so the two must change together.
        d.clock().setFixed(values::makeDateTime(2026, 3, 14, 15, 4, 5));
        d.insert(QStringLiteral("INVENTORY.tbInvClassification"),
                 {{"ClassificationID", Value("C05")}, {"ClassificationName", Value("ANALGESIC/ANTIPYRETIC")}});
        // There are 200 items, of which the benchmarks use the first kRows; raising kRows above
        // 200 would ask for codes that do not exist.
        for (int i = 0; i < 200; ++i) {
            const QString generic = QStringLiteral("5%1").arg(i + 1, 3, 10, QLatin1Char('0'));
            d.insert(QStringLiteral("INVENTORY.tbInvGeneric"), {{"GenericID", Value(generic)},
                                                               {"GenericName", Value(QStringLiteral("GENERIC %1").arg(i))},
                                                               {"ClassificationID", Value("C05")}});
            d.insert(QStringLiteral("INVENTORY.tbInvMaster"),
                     {{"ItemID", Value(codeOf(i))}, {"ItemName", Value(nameOf(i))}, {"ItemType", Value("M")},
                      {"GenericID", Value(generic)}, {"SellingPriceIn", Value(priceOf(i))},
                      {"SellingPriceOut", Value(priceOf(i))}, {"Status", Value("A")}});
        }
        // Earlier requests of other patients, as a log book has them.
        for (int i = 0; i < 2000; ++i)
            d.insert(QStringLiteral("STATION.tbNurseLogBook"),
                     {{"IDNum", Value(QStringLiteral("2599%1").arg(i % 50, 2, 10, QLatin1Char('0')))},
                      {"ItemID", Value(codeOf(i % 200))}, {"RevenueID", Value("PH")},
                      {"RequestDate", Value(d.clock().now().addSecs(-3600 * (i % 48)))},
                      {"ProcessDate", i % 3 ? Value(d.clock().now().addSecs(-1800 * (i % 48))) : Value()}});
        Workstation &ws = t.ws();
        ws.SelectedPatient.PatientType = QStringLiteral("I");
        ws.PendingMessageHead = QStringLiteral("The same exam had been requested at...");
        ws.PendingMessageTail = QStringLiteral("   and it is Pending...");

        // An empty in-memory main database with the real files attached by name, so the bare
        // statements can use the qualified table names.
        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
        for (const QString &name : hospitaldb::databaseNames()) {
            const QByteArray attach = "ATTACH DATABASE '" + SqliteConnection::fileOf(d.folder(), name).toUtf8() + "' AS "
                                      + name.toUtf8();
            sqlite3_exec(raw, attach.constData(), nullptr, nullptr, nullptr);
        }
    }
    // Closing succeeds only when no statement is left on the connection, so a benchmark that
    // prepares some has to finalize them itself.
    ~Setting() { sqlite3_close(raw); }
};

Setting &setting()
{
    static Setting s;
    return s;
}

void WindowTypesFiftyRows(benchmark::State &state)
{
    Setting &s = setting();
    for (auto _ : state) {
        // Building and showing the window is kept out of the measured time; only the key strokes
        // and what they set off are counted.
        state.PauseTiming();
        auto window = std::make_unique<frmPHEntry>(s.t.ws(), s.host);
        window->show();
        TextBox *editor = window->txtEntry;
        state.ResumeTiming();
        // A row takes nine key clicks: five for the code, one for the quantity and three Enters.
        // The editor pointer belongs to the window and is used for all the rows.
        for (int i = 0; i < kRows; ++i) {
            QTest::keyClicks(editor, codeOf(i));
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, QStringLiteral("2"));
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        state.PauseTiming();
        // Without this check, a window that turned the codes down would simply look fast.
        if (window->entry->completeRows().size() != kRows)
            state.SkipWithError("the rows were not entered");
        // The window is destroyed while the timer is stopped, and the next iteration begins with a
        // new one. Timing must resume before the loop comes round, because the pause at its top
        // expects a running timer.
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(WindowTypesFiftyRows)->Unit(benchmark::kMillisecond);

// The cells the window ends with, written into a grid model.
void fill(FlexGrid &grid, int i, const QString &name, double price)
{
    // Row 0 is left alone, so item 0 goes to row 1.
    const int row = i + 1;
    grid.setTextMatrix(row, 0, QStringLiteral(" %1").arg(row));
    grid.setTextMatrix(row, 1, codeOf(i));
    grid.setTextMatrix(row, 2, name);
    grid.setTextMatrix(row, 3, QStringLiteral("PRN"));
    grid.setTextMatrix(row, 4, QStringLiteral("12"));
    // The amount is the quantity written in column 4 times the price: 12 * 4.5 gives "54" for the
    // first item.
    grid.setTextMatrix(row, 5, QString::number(12 * price));
    grid.setTextMatrix(row, 6, QStringLiteral("PRN/REPLACEMENT"));
    grid.setTextMatrix(row, 7, QStringLiteral("0"));
    grid.setTextMatrix(row, 8, QString::number(price));
}

void ModelFilledWithFiftyRows(benchmark::State &state)
{
    for (auto _ : state) {
        FlexGrid grid(QStringLiteral("mshflexEntry"), nullptr);
        grid.setCols(9);
        grid.setRows(2);
        for (int i = 0; i < kRows; ++i) {
            // The grid grows by one row per item instead of being sized at once, so that cost is
            // counted as well. Item 0 makes three rows: row 0, its own row 1 and an empty row
            // below; after 50 items there are 52.
            grid.setRows(i + 3);
            fill(grid, i, nameOf(i), priceOf(i));
        }
        benchmark::DoNotOptimize(grid.rows());
    }
}
BENCHMARK(ModelFilledWithFiftyRows)->Unit(benchmark::kMillisecond);

void BareLookupsAndModelForFiftyRows(benchmark::State &state)
{
    sqlite3 *db = setting().raw;
    sqlite3_stmt *item = nullptr, *pending = nullptr, *posted = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT m.ItemID, m.ItemName, m.Status, m.SellingPriceIn FROM INVENTORY.tbInvMaster m"
                       " WHERE m.ItemID = ? AND m.ItemType = 'M'",
                       -1, &item, nullptr);
    // Finds the newest request that is neither processed nor cancelled. All three statements are
    // prepared before the loop, so compiling them is not timed.
    sqlite3_prepare_v2(db,
                       "SELECT RequestDate FROM STATION.tbNurseLogBook WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'PH'"
                       " AND ProcessDate IS NULL AND CancelDate IS NULL ORDER BY RequestDate DESC LIMIT 1",
                       -1, &pending, nullptr);
    // The range takes in the start of 14 March and leaves out the start of 15 March. Stored dates
    // are compared as text, which works because year, month and day come in that order.
    sqlite3_prepare_v2(db,
                       "SELECT ProcessDate FROM STATION.tbNurseLogBook WHERE IDNum = ? AND ItemID = ? AND RevenueID = 'PH'"
                       " AND CancelDate IS NULL AND ProcessDate >= '2026-03-14' AND ProcessDate < '2026-03-15'"
                       " ORDER BY ProcessDate DESC LIMIT 1",
                       -1, &posted, nullptr);
    QLineEdit editor;
    // The box is shown for both arguments, so the two runs differ only in the typing.
    editor.show();
    auto type = [&](const QString &typed) {
        QTest::keyClicks(&editor, typed);
        QTest::keyClick(&editor, Qt::Key_Return);
        editor.clear();
    };
    const bool typing = state.range(0);
    for (auto _ : state) {
        FlexGrid grid(QStringLiteral("mshflexEntry"), nullptr);
        grid.setCols(9);
        grid.setRows(2);
        for (int i = 0; i < kRows; ++i) {
            if (typing)
                type(codeOf(i));
            const QByteArray code = codeOf(i).toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy of the code. Parameters count from
            // 1, while the result columns read below count from 0, so column 3 is SellingPriceIn.
            sqlite3_bind_text(item, 1, code.constData(), -1, SQLITE_TRANSIENT);
            QString name;
            double price = 0;
            if (sqlite3_step(item) == SQLITE_ROW) {
                // The text is copied into a QString here because SQLite's pointer is no longer
                // valid after the reset.
                name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(item, 1)));
                price = sqlite3_column_double(item, 3);
            }
            sqlite3_reset(item);
            for (sqlite3_stmt *check : {pending, posted}) {
                sqlite3_bind_text(check, 1, "260400", -1, SQLITE_STATIC);
                sqlite3_bind_text(check, 2, code.constData(), -1, SQLITE_TRANSIENT);
                // Stepping to the end does the lookup's full work, though the row itself is not
                // used. The seeded log rows carry numbers from 259900 to 259949, so none of them
                // matches 260400.
                while (sqlite3_step(check) == SQLITE_ROW) {
                }
                sqlite3_reset(check);
            }
            grid.setRows(i + 3);
            fill(grid, i, name, price);
            if (typing) {
                type(QStringLiteral("2"));
                // An empty text sends Enter alone, matching the window's last key stroke for a
                // row.
                type(QString());
            }
        }
        benchmark::DoNotOptimize(grid.rows());
    }
    // The connection belongs to the shared Setting and outlives this function, so the statements
    // are released here.
    sqlite3_finalize(item);
    sqlite3_finalize(pending);
    sqlite3_finalize(posted);
}
// Argument: whether the key strokes are typed into a bare line edit too.
BENCHMARK(BareLookupsAndModelForFiftyRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
