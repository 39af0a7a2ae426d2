// prjSelbrin.clsListGeneric: the pick list of medicines by generic name,
// used when the hospital settings say medicines are picked that way. Each
// generic whose name or code begins with the letters (or one of whose items
// does) is listed with its classification, and under it the items of the
// master that carry it; picking the generic answers the generic's code,
// picking an item the item's own code.
#pragma once

#include "components/druglist.h"

namespace prjSelbrin {

class clsListGeneric : public DrugPickList
{
public:
    static constexpr const char *kProgId = "prjSelbrin.clsListGeneric";
    clsListGeneric(ComponentFactory &factory, const QString &serverName);

    bool InitConnection(const QString &connectionString) override;
    QString ShowList(QLineEdit &editor, bool withInactive) override;
};

} // namespace prjSelbrin
