// Components that are handed a connection string open connections of their
// own with it, as the hospital's components do. The string is the one the
// current user's connection describes itself with.
#pragma once

#include "platform/data/connection.h"

#include <memory>

namespace components {

// True when the string names databases this workstation can open.
bool canOpen(const QString &connectionString);

// Throws DatabaseError when the string names no database that can be opened.
std::unique_ptr<Connection> openConnection(const QString &connectionString);

} // namespace components
