// Report files are opened under the names the callers spell, which mix
// ".RPT", ".Rpt" and ".rpt" (and "Reports" for a folder named "reports"), so
// every part of a path is matched ignoring case when the exact spelling is
// not there.
#pragma once

#include <QString>

namespace reports {

// The existing file that the path names, ignoring case where the exact
// spelling is missing; empty when there is none. Back-slashes count as
// separators. When several entries differ only in case, the exact one wins,
// then the first in name order.
QString findFileIgnoringCase(const QString &path);

// A file of this name (only its last part counts) in the folder.
QString findInFolder(const QString &folder, const QString &name);

} // namespace reports
