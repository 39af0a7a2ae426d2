// The server functions the hospital's statements use, registered on every
// SQLite connection: GETDATE() reads the server clock; the others follow the
// server's meaning of the same names.
#pragma once

#include <memory>

struct sqlite3;
class ServerClock;

namespace sqlfunctions {

void registerAll(sqlite3 *db, std::shared_ptr<ServerClock> clock);

} // namespace sqlfunctions
