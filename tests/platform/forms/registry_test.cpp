/*
 * Checks how the registry builds, loads, lists and unloads windows, using small numbered forms
 * that write their load and unload to one shared log. The tests reach a form through the typed
 * accessors of App, which call the registry's get, so a touch is what loads it. Each test clears
 * the log first, because it outlives the test. Unloading and freeing are separate steps: settle
 * delivers the pending deletions.
 */
#include "platform/forms/formsregistry.h"
#include "platform/forms/textbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Shared by the window types below, so it shows the order of events across different windows.
QStringList g_log;

// A window that notes its load and unload, optionally failing to unload.
template <int N>
class Window : public Form
{
public:
    explicit Window(bool failUnload = false) : m_failUnload(failUnload)
    {
        setObjectName(QStringLiteral("frm%1").arg(N));
        txtBox = new TextBox(QStringLiteral("txtBox"), this);
    }
    TextBox *txtBox;
    int loads = 0;

protected:
    void load() override
    {
        // Counted per object: a window built afresh starts again at 0.
        ++loads;
        txtBox->setText(QStringLiteral("loaded"));
        g_log << QStringLiteral("load %1").arg(N);
    }
    void unload() override
    {
        // Logged before the throw, so a failing unload still shows its place in the order.
        g_log << QStringLiteral("unload %1").arg(N);
        if (m_failUnload)
            throw std::runtime_error("refused");
    }

private:
    bool m_failUnload;
};

// An application object with typed accessors, as the program's own has.
struct App
{
    FormsRegistry forms;
    Window<1> &first() { return forms.get<Window<1>>(); }
    // The true reaches failUnload when the window is built; later calls pass it again but return
    // the loaded window.
    Window<2> &second() { return forms.get<Window<2>>(true); }
    Window<3> &third() { return forms.get<Window<3>>(); }
};

void settle()
{
    // A null receiver means the pending deletions of any object are delivered; the tests run no
    // event loop that would do it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(FormsRegistry, TouchingAControlLoadsTheWindowFirstAndOnce)
{
    g_log.clear();
    App app;
    EXPECT_FALSE(app.forms.isLoaded<Window<1>>());
    EXPECT_EQ(app.first().txtBox->text(), "loaded") << "the load ran before the control was read";
    app.first().txtBox->setText("typed");
    EXPECT_EQ(app.first().txtBox->text(), "typed");
    EXPECT_EQ(app.first().loads, 1);
    EXPECT_TRUE(app.forms.isLoaded<Window<1>>());
}

TEST(FormsRegistry, UnloadsAllFromTheLastLoadedToTheFirstPastAFailure)
{
    g_log.clear();
    App app;
    app.third();
    app.first();
    app.second(); // its unload fails
    // Touching the windows again here neither loads them twice nor changes their order, as the log
    // below confirms.
    EXPECT_EQ(app.forms.loaded(), (QList<QWidget *>{&app.third(), &app.first(), &app.second()}));

    app.forms.unloadAll();
    EXPECT_EQ(g_log, QStringList({"load 3", "load 1", "load 2", "unload 2", "unload 1", "unload 3"}));
    EXPECT_EQ(app.forms.count(), 0);
    settle();
}

TEST(FormsRegistry, AnUnloadedWindowIsBuiltAfreshOnTheNextTouch)
{
    g_log.clear();
    App app;
    // Turns null when the window is deleted, so it can be tested afterwards without touching freed
    // memory.
    QPointer<QWidget> old = &app.first();
    app.first().txtBox->setText("typed");
    app.forms.unload<Window<1>>();
    EXPECT_FALSE(app.forms.isLoaded<Window<1>>());
    settle();
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(app.first().txtBox->text(), "loaded");
    EXPECT_EQ(g_log, QStringList({"load 1", "unload 1", "load 1"}));
}

TEST(FormsRegistry, TheCloseBoxUnloadsAndHidingKeepsTheWindow)
{
    g_log.clear();
    App app;
    app.first().show();
    app.first().hide();
    EXPECT_TRUE(app.forms.isLoaded<Window<1>>()) << "hidden, not unloaded";
    app.first().close();
    EXPECT_FALSE(app.forms.isLoaded<Window<1>>());
    EXPECT_EQ(g_log, QStringList({"load 1", "unload 1"}));
    settle();
}

TEST(FormsRegistry, AWindowMadeOnItsOwnRunsItsUnloadWhenClosedAndStays)
{
    g_log.clear();
    Window<4> w;
    w.show();
    w.close();
    // No "load 4" comes first: building and showing a form outside the registry doesn't run its
    // load.
    EXPECT_EQ(g_log, QStringList({"unload 4"}));
    EXPECT_FALSE(w.isVisible());
    // The window is a local variable, so closing must not have posted a deletion for it; one would
    // be delivered here.
    settle();
}
