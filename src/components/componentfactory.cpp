/*
 * Keeps a table from lower-cased ProgIDs to makers and creates components through it. The
 * constructor fills the table; createObject notes the request, finds the maker, asks the fault
 * plan and only then runs the maker.
 */
#include "componentfactory.h"

#include "codesearch.h"
#include "componenterror.h"
#include "confinement.h"
#include "confinementresults.h"
#include "currentuser.h"
#include "druglookup.h"
#include "icdsearch.h"
#include "keypress.h"
#include "labresultviewer.h"
#include "listdrugs.h"
#include "listgeneric.h"
#include "patientsearch.h"
#include "request.h"
#include "results.h"

namespace {

template <typename T>
void add(ComponentFactory &factory)
{
    // T must offer kProgId and a constructor taking the factory and the server name; the maker
    // hands the new object on as a plain Component.
    factory.registerComponent(QString::fromLatin1(T::kProgId), [](ComponentFactory &f, const QString &server) {
        return std::unique_ptr<Component>(std::make_unique<T>(f, server));
    });
}

} // namespace

ComponentFactory::ComponentFactory()
{
    // Passing *this from the constructor works because the members are already built when its body
    // runs, and add only inserts into m_makers.
    add<Halvex_User::clsCurrentuser>(*this);
    add<Quorvant::clsPatientSearch>(*this);
    add<prjTovimar::clsListDrugs>(*this);
    add<prjSelbrin::clsListGeneric>(*this);
    add<prjBastel::clsDrug>(*this);
    add<Pellusk::Labresultviewer>(*this);
    add<Norvik100::KeyPress>(*this);
    add<Dalmoret::clsCodeSearch>(*this);
    add<Fenwyr::ICDCodeSearch>(*this);
    add<Ostrelia_activity::clsRequest>(*this);
    add<Ostrelia_activity::clsResults>(*this);
    add<Ostrelia_activity::clsConfinement>(*this);
    add<Ostrelia_activity::clsConfinementResults>(*this);
}

void ComponentFactory::registerComponent(const QString &progId, Maker maker)
{
    // insert replaces an entry with the same key, so registering a ProgID again, in whatever case,
    // overrides the earlier maker.
    m_makers.insert(progId.toLower(), std::move(maker));
}

std::unique_ptr<Component> ComponentFactory::createObject(const QString &progId, const QString &serverName)
{
    // Noted before the checks, so a creation that then throws is recorded too.
    m_faults.noteCreate(progId, serverName);
    const auto maker = m_makers.constFind(progId.toLower());
    if (maker == m_makers.constEnd())
        throw ComponentError(QStringLiteral("Cannot create the component %1: it is not installed.").arg(progId));
    const QString failure = m_faults.creationFailure(progId);
    // A failure planned with an empty description counts as none planned.
    if (!failure.isEmpty())
        throw ComponentError(QStringLiteral("Cannot create the component %1: %2").arg(progId, failure));
    return (*maker)(*this, serverName);
}

void ComponentFactory::throwWrongKind(const QString &progId)
{
    throw ComponentError(QStringLiteral("The component %1 is not of the kind its caller expects.").arg(progId));
}
