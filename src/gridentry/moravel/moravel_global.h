// Export macro of the Moravel library: the control's class is the only thing
// a host links against; everything else stays inside libmoravel.so.
#pragma once

#include <QtCore/qglobal.h>

#if defined(MORAVEL_BUILDING_LIBRARY)
#define MORAVEL_EXPORT Q_DECL_EXPORT
#else
#define MORAVEL_EXPORT Q_DECL_IMPORT
#endif
