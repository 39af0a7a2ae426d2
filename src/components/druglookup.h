// prjBastel.clsDrug: looks up a medicine or supply and keeps its stock card.
#pragma once

#include "components/component.h"

namespace prjBastel {

class clsDrug : public Component
{
public:
    static constexpr const char *kProgId = "prjBastel.clsDrug";
    clsDrug(ComponentFactory &factory, const QString &serverName);

    bool InitConnect(const QString &connectionString);
};

} // namespace prjBastel
