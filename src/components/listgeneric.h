// prjSelbrin.clsListGeneric: the pick list of medicines by generic name,
// used when the hospital settings say medicines are picked that way.
#pragma once

#include "components/druglist.h"

namespace prjSelbrin {

class clsListGeneric : public DrugPickList
{
public:
    static constexpr const char *kProgId = "prjSelbrin.clsListGeneric";
    clsListGeneric(ComponentFactory &factory, const QString &serverName);

    bool InitConnection(const QString &connectionString) override;
};

} // namespace prjSelbrin
