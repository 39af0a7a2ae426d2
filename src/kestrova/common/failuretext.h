// The text of a failure the nurse is told of: a database or component call
// that fails during a click ends the click, and its description follows
// the "Error While ..." of the action.
//
//     const QString failure = failureOf([&] { pick(line); });
//     if (!failure.isEmpty())
//         Dialogs::current().message("Error While Requesting Exam  " + failure);
//
// or, where nothing else is done on a failure,
//
//     if (!runReported(QStringLiteral("Error While Saving  "), [&] { save(); })) ...
#pragma once

#include <QString>
#include <functional>

// Runs work; the description of the DatabaseError or ComponentError that
// ended it, empty when it ran to its end. Anything else passes on.
QString failureOf(const std::function<void()> &work);

// Runs work; on such a failure shows errorText followed by its description
// and answers false.
bool runReported(const QString &errorText, const std::function<void()> &work);
