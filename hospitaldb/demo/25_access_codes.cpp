// The access codes the demo employees sign transactions with, stored as the
// directory stores them: enciphered with the demo installation's cipher key
// and start value, the ones scripts/run writes into the demo installation
// settings. A real directory's codes come with its own installation's key.
// Every demo employee's access code is "demo" (the README says so).
#include "demobuilder.h"
#include "accesscode/modencryption.h"

namespace hospitaldb {

void demo_25_access_codes(DemoBuilder &b)
{
    const QString demoKey = QStringLiteral("MARIPOSALUNES");
    const int demoStart = 173;
    const QString stored = Cipher_AccessCode(QStringLiteral("E"), demoKey, QStringLiteral("demo"), demoStart).trimmed();
    b.db().execute(QStringLiteral("UPDATE PASSWORD..tbpasswordmain SET AccessCode = ?"), {Value(stored)});
}

} // namespace hospitaldb
