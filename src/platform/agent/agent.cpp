/*
 * Keeps the loaded characters in a map keyed by the lower-cased id and passes on each one's
 * double-click with the id added.
 */
#include "agent.h"

#include "agentcharacter.h"
#include "agenterror.h"

Agent::Agent(QObject *parent) : QObject(parent) {}

Agent::~Agent() = default;

AgentCharacter &Agent::load(const QString &id, const QString &file)
{
    auto character = std::make_unique<AgentCharacter>(id, file);
    AgentCharacter &loaded = *character;
    connect(&loaded, &AgentCharacter::doubleClicked, this,
            [this, id](int button, int shift, int x, int y) { emit DblClick(id, button, shift, x, y); });
    // The new character is fully built by now, so a bad file has thrown earlier and left the one
    // held under this id in place; on success the old one is destroyed here.
    m_characters[id.toLower()] = std::move(character);
    return loaded;
}

void Agent::unload(const QString &id) { m_characters.erase(id.toLower()); }

bool Agent::isLoaded(const QString &id) const { return m_characters.count(id.toLower()) > 0; }

AgentCharacter &Agent::character(const QString &id) const
{
    const auto it = m_characters.find(id.toLower());
    if (it == m_characters.end())
        throw AgentError(QStringLiteral("The character %1 is not loaded.").arg(id));
    return *it->second;
}
