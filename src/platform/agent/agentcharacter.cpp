/*
 * Unpacks a character bundle into pictures and animations, then plays queued requests on one
 * window and one voice. A single-shot timer drives the queue: each timeout calls stepped(), which
 * fetches the next request through runNext(), advances the running one or ends it through
 * finishCurrent(). While m_current is set, the timer must be running or about to be restarted, or
 * the queue stalls. The bundle stays registered under a root of its own until the destructor.
 */
#include "agentcharacter.h"

#include "agenterror.h"
#include "agentvoice.h"
#include "characterwindow.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QResource>
#include <QTimer>
#include <QUuid>

namespace {

// Length of one speech step. A text of 50 characters is given 3500 ms by speechMs(), which makes
// 3500 / 150 = 23 steps; one of 5 characters is raised to 1500 ms, or 10 steps.
constexpr int kSpeechTickMs = 150;

// About what a voice needs for the text, also when there is no voice.
int speechMs(const QString &text) { return qBound(1500, int(text.size()) * 70, 8000); }

} // namespace

QString AgentCharacter::Request::describe() const
{
    switch (kind) {
    case Kind::Show:
        return QStringLiteral("Show");
    case Kind::Hide:
        return QStringLiteral("Hide");
    case Kind::MoveTo:
        return QStringLiteral("MoveTo %1,%2").arg(point.x()).arg(point.y());
    case Kind::Play:
        return QStringLiteral("Play ") + text;
    case Kind::Speak:
        return QStringLiteral("Speak ") + text;
    }
    return {};
}

AgentCharacter::AgentCharacter(const QString &id, const QString &file, QObject *parent)
    : QObject(parent), m_id(id), m_file(file), m_step(std::make_unique<QTimer>())
{
    // Comes first because the window needs the frame size and title it reads. If it throws, the
    // destructor does not run, so readFile() takes back its own registration before throwing.
    readFile(file);
    m_window = std::make_unique<CharacterWindow>(m_frameSize);
    m_window->setWindowTitle(m_name);
    connect(m_window.get(), &CharacterWindow::doubleClicked, this, &AgentCharacter::doubleClicked);
    m_voice = std::make_unique<AgentVoice>();
    m_step->setSingleShot(true);
    connect(m_step.get(), &QTimer::timeout, this, &AgentCharacter::stepped);
    showFrame(m_restFrame);
    m_window->placeCharacterAt(m_position);
}

AgentCharacter::~AgentCharacter()
{
    m_step->stop();
    m_window.reset();
    QResource::unregisterResource(m_file, m_resourceRoot);
}

void AgentCharacter::readFile(const QString &file)
{
    if (!QFileInfo::exists(file))
        throw AgentError(QStringLiteral("The character file %1 does not exist.").arg(file));
    // A fresh root per object keeps bundles apart, since each holds a character.json, and lets one
    // file be loaded twice at a time.
    m_resourceRoot = QStringLiteral("/agent-") + QUuid::createUuid().toString(QUuid::Id128);
    if (!QResource::registerResource(file, m_resourceRoot))
        throw AgentError(QStringLiteral("The file %1 is not a character file.").arg(file));
    const QString root = u':' + m_resourceRoot + u'/';
    QFile description(root + QStringLiteral("character.json"));
    QJsonParseError parseError;
    const QJsonDocument doc =
        description.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(description.readAll(), &parseError) : QJsonDocument();
    if (!doc.isObject()) {
        QResource::unregisterResource(file, m_resourceRoot);
        throw AgentError(QStringLiteral("The character file %1 has no readable description.").arg(file));
    }
    const QJsonObject o = doc.object();
    m_name = o.value(u"name").toString(m_id);
    const QJsonArray size = o.value(u"frameSize").toArray();
    m_frameSize = QSize(size.at(0).toInt(128), size.at(1).toInt(128));
    // Loads a picture the first time its name comes up and gives the name back. A missing picture
    // is stored as a null image, which showFrame() replaces with the rest frame.
    auto frame = [&](const QString &name) {
        if (!m_frames.contains(name))
            m_frames.insert(name, QImage(root + name + QStringLiteral(".png")));
        return name;
    };
    m_restFrame = frame(o.value(u"rest").toString(QStringLiteral("rest")));
    for (const QJsonValue v : o.value(u"speaking").toArray())
        m_speakingFrames << frame(v.toString());
    // stepped() takes a remainder by the size of this list, so it must not be empty.
    if (m_speakingFrames.isEmpty())
        m_speakingFrames << m_restFrame;
    const QJsonObject animations = o.value(u"animations").toObject();
    for (auto it = animations.begin(); it != animations.end(); ++it) {
        Frames frames;
        for (const QJsonValue step : it.value().toArray()) {
            const QJsonArray pair = step.toArray();
            frames.append({frame(pair.at(0).toString()), pair.at(1).toInt(100)});
        }
        m_animations.insert(it.key().toLower(), frames);
    }
    if (m_frames.value(m_restFrame).isNull()) {
        QResource::unregisterResource(file, m_resourceRoot);
        throw AgentError(QStringLiteral("The character file %1 has no picture of the character at rest.").arg(file));
    }
}

