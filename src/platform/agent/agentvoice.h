// The assistant's voice: the system's speech engine when one is installed,
// silence otherwise (the balloon still shows what is said).
#pragma once

#include <QString>
#include <memory>

class QObject;

class AgentVoice
{
public:
    AgentVoice();
    ~AgentVoice();

    bool isAvailable() const;
    void say(const QString &text);
    bool isSpeaking() const;
    void stop();

private:
    std::unique_ptr<QObject> m_speech; // the engine, when there is one
};
