// Typing cells through GridEntry's editor against two floors in the same
// run: the same key events into a bare QLineEdit in the same window (what
// any typed entry costs Qt), and the same cells written straight into the
// grid (what storing them costs). Typing less the bare box is what the
// editor's keys, filters, events and placement add per cell.
#include <moravel/gridentry.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kCells = 1000;

struct Window
{
    Window()
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        grid = new Moravel::GridEntry(window.get());
        grid->setGeometry(0, 0, 400, 300);
        grid->setCols(3);
        grid->setRows(kCells + 1);
        grid->colFormat(1, Moravel::GridEntry::Currency_Format);
        grid->colMaxLength(1, 8);
        grid->setUpdateGrid(Moravel::GridEntry::Update_Verify);
        window->show();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get(), 1000);
    }
    std::unique_ptr<QWidget> window;
    Moravel::GridEntry *grid = nullptr;
};

void typedThroughTheEditor(benchmark::State &state)
{
    Window w;
    for (auto _ : state) {
        for (int r = 1; r <= kCells; ++r) {
            w.grid->setRow(r);
            w.grid->setCol(1);
            w.grid->putTextBox();
            QWidget *editor = QApplication::focusWidget();
            QTest::keyClicks(editor, QStringLiteral("12.5"));
            QTest::keyClick(editor, Qt::Key_Return);
        }
        benchmark::DoNotOptimize(w.grid->textMatrix(kCells, 1));
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}

void typedIntoABareLineEdit(benchmark::State &state)
{
    Window w;
    auto *box = new QLineEdit(w.window.get());
    box->setGeometry(0, 0, 100, 24);
    box->show();
    box->setFocus();
    for (auto _ : state) {
        for (int r = 1; r <= kCells; ++r) {
            box->clear();
            QTest::keyClicks(box, QStringLiteral("12.5"));
            QTest::keyClick(box, Qt::Key_Return);
        }
        benchmark::DoNotOptimize(box->text());
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}

void setDirectlyOnTheGrid(benchmark::State &state)
{
    Window w;
    // Two texts in turn, so every write really changes the cell.
    const QString texts[] = {QStringLiteral("12.50"), QStringLiteral("13.50")};
    int turn = 0;
    for (auto _ : state) {
        const QString &text = texts[turn++ % 2];
        for (int r = 1; r <= kCells; ++r)
            w.grid->setTextMatrix(r, 1, text);
        benchmark::DoNotOptimize(w.grid->textMatrix(kCells, 1));
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}

} // namespace

BENCHMARK(setDirectlyOnTheGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(typedIntoABareLineEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(typedThroughTheEditor)->Unit(benchmark::kMillisecond);
