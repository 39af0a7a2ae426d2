// What every demo step works with: the connection, the demo's "today", a
// repeatable random source and name pools, and lists of what earlier steps
// made (patient numbers, doctor codes, ...), so a later step can refer to
// them. The same seed and the same date always give the same data.
#pragma once

#include "platform/data/connection.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <iterator>

namespace hospitaldb {

class DemoBuilder
{
public:
    DemoBuilder(Connection &connection, const QDateTime &now, quint64 seed = 20261231);

    Connection &db() { return m_db; }
    // The moment the demo pretends it is; "today" is its date.
    const QDateTime &now() const { return m_now; }

    int number(int low, int high); // inclusive
    double real(double low, double high);
    bool chance(double probability);
    template <typename List>
    const auto &pick(const List &list) { return list[number(0, int(std::size(list)) - 1)]; }

    QString lastName();
    QString firstName(bool female);
    QString middleName();

    // Inserts one row; statements are prepared once and cached.
    void insert(const QString &table, const QStringList &columns, const ValueList &values);

    // Named lists shared between steps ("patients", "doctors", ...).
    QStringList &list(const QString &name) { return m_lists[name]; }

private:
    quint64 next();

    Connection &m_db;
    QDateTime m_now;
    quint64 m_state;
    QHash<QString, QStringList> m_lists;
};

// Runs every step in file-name order inside one transaction.
void fillDemo(Connection &connection, const QDateTime &now, quint64 seed = 20261231);

void runDemoSteps(DemoBuilder &builder);

} // namespace hospitaldb