void AgentCharacter::Show() { enqueue({Request::Kind::Show, {}, {}}); }
void AgentCharacter::Hide() { enqueue({Request::Kind::Hide, {}, {}}); }
void AgentCharacter::MoveTo(int x, int y) { enqueue({Request::Kind::MoveTo, {}, QPoint(x, y)}); }
void AgentCharacter::Play(const QString &animation) { enqueue({Request::Kind::Play, animation, {}}); }
void AgentCharacter::Speak(const QString &text) { enqueue({Request::Kind::Speak, text, {}}); }

void AgentCharacter::Stop()
{
    // Clearing the queue and the running request and stopping the timer leave nothing pending, so
    // the next enqueue() starts the timer afresh. idle() is not emitted.
    m_queue.clear();
    m_current.reset();
    m_step->stop();
    m_voice->stop();
    showFrame(m_restFrame);
}

bool AgentCharacter::isBalloonVisible() const { return m_window->isBalloonVisible(); }

void AgentCharacter::setBalloonVisible(bool visible) { m_window->setBalloonVisible(visible && (m_balloonStyle & kBalloonOn)); }

QStringList AgentCharacter::pendingRequests() const
{
    QStringList out;
    if (m_current)
        out << m_current->describe();
    for (const Request &r : m_queue)
        out << r.describe();
    return out;
}

bool AgentCharacter::isVisible() const { return m_window->isVisible(); }

void AgentCharacter::enqueue(Request r)
{
    m_queue.push_back(std::move(r));
    // A running request restarts the timer itself, so only a resting queue needs a start here. The
    // zero delay lets the caller return before anything runs.
    if (!m_current && !m_step->isActive())
        m_step->start(0);
}

void AgentCharacter::stepped()
{
    if (!m_current) {
        runNext();
        return;
    }
    if (m_current->kind == Request::Kind::Play) {
        if (m_playIndex >= m_playing.size()) {
            finishCurrent();
            return;
        }
        const auto &[frame, ms] = m_playing[m_playIndex++];
        showFrame(frame);
        m_step->start(ms);
        return;
    }
    if (m_current->kind == Request::Kind::Speak) {
        ++m_speechTicks;
        // Both conditions count: the estimate keeps the balloon up when there is no voice, and a
        // voice slower than the estimate is waited for. With 10 steps needed and no voice, the
        // tenth step ends the speech after about 9 x 150 = 1350 ms.
        if (m_speechTicks >= m_speechTicksNeeded && !m_voice->isSpeaking()) {
            showFrame(m_restFrame);
            if (m_balloonStyle & kBalloonAutoHide)
                m_window->setBalloonVisible(false);
            finishCurrent();
            return;
        }
        showFrame(m_speakingFrames[m_speechTicks % m_speakingFrames.size()]);
        m_step->start(kSpeechTickMs);
        return;
    }
    // Show, Hide and MoveTo did their work in runNext() and end at their first step.
    finishCurrent();
}

void AgentCharacter::runNext()
{
    if (m_queue.empty()) {
        // The timer is not running here, so a slot that queues a request sets the queue going
        // again.
        emit idle();
        return;
    }
    m_current = m_queue.front();
    m_queue.pop_front();
    switch (m_current->kind) {
    case Request::Kind::Show:
        showFrame(m_restFrame);
        m_window->placeCharacterAt(m_position);
        m_window->show();
        break;
    case Request::Kind::Hide:
        m_window->setBalloonVisible(false);
        m_window->hide();
        break;
    case Request::Kind::MoveTo:
        // position() changes when the move runs, not when it is queued.
        m_position = m_current->point;
        m_window->placeCharacterAt(m_position);
        break;
    case Request::Kind::Play:
        // Keys are stored in lower case, so any casing finds the animation. An unknown name gives
        // an empty list, and the request ends at its first step without changing the picture.
        m_playing = m_animations.value(m_current->text.toLower());
        m_playIndex = 0;
        break;
    case Request::Kind::Speak:
        m_window->setBalloonText(m_current->text);
        if (m_balloonStyle & kBalloonOn)
            m_window->setBalloonVisible(true);
        m_voice->say(m_current->text);
        m_speechTicks = 0;
        m_speechTicksNeeded = speechMs(m_current->text) / kSpeechTickMs;
        break;
    }
    m_step->start(0);
}

void AgentCharacter::finishCurrent()
{
    m_current.reset();
    m_step->start(0);
}

void AgentCharacter::showFrame(const QString &frame)
{
    const QImage image = m_frames.value(frame);
    m_window->setFrame(image.isNull() ? m_frames.value(m_restFrame) : image);
}
