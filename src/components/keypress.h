// Norvik100.KeyPress: key filters for code and name boxes.
#pragma once

#include "components/component.h"

namespace Norvik100 {

class KeyPress : public Component
{
public:
    static constexpr const char *kProgId = "Norvik100.KeyPress";
    KeyPress(ComponentFactory &factory, const QString &serverName);
};

} // namespace Norvik100
