// One assistant character: its art from a character file, a small frameless
// window on the desktop with a speech balloon, and a queue of requests.
// Show, Hide, MoveTo, Play and Speak join the queue and return at once; the
// queue runs them one after the other on the window thread. Stop ends the
// running request and drops the queued ones. The balloon's style and
// visibility are set at once, not queued.
//
// A character file is a Qt binary resource bundle holding character.json
// (frame size, rest and speaking frames, animations as lists of frame and
// milliseconds) and the frames as PNG pictures.
#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>

class AgentVoice;
class CharacterWindow;
class QTimer;

class AgentCharacter : public QObject
{
    Q_OBJECT
public:
    // Balloon style bits.
    static constexpr int kBalloonOn = 1;
    static constexpr int kBalloonSizeToText = 2;
    static constexpr int kBalloonAutoHide = 4;
    static constexpr int kBalloonAutoPace = 8;

    // Throws AgentError when the file cannot be read as a character.
    AgentCharacter(const QString &id, const QString &file, QObject *parent = nullptr);
    ~AgentCharacter() override;

    const QString &id() const { return m_id; }
    const QString &name() const { return m_name; }

    void Show();
    void Hide();
    void MoveTo(int x, int y);
    void Play(const QString &animation);
    void Speak(const QString &text);
    void Stop();

    int balloonStyle() const { return m_balloonStyle; }
    void setBalloonStyle(int style) { m_balloonStyle = style; }
    bool isBalloonVisible() const;
    void setBalloonVisible(bool visible);

    // The running request first, then the queued ones: "Show", "Hide",
    // "MoveTo 650,450", "Play announce", "Speak <text>".
    QStringList pendingRequests() const;
    bool isVisible() const;
    // Top-left corner of the character on the screen.
    QPoint position() const { return m_position; }
    QStringList animations() const { return m_animations.keys(); }
    CharacterWindow *window() const { return m_window.get(); }

signals:
    void doubleClicked(int button, int shift, int x, int y);
    // The queue ran empty.
    void idle();

private:
    struct Request
    {
        enum class Kind { Show, Hide, MoveTo, Play, Speak } kind;
        QString text;
        QPoint point;
        QString describe() const;
    };
    using Frames = QList<QPair<QString, int>>;

    void readFile(const QString &file);
    void enqueue(Request r);
    void runNext();
    void stepped();
    void finishCurrent();
    void showFrame(const QString &frame);

    QString m_id, m_name, m_resourceRoot, m_file;
    QHash<QString, QImage> m_frames;
    QHash<QString, Frames> m_animations;
    QString m_restFrame;
    QStringList m_speakingFrames;
    QSize m_frameSize;

    std::unique_ptr<CharacterWindow> m_window;
    std::unique_ptr<AgentVoice> m_voice;
    std::unique_ptr<QTimer> m_step;
    std::deque<Request> m_queue;
    std::optional<Request> m_current;
    Frames m_playing;
    int m_playIndex = 0;
    int m_speechTicks = 0;
    int m_speechTicksNeeded = 0;
    QPoint m_position{650, 450};
    int m_balloonStyle = kBalloonOn | kBalloonSizeToText | kBalloonAutoHide | kBalloonAutoPace;
};
