// prjTovimar.clsListDrugs: the pick list of medicines (by brand: each item of
// the master under its own name) and of supplies and charge items. The
// class keeps the connection string for all its instances: a second
// instance serves with the string given to the first, which is how the
// workstation's supply list works when medicines are listed by brand.
//
// With a location the list holds the items that location stocks, medicines
// and supplies alike; without one, the medicines (DrugsORCSR True) or the
// supplies (False) of the master.
//
//     const QString code = ws.SupplyList().ShowList(typed, false, "21");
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

    QString ShowList(QLineEdit &editor, bool withInactive) override;
    QString ShowList(QLineEdit &editor, bool withInactive, const QString &location);
    QString ShowList(const QString &letters, bool withInactive, const QString &location);

    bool isInitialised() const override;

protected:
    // The string the class was given, by this or another instance.
    QString sharedConnectionString(const char *member) const;

private:
    QString show(const QString &letters, bool withInactive, const QString *location, QWidget *owner);

    bool m_drugs = true;
};

} // namespace prjTovimar
