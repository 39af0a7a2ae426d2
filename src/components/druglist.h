// What the two medicine pick lists have in common, so the workstation holds
// either as its medicine list: by brand (prjTovimar.clsListDrugs) or by
// generic name (prjSelbrin.clsListGeneric), as the hospital settings say.
#pragma once

#include "components/component.h"

class DrugPickList : public Component
{
public:
    virtual bool InitConnection(const QString &connectionString) = 0;

protected:
    using Component::Component;
};
