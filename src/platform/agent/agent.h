// The desktop assistant control: loads characters from their files under an
// id and raises DblClick when the user double-clicks one. Ids are found
// without regard to case, as the assistant platform finds them; the id
// given to DblClick is the one the character was loaded under.
#pragma once

#include <QObject>
#include <map>
#include <memory>

class AgentCharacter;

class Agent : public QObject
{
    Q_OBJECT
public:
    explicit Agent(QObject *parent = nullptr);
    ~Agent() override;

    // Throws AgentError when the file is missing or is no character file.
    AgentCharacter &load(const QString &id, const QString &file);
    // Unloading a character that is not loaded does nothing.
    void unload(const QString &id);
    bool isLoaded(const QString &id) const;
    // Throws AgentError when no character of that id is loaded.
    AgentCharacter &character(const QString &id) const;

signals:
    void DblClick(const QString &characterId, int button, int shift, int x, int y);

private:
    std::map<QString, std::unique_ptr<AgentCharacter>> m_characters; // lower-case id
};
