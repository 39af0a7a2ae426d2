// The workstation as a desktop program: its own icon on its windows, the
// toolbar's faces of one size and style, and the folder the program finds
// its report files in, built or installed.
#include "kestrova/common/testworkstation.h"
#include "kestrova/shell/desktopart.h"
#include "kestrova/shell/mdidrmenu.h"
#include "support/forms/controls.h"

#include <QDir>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

// QIcon has no equality operator, so faces are compared by rendering both sides at the same size
// and comparing the resulting images.
TEST(DesktopArt, TheMainWindowWearsTheProgramsIconAndTheToolbarOneSetOfFaces)
{
    TestWorkstation t;
    mdiDRMenu main(t.ws(), StartupEnvironment{});
    const QIcon icon = main.windowIcon();
    ASSERT_FALSE(icon.isNull());
    // An icon can be non-null and still list no sizes, so this is a separate condition from the
    // one above.
    EXPECT_FALSE(icon.availableSizes().isEmpty());
    EXPECT_EQ(icon.pixmap(48).toImage(), desktopart::programIcon().pixmap(48).toImage());

    const QSize size(desktopart::kToolbarIconSize, desktopart::kToolbarIconSize);
    EXPECT_EQ(main.Toolbar1->iconSize(), size);
    // Button names and face names do not match one to one by wording: Open carries the patients
    // face and cmdCommunication the results face. A new button needs its own pair here.
    const struct { const char *button, *face; } faces[] = {
        {"Toolbar1(Open)", "patients"}, {"Toolbar1(Report)", "reports"}, {"Toolbar1(Exit)", "exit"}, {"cmdCommunication", "results"},
    };
    for (const auto &f : faces) {
        auto &button = testui::control<QToolButton>(&main, QString::fromLatin1(f.button));
        EXPECT_EQ(button.iconSize(), size) << f.button;
        EXPECT_EQ(button.icon().pixmap(size).toImage(), desktopart::toolbarIcon(QString::fromLatin1(f.face)).pixmap(size).toImage())
            << f.button;
    }
}

TEST(DesktopArt, TheProgramFindsItsReportsBesideItOrInItsInstallation)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    struct Case
    {
        const char *what, *program, *reports, *expected;
    };
    // The cases share one root and run in order, so folders made by earlier cases remain. The last
    // case is therefore looked up while usr/share/kestrova/Reports exists, and must still fall
    // back to its own opt/bin.
    const Case cases[] = {
        {"the build tree", "build/src/kestrova", "build/src/kestrova/Reports", "build/src/kestrova"},
        {"an installation", "usr/bin", "usr/share/kestrova/Reports", "usr/share/kestrova"},
        {"nothing to find", "opt/bin", nullptr, "opt/bin"},
    };
    for (const Case &c : cases) {
        dir.mkpath(QString::fromLatin1(c.program));
        if (c.reports)
            dir.mkpath(QString::fromLatin1(c.reports));
        // The expected side is canonical, with symbolic links resolved, and canonicalPath gives an
        // empty string for a missing folder. The expected folder must therefore exist by now; for
        // the installation, creating Reports also created its parent.
        EXPECT_EQ(desktopart::programFolder(dir.filePath(QString::fromLatin1(c.program))),
                  QDir(dir.filePath(QString::fromLatin1(c.expected))).canonicalPath())
            << c.what;
    }
}
