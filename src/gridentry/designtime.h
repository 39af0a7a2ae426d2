// For the Designer plugin only: marks a control as placed in a form
// designer, whose property editor cannot take a refused value as an error.
#pragma once

#include "moravel/gridentry.h"

namespace Moravel {

MORAVEL_EXPORT void setDesignTime(GridEntry *grid, bool designTime);

} // namespace Moravel
