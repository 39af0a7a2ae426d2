// How the results' events tell a failure: a database or component call that
// fails ends the event's work, and one message, "Error While " and the
// action followed by the failure's description, tells the nurse; the
// program goes on.
//
//     if (!results::runReported("Loading Results", [&] { tab.load(); })) ...
#pragma once

#include <functional>

namespace results {

// False when the work failed and the failure has been told.
bool runReported(const char *action, const std::function<void()> &work);

} // namespace results
