// Pellusk.Labresultviewer: shows and prints a patient's laboratory results.
// The workstation keeps one viewer for the whole run; each caller sets the
// properties it needs before it asks the viewer to show.
#pragma once

#include "components/component.h"

namespace Pellusk {

class Labresultviewer : public Component
{
public:
    static constexpr const char *kProgId = "Pellusk.Labresultviewer";
    Labresultviewer(ComponentFactory &factory, const QString &serverName);
};

} // namespace Pellusk
