// prjTovimar.clsListDrugs: the pick list of medicines (by brand) and of
// supplies and charge items. The class keeps the connection string for all
// its instances: a second instance serves with the string given to the
// first, which is how the workstation's supply list works when medicines are
// listed by brand.
#pragma once

#include "components/druglist.h"

namespace prjTovimar {

class clsListDrugs : public DrugPickList
{
public:
    static constexpr const char *kProgId = "prjTovimar.clsListDrugs";
    clsListDrugs(ComponentFactory &factory, const QString &serverName);

    bool InitConnection(const QString &connectionString) override;
    // False: the list shows supplies and charge items, not medicines.
    void setDrugsORCSR(bool drugs);
    bool DrugsORCSR() const { return m_drugs; }

    bool isInitialised() const override;

protected:
    // The string the class was given, by this or another instance.
    QString sharedConnectionString(const char *member) const;

private:
    bool m_drugs = true;
};

} // namespace prjTovimar
