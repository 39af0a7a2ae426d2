/*
 * Hands text to the Qt speech engine when the build has one and the constructor could open it;
 * otherwise m_speech stays null, say() and stop() do nothing and isSpeaking() is false.
 */
#include "agentvoice.h"

#include <QObject>

#ifdef KESTROVA_HAVE_SPEECH
#include <QTextToSpeech>

// The cast holds because the constructor stores nothing but a QTextToSpeech in this pointer.
static QTextToSpeech *engine(const std::unique_ptr<QObject> &o) { return static_cast<QTextToSpeech *>(o.get()); }
#endif

AgentVoice::AgentVoice()
{
#ifdef KESTROVA_HAVE_SPEECH
    // Offscreen test runs stay silent.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == u"offscreen" || QTextToSpeech::availableEngines().isEmpty())
        return;
    m_speech = std::make_unique<QTextToSpeech>();
    if (engine(m_speech)->state() == QTextToSpeech::Error)
        m_speech.reset();
#endif
}

AgentVoice::~AgentVoice() = default;

bool AgentVoice::isAvailable() const { return bool(m_speech); }

void AgentVoice::say([[maybe_unused]] const QString &text)
{
#ifdef KESTROVA_HAVE_SPEECH
    if (m_speech)
        engine(m_speech)->say(text);
#endif
}

// AgentCharacter polls this to hold a speech open; without an engine its time estimate alone
// decides.
bool AgentVoice::isSpeaking() const
{
#ifdef KESTROVA_HAVE_SPEECH
    return m_speech && engine(m_speech)->state() == QTextToSpeech::Speaking;
#else
    return false;
#endif
}

void AgentVoice::stop()
{
#ifdef KESTROVA_HAVE_SPEECH
    if (m_speech)
        engine(m_speech)->stop();
#endif
}
