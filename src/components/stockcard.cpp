/*
 * Collects stock card arguments by their 1-based position and passes them to the stock card
 * procedure. A slot that was never set stays distinct from one that was, so required positions can
 * be checked before the call.
 */
#include "stockcard.h"

#include "componenterror.h"
#include "druglookup.h"

#include "platform/data/connection.h"

namespace prjBastel {

namespace {

// Guards the index: position 0 would wrap to a huge number when 1 is taken off and cast to size_t.
void checkPosition(int position)
{
    if (position < 1 || position > StockCardArguments::kPositions)
        throw ComponentError(QStringLiteral("prjBastel.clsDrug.AppendStockCard has no argument %1.").arg(position));
}

} // namespace

StockCardArguments &StockCardArguments::set(int position, Value value)
{
    checkPosition(position);
    m_values[size_t(position - 1)] = std::move(value);
    return *this;
}

bool StockCardArguments::isPassed(int position) const
{
    checkPosition(position);
    return m_values[size_t(position - 1)].has_value();
}

// An omitted argument reads as a default Value; only isPassed tells it from one set to that.
Value StockCardArguments::at(int position) const
{
    checkPosition(position);
    const auto &v = m_values[size_t(position - 1)];
    return v ? *v : Value();
}

int StockCardArguments::count() const
{
    // Gives the highest position set, not how many are set: with only 1 and 5 set the answer is 5.
    for (int p = kPositions; p >= 1; --p)
        if (m_values[size_t(p - 1)])
            return p;
    return 0;
}

ValueList StockCardArguments::procedureArguments() const
{
    ValueList args;
    args.reserve(kPositions);
    // Omitted slots are filled too, because the procedure takes its arguments by position and a
    // skipped one would shift those after it.
    for (const auto &v : m_values)
        args.append(v ? *v : Value());
    return args;
}

// Only the address is kept, so the connection must outlive its use here.
void clsDrug::setActiveConnection(Connection &connection) { m_stockCardConnection = &connection; }

Connection &clsDrug::stockCardConnection(const char *member) const
{
    if (!m_stockCardConnection)
        throw ComponentError(
            QStringLiteral("%1 was asked for %2 before it was given a connection.").arg(progId(), QLatin1String(member)));
    return *m_stockCardConnection;
}

bool DrugFile::AppendStockCard(const StockCardArguments &arguments)
{
    // Raises first when no connection was given, before the arguments are looked at. With 3 and 8
    // both missing, the error names 3.
    Connection &db = m_owner.stockCardConnection("Drug.AppendStockCard");
    // Every movement names the patient, the item, the moment and the store.
    for (int position : {1, 2, 3, 4, 6, 8, 12})
        if (!arguments.isPassed(position))
            throw ComponentError(QStringLiteral("%1.Drug.AppendStockCard: argument %2 is not optional.")
                                     .arg(m_owner.progId())
                                     .arg(position));
    db.call(QStringLiteral("INVENTORY..sp_Inv_AppendStockCard"), arguments.procedureArguments());
    return true;
}

} // namespace prjBastel
