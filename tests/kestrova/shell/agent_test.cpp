// The assistant: loading its character, queuing requests, stopping them,
// and the speech balloon.
#include "platform/agent/agent.h"
#include "platform/agent/agentcharacter.h"
#include "platform/agent/agenterror.h"
#include "platform/agent/characterwindow.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The path is joined at compile time from two adjacent string literals, so KESTROVA_PROGRAM_DIR
// must expand to a quoted literal, and tests that load the character need merlin.acs in that
// folder.
const QString kCharacterFile = QStringLiteral(KESTROVA_PROGRAM_DIR "/merlin.acs");

TEST(Agent, LoadsTheCharacterFileAndFindsItWhateverTheCase)
{
    Agent agent;
    AgentCharacter &merlin = agent.load(QStringLiteral("merlin"), kCharacterFile);
    // Comparing addresses shows that the lookup returns the object made by load, not an equal copy
    // or a second load.
    EXPECT_EQ(&agent.character(QStringLiteral("Merlin")), &merlin);
    EXPECT_TRUE(merlin.animations().contains(QStringLiteral("announce")));
    EXPECT_TRUE(merlin.animations().contains(QStringLiteral("idle1_1")));
    // The name differs in case from the one given to load, so this also checks that unloading
    // ignores case. The merlin reference is not touched after this line.
    agent.unload(QStringLiteral("Merlin"));
    EXPECT_FALSE(agent.isLoaded(QStringLiteral("merlin")));
    agent.unload(QStringLiteral("merlin")); // not loaded: nothing happens
    EXPECT_THROW(agent.character(QStringLiteral("merlin")), AgentError);
}

TEST(Agent, AMissingOrForeignCharacterFileIsANamedError)
{
    QTemporaryDir dir;
    const QString foreign = dir.filePath(QStringLiteral("merlin.acs"));
    QFile f(foreign);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a character");
    // Closing flushes the buffered bytes, so load meets a file with the wrong content and not an
    // empty one.
    f.close();
    Agent agent;
    // The first path was never created and the second exists with foreign content. Both must end
    // in an AgentError whose description contains the path.
    for (const QString &file : {dir.filePath(QStringLiteral("none.acs")), foreign}) {
        SCOPED_TRACE(file.toStdString());
        try {
            agent.load(QStringLiteral("merlin"), file);
            // FAIL returns from the test, so the second path is not tried if the first one loads.
            FAIL() << "loaded";
        } catch (const AgentError &e) {
            EXPECT_TRUE(e.description().contains(file));
        }
    }
}

TEST(Agent, RequestsQueueAndRunOneAfterTheOther)
{
    Agent agent;
    AgentCharacter &merlin = agent.load(QStringLiteral("merlin"), kCharacterFile);
    // The spy is connected before the first request, so an idle signal from this queue cannot be
    // missed.
    QSignalSpy idle(&merlin, &AgentCharacter::idle);
    merlin.setBalloonStyle(AgentCharacter::kBalloonOn);
    merlin.Show();
    merlin.MoveTo(650, 450);
    merlin.Speak(QStringLiteral("You have discharge notice."));
    // This call adds no entry to the pending list checked next, and the balloon is still expected
    // to be visible once the queue has run.
    merlin.setBalloonVisible(false);
    EXPECT_EQ(merlin.pendingRequests(), (QStringList{QStringLiteral("Show"), QStringLiteral("MoveTo 650,450"),
                                                     QStringLiteral("Speak You have discharge notice.")}));
    EXPECT_FALSE(merlin.isVisible()); // nothing ran yet: requests return at once
    // Waiting runs the event loop, which is what lets the queued requests proceed.
    ASSERT_TRUE(idle.wait(15000));
    EXPECT_TRUE(merlin.isVisible());
    EXPECT_EQ(merlin.position(), QPoint(650, 450));
    // A balloon that does not hide by itself stays with what was said.
    EXPECT_TRUE(merlin.isBalloonVisible());
    EXPECT_EQ(merlin.window()->balloonText(), QStringLiteral("You have discharge notice."));

    merlin.Hide();
    // The wait needs a fresh signal, so the idle already recorded for the first batch does not
    // satisfy it.
    ASSERT_TRUE(idle.wait(15000));
    EXPECT_FALSE(merlin.isVisible());
    EXPECT_FALSE(merlin.isBalloonVisible());
}

TEST(Agent, StopDropsTheRunningAndTheQueuedRequests)
{
    Agent agent;
    AgentCharacter &merlin = agent.load(QStringLiteral("merlin"), kCharacterFile);
    merlin.Play(QStringLiteral("announce"));
    merlin.Speak(QStringLiteral("One"));
    merlin.Play(QStringLiteral("idle1_1"));
    // Without this turn of the event loop, Stop would only be tried on requests that had not yet
    // started.
    QTest::qWait(20); // the first request is running
    merlin.Stop();
    EXPECT_TRUE(merlin.pendingRequests().isEmpty());
}

TEST(Agent, ADoubleClickNamesTheCharacterAsItWasLoaded)
{
    Agent agent;
    AgentCharacter &merlin = agent.load(QStringLiteral("merlin"), kCharacterFile);
    QSignalSpy clicks(&agent, &Agent::DblClick);
    merlin.Show();
    QTest::qWait(20);
    // The y coordinate skips kBalloonHeight, so the click lands 40 pixels below a strip of that
    // height at the top of the window.
    QTest::mouseDClick(merlin.window(), Qt::LeftButton, Qt::NoModifier, QPoint(40, CharacterWindow::kBalloonHeight + 40));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toString(), QStringLiteral("merlin"));
    EXPECT_EQ(clicks[0][1].toInt(), 1);
}

} // namespace
