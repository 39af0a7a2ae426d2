/*
 * Supplies the repeatable random values, names and row inserts that the demo steps draw on, and
 * runs those steps in one transaction. All draws advance a single state, so the data depends on
 * the seed and on the order and number of draws: one more draw in an early step changes what later
 * steps get.
 */
#include "demobuilder.h"

namespace hospitaldb {

namespace {

const char *const kLastNames[] = {
    "SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "TOMAS", "ANDRADA",
    "CASTILLO", "FLORES", "VILLANUEVA", "RAMOS", "CASTRO", "RIVERA", "AQUINO", "NAVARRO", "SALAZAR", "MERCADO",
    "AGUILAR", "DELA CRUZ", "DEL ROSARIO", "SORIANO", "PASCUAL", "VALDEZ", "GONZALES", "LOPEZ", "DIAZ", "MORALES",
    "DOMINGO", "FERNANDEZ", "SAN JUAN", "DE LEON", "GUTIERREZ", "MARQUEZ", "PADILLA", "ROXAS", "TAN", "LIM",
    "CHUA", "YAP", "GO", "SY", "UY", "ONG", "CO", "ESPIRITU", "MANALO", "DIMAANO",
    "BELTRAN", "CABRERA", "IGNACIO", "JAVIER", "LACSON", "MAGBANUA", "NEPOMUCENO", "OBRERO", "PANGANIBAN", "QUIMPO",
    "ROSALES", "SAMSON", "TOLENTINO", "UMALI", "VELASCO", "YBANEZ", "ZAMORA", "ABAD", "BUENAVENTURA", "CORPUZ",
    "D'ANGELO", "O'NEIL", "DELOS SANTOS", "EVANGELISTA", "FAJARDO", "GALANG", "HERNANDEZ", "ILAGAN", "JIMENEZ", "LAUREL",
};
const char *const kFemaleNames[] = {
    "MARIA", "ANA", "ROSARIO", "LUZVIMINDA", "CRISTINA", "ELENA", "TERESITA", "JOCELYN", "MARICEL", "GRACE",
    "JENNIFER", "MARY ANN", "LIZA", "CHERRY", "ROWENA", "CORAZON", "LEONORA", "JULIETA", "ANGELICA", "KRISTINE",
    "PATRICIA", "NENITA", "REBECCA", "SOFIA", "CAMILLE", "BEATRIZ", "DIANA", "FLORENCE", "GLORIA", "IMELDA",
};
const char *const kMaleNames[] = {
    "JOSE", "JUAN", "ANTONIO", "RICARDO", "EDUARDO", "ROBERTO", "MANUEL", "FERNANDO", "RAMON", "DANILO",
    "ROMEO", "ERNESTO", "ARNEL", "JOEL", "RODEL", "MARK ANTHONY", "JOHN PAUL", "CARLO", "MIGUEL", "RAFAEL",
    "BENJAMIN", "FRANCISCO", "GREGORIO", "HONORIO", "ISIDRO", "LEONARDO", "NESTOR", "OSCAR", "PABLO", "VICENTE",
};

} // namespace

// Seed 0 starts from state 1. The shifts in next would turn a zero state into zero again for ever.
DemoBuilder::DemoBuilder(Connection &connection, const QDateTime &now, quint64 seed)
    : m_db(connection), m_now(now), m_state(seed * 0x9E3779B97F4A7C15ull + 1)
{
}

quint64 DemoBuilder::next()
{
    // xorshift64*: the same numbers on every machine and library.
    m_state ^= m_state >> 12;
    m_state ^= m_state << 25;
    m_state ^= m_state >> 27;
    // The product is only the output; the state keeps its value from before the multiplication.
    return m_state * 0x2545F4914F6CDD1Dull;
}

int DemoBuilder::number(int low, int high)
{
    // An empty or one-value range returns low without a draw, so the state does not advance.
    if (high <= low)
        return low;
    // For number(1, 6) the remainder is 0 to 5 and the result 1 to 6.
    return low + int(next() % quint64(high - low + 1));
}

double DemoBuilder::real(double low, double high)
{
    // The top 53 bits fit a double exactly. The fraction stays below 1, so chance(0) is never true
    // and chance(1) always is.
    return low + (high - low) * double(next() >> 11) / double(1ull << 53);
}

bool DemoBuilder::chance(double probability) { return real(0, 1) < probability; }

QString DemoBuilder::lastName() { return QString::fromUtf8(pick(kLastNames)); }

QString DemoBuilder::firstName(bool female) { return QString::fromUtf8(female ? pick(kFemaleNames) : pick(kMaleNames)); }

QString DemoBuilder::middleName() { return QString::fromUtf8(pick(kLastNames)); }

// Table and column names go into the SQL as they are; the values are bound, in the order of the
// columns. Columns A and B give VALUES (?, ?).
void DemoBuilder::insert(const QString &table, const QStringList &columns, const ValueList &values)
{
    QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(u", ")
                  + QStringLiteral(") VALUES (");
    for (int i = 0; i < columns.size(); ++i)
        sql += i ? QStringLiteral(", ?") : QStringLiteral("?");
    sql += u')';
    m_db.execute(sql, values);
}

void fillDemo(Connection &connection, const QDateTime &now, quint64 seed)
{
    DemoBuilder builder(connection, now, seed);
    Transaction t(connection);
    runDemoSteps(builder);
    // Reached only when no step has thrown.
    t.commit();
}

} // namespace hospitaldb
