// One row entered from the keyboard into a central-supply entry grid that
// already holds many rows: code, Enter, quantity, Enter, remarks, Enter,
// with the window's lookup checking the code against every other row.
// Baseline, in the same run: the same key strokes into a bare line edit,
// the duplicate scan over column 1 and the row's cells written straight
// into the grid, which is the least any keyed entry must do.
#include "kestrova/orders/keyedentrygrid.h"

#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Window
{
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    KeyedEntryGrid *entry = nullptr;
    int nextCode = 1000;

    explicit Window(int rows)
    {
        forms::resizeTwips(form.get(), 8235, 5280);
        EntryPolicy policy = EntryPolicies::frmCSREntry();
        policy.hooks.codeLookups[1] = [](KeyedEntryGrid &g, int row) {
            if (g.Check_Code(g.editorText()))
                return Commit::Refused;
            g.setCell(row, 1, g.editorText());
            g.setCell(row, 2, QStringLiteral("SUPPLY ITEM"));
            g.setCell(row, 5, QStringLiteral("10"));
            g.setCell(row, 7, QStringLiteral("10"));
            return Commit::Accepted;
        };
        entry = new KeyedEntryGrid(std::move(policy), form.get());
        forms::placeTwips(entry->grid(), 0, 0, 8235, 4560);
        entry->setUp();
        form->show();
        for (int r = 1; r <= rows; ++r) {
            entry->setCell(r, 1, QString::number(nextCode++));
            entry->setCell(r, 4, QStringLiteral("1"));
            entry->setCell(r, 5, QStringLiteral("10"));
            entry->AddRow(r);
        }
        entry->grid()->setCurrentCell(entry->lastRow(), 1);
    }
};

void EngineEntersOneRow(benchmark::State &state)
{
    Window w(int(state.range(0)));
    TextBox *editor = w.entry->editor();
    for (auto _ : state) {
        QTest::keyClicks(editor, QString::number(w.nextCode++));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("2"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("WARD"));
        QTest::keyClick(editor, Qt::Key_Return);
        if (state.range(1))
            QCoreApplication::processEvents(); // the repaint the nurse sees
    }
    if (w.entry->dataRows() != int(state.range(0)) + int(state.iterations()) + 1)
        state.SkipWithError("rows were not entered");
}
// Arguments: rows already in the grid; whether the window repaints after each row.
BENCHMARK(EngineEntersOneRow)->ArgsProduct({{100, 1000, 5000}, {0, 1}})->Unit(benchmark::kMicrosecond);

void RawWritesOneRow(benchmark::State &state)
{
    QWidget form;
    FlexGrid grid(QStringLiteral("mshflexEntry"), &form);
    QLineEdit editor(&form);
    form.show();
    grid.setCols(8);
    grid.setRows(int(state.range(0)) + 2);
    int nextCode = 1000;
    for (int r = 1; r <= state.range(0); ++r)
        grid.setTextMatrix(r, 1, QString::number(nextCode++));
    // The same key strokes into a bare box; each Enter writes its cell.
    auto enter = [&](const QString &typed, int col) {
        QTest::keyClicks(&editor, typed);
        QTest::keyClick(&editor, Qt::Key_Return);
        grid.setTextMatrix(grid.rows() - 1, col, editor.text());
        editor.clear();
    };
    for (auto _ : state) {
        const QString code = QString::number(nextCode++);
        bool duplicate = false;
        for (int r = 1; r < grid.rows(); ++r) {
            QStringView cell = grid.model()->text(r, 1);
            while (!cell.isEmpty() && cell.back() == u' ')
                cell.chop(1);
            duplicate = duplicate || cell == code;
        }
        benchmark::DoNotOptimize(duplicate);
        const int row = grid.rows() - 1;
        enter(code, 1);
        grid.setTextMatrix(row, 2, QStringLiteral("SUPPLY ITEM"));
        grid.setTextMatrix(row, 7, QStringLiteral("10"));
        enter(QStringLiteral("2"), 4);
        grid.setTextMatrix(row, 5, QStringLiteral("20"));
        enter(QStringLiteral("WARD"), 6);
        grid.setRows(grid.rows() + 1);
        grid.setTextMatrix(grid.rows() - 1, 0, QString::number(grid.rows() - 1));
        if (state.range(1))
            QCoreApplication::processEvents();
    }
}
BENCHMARK(RawWritesOneRow)->ArgsProduct({{100, 1000, 5000}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
