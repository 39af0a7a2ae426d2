// The two sets of template databases the tests copy: the hospital's schema
// alone, and with the demo data of the day the tests are written for. The
// build makes both once (make-test-templates, run by the build before any
// test links); a test program started where they are missing makes its own.
#pragma once

#include <QDateTime>
#include <QString>

namespace testtemplates {

enum class Kind { Empty, Demo };

// The moment the demo data set is built for.
QDateTime demoNow();

// Makes the set in the folder, which must not hold databases yet.
void build(Kind kind, const QString &folder);

} // namespace testtemplates
