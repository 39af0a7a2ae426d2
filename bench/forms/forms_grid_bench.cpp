// The flex grid against a bare Qt table model on the same 10,000 x 12 record
// set: filling it from the record set, and drawing a page after a scroll
// (the flex grid's own view against QTableView over the bare model).
#include "platform/data/recordset.h"
#include "platform/forms/flexgrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

// Two fill benchmarks and two page benchmarks share one record set, which records() builds on
// first use and keeps. The bare side turns every value to text in BareModel::fill and afterwards
// only hands those texts out, while the flex grid takes the record set through fillFrom. The page
// benchmarks fill and show their widget before the timed loop, then leave scrolling and rendering
// to drawPages, which gets the scroll call as a parameter.
constexpr int kRows = 10000;
constexpr int kFields = 12;

const Recordset &records()
{
    static const Recordset rs = [] {
        QStringList fields;
        for (int f = 0; f < kFields; ++f)
            fields << QStringLiteral("Field %1").arg(f);
        Recordset r(fields);
        r.reserveRows(kRows);
        const QDateTime admitted(QDate(2026, 1, 5), QTime(8, 30));
        for (int i = 0; i < kRows; ++i) {
            // The list must keep kFields values in field order. For i = 7 it starts "00100007",
            // "7B", has 08:37 as its first time, a second date three days after the base date
            // because 7 divides i, then 1 and 87.5.
            r.appendRow({QStringLiteral("%1").arg(100000 + i, 8, 10, QLatin1Char('0')), QStringLiteral("%1B").arg(i),
                         QStringLiteral("PATIENT %1, NAME").arg(i), admitted.addSecs(i * 60), Value(),
                         i % 7 == 0 ? Value(admitted.addDays(3)) : Value(), i % 2, 12.5 * (i % 40),
                         QStringLiteral("Room %1").arg(i % 300), Value(), QStringLiteral("PERSONAL"), qint64(i)});
        }
        return r;
    }();
    return rs;
}

// What one would write without the flex grid: rows of texts.
class BareModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_cols; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // An empty answer for other roles leaves fonts, colours and alignment to the view's
        // defaults.
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return m_rows[index.row()][index.column()];
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole || o != Qt::Horizontal)
            return {};
        return m_headers.value(section);
    }
    void fill(const Recordset &rs)
    {
        // The reset must enclose the change of both dimensions, so that an attached view drops its
        // old indexes and asks for the counts again.
        beginResetModel();
        m_cols = rs.fieldCount();
        m_headers = rs.fieldNames();
        m_rows.clear();
        m_rows.reserve(rs.recordCount());
        for (int r = 0; r < rs.recordCount(); ++r) {
            QStringList row;
            row.reserve(m_cols);
            // Exactly m_cols texts go into a row; data() relies on that when it indexes by column.
            for (int c = 0; c < m_cols; ++c)
                row.append(rs.value(r, c).toString());
            m_rows.append(std::move(row));
        }
        endResetModel();
    }

private:
    int m_cols = 0;
    QStringList m_headers;
    QList<QStringList> m_rows;
};

void BM_BareModelFill(benchmark::State &state)
{
    const Recordset &rs = records();
    for (auto _ : state) {
        BareModel model;
        model.fill(rs);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_BareModelFill)->Unit(benchmark::kMillisecond);

void BM_FlexGridFill(benchmark::State &state)
{
    const Recordset &rs = records();
    FlexGrid grid;
    grid.resize(800, 600);
    for (auto _ : state) {
        // The grid outlives the iterations, unlike the bare model, so it is cut back to two rows
        // before the next fill. The cut is part of the measured time.
        grid.setRows(2);
        grid.fillFrom(rs);
        benchmark::DoNotOptimize(grid.rows());
    }
}
BENCHMARK(BM_FlexGridFill)->Unit(benchmark::kMillisecond);

// One page drawn after each jump to another part of the list.
template <class Scroll>
void drawPages(benchmark::State &state, QWidget &viewport, Scroll scrollTo)
{
    QImage image(viewport.size(), QImage::Format_ARGB32_Premultiplied);
    int top = 0;
    for (auto _ : state) {
        // The jump wraps below 9960, so at least 40 rows follow the top one: 997, 1994 and so on
        // to 8973, then 9970 wraps to 10.
        top = (top + 997) % (kRows - 40);
        scrollTo(top);
        viewport.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}

void BM_TableViewPage(benchmark::State &state)
{
    BareModel model;
    model.fill(records());
    QTableView view;
    view.resize(800, 600);
    view.setModel(&model);
    view.show();
    drawPages(state, *view.viewport(), [&](int top) { view.verticalScrollBar()->setValue(top); });
}
BENCHMARK(BM_TableViewPage)->Unit(benchmark::kMicrosecond);

void BM_FlexGridPage(benchmark::State &state)
{
    FlexGrid grid;
    grid.resize(800, 600);
    grid.fillFrom(records());
    grid.show();
    // Counting starts at 0 in drawPages; the added one means grid row 0 is never asked for as the
    // top row.
    drawPages(state, *grid.viewport(), [&](int top) { grid.setTopRow(top + 1); });
}
BENCHMARK(BM_FlexGridPage)->Unit(benchmark::kMicrosecond);

} // namespace
