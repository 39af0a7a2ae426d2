// What the two medicine pick lists have in common, so the workstation holds
// either as its medicine list: by brand (prjTovimar.clsListDrugs) or by
// generic name (prjSelbrin.clsListGeneric), as the hospital settings say.
//
// ShowList shows the list modally for the letters in the editor and answers
// the code of the row the nurse picked, empty when she picked none; the
// caller puts the answer into the editor. Its second argument lists the
// inactive items too (the entry windows always pass False).
//
//     const QString code = ws.DrugList().ShowList(*txtEntry, false);
//
// The typed letters are compared literally ("%" and "_" are no wildcards)
// and without regard to case. A list works on a connection of its own,
// opened with the string its class was given on the first list shown.
#pragma once

#include "components/component.h"

#include <QString>
#include <memory>

class Connection;
class QLineEdit;
class QWidget;

class DrugPickList : public Component
{
public:
    ~DrugPickList() override;

    virtual bool InitConnection(const QString &connectionString) = 0;
    // Raises ComponentError before InitConnection, DatabaseError when the
    // item master cannot be read.
    virtual QString ShowList(QLineEdit &editor, bool withInactive) = 0;

protected:
    DrugPickList(ComponentFactory &factory, QString progId, QString serverName);

    // The connection the string names, opened once.
    Connection &listConnection(const QString &connectionString);

private:
    QString m_openedWith;
    std::unique_ptr<Connection> m_connection;
};

namespace druglists {

// The letters as a LIKE pattern that matches texts beginning with them,
// taken literally: "\" is the escape character.
QString beginsWith(const QString &letters);

} // namespace druglists
