// The library's registration record, its factory and its unload answer.
#include "gridentryfixture.h"

#include <moravel/registration.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace gridtest;

namespace {

// Calls the library's C entry points as a host would: registering and unregistering its JSON
// record, asking for the class factory, and asking whether the library may be unloaded.
// RegistryFolder points MORAVEL_REGISTRY_DIR at a test's temporary folder for as long as the
// object lives. The variable belongs to the whole process, so two such objects must not overlap.
class RegistryFolder
{
public:
    explicit RegistryFolder(const QString &path) { qputenv("MORAVEL_REGISTRY_DIR", path.toLocal8Bit()); }
    // Removes the variable; a value set before the test is not put back.
    ~RegistryFolder() { qunsetenv("MORAVEL_REGISTRY_DIR"); }
};

} // namespace

TEST(GridEntryRegistration, RegisterWritesTheRecordAndUnregisterRemovesIt)
{
    QTemporaryDir dir;
    // Names a subfolder that does not exist yet, so registering has to create it. Declared after
    // dir and so destroyed first: the variable is gone before the folder is.
    RegistryFolder folder(dir.filePath(QStringLiteral("registry")));
    ASSERT_EQ(moravel_register_server(), MORAVEL_OK);
    QFile file(dir.filePath(QStringLiteral("registry/Moravel.GridEntry.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    EXPECT_EQ(record.value(QStringLiteral("progId")).toString(), QStringLiteral("Moravel.GridEntry"));
    EXPECT_EQ(record.value(QStringLiteral("threadingModel")).toString(), QStringLiteral("apartment"));
    EXPECT_EQ(record.value(QStringLiteral("defaultInterface")).toString(), QStringLiteral("_GridEntry"));
    EXPECT_EQ(record.value(QStringLiteral("eventInterface")).toString(), QStringLiteral("__GridEntry"));
    EXPECT_EQ(record.value(QStringLiteral("miscStatus")).toInt(), 0x20191);
    EXPECT_EQ(record.value(QStringLiteral("typeLibrary")).toObject().value(QStringLiteral("version")).toString(), QStringLiteral("49.0"));
    EXPECT_TRUE(record.value(QStringLiteral("control")).toBool());
    EXPECT_TRUE(record.value(QStringLiteral("selfRegistering")).toBool());
    const QString library = record.value(QStringLiteral("library")).toString();
    EXPECT_TRUE(QFileInfo(library).isAbsolute());
    EXPECT_TRUE(QFileInfo::exists(library)) << library.toStdString();
    // Only the start of the name is compared, which leaves room for a version suffix after ".so".
    EXPECT_TRUE(QFileInfo(library).fileName().startsWith(QStringLiteral("libmoravel.so")));
    // Registering again replaces the record whole, leaving no stray files.
    ASSERT_EQ(moravel_register_server(), MORAVEL_OK);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("registry"))).entryList(QDir::Files), QStringList{"Moravel.GridEntry.json"});

    EXPECT_EQ(moravel_unregister_server(), MORAVEL_OK);
    // exists() looks the name up on disk again, so having read the file earlier does not matter.
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(moravel_unregister_server(), MORAVEL_OK); // nothing left to remove
}

TEST(GridEntryRegistration, AFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain-file")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A path below a plain file can never become a folder, whatever rights the test runs with.
    RegistryFolder folder(dir.filePath(QStringLiteral("plain-file/registry")));
    EXPECT_EQ(moravel_register_server(), MORAVEL_E_FOLDER);
}

TEST(GridEntryRegistration, FactoryCreatesTheControlAndTheLibraryKnowsWhenItIsInUse)
{
    EXPECT_EQ(moravel_get_class_object("Moravel.Other"), nullptr);
    EXPECT_EQ(moravel_get_class_object(nullptr), nullptr);
    const MoravelClassFactory *factory = moravel_get_class_object(MORAVEL_PROGID);
    ASSERT_NE(factory, nullptr);
    // Holding the factory does not count as use. The answer covers the whole process, so a grid
    // left alive by another test would make this fail.
    EXPECT_EQ(moravel_can_unload_now(), 1);

    QWidget parent;
    auto *widget = static_cast<QWidget *>(factory->createInstance(&parent));
    // Checks the real type: the result is null if the factory made some other widget.
    auto *grid = qobject_cast<GridEntry *>(widget);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->parentWidget(), &parent);
    EXPECT_EQ(moravel_can_unload_now(), 0);
    // Deleting a child takes it out of its parent's list, so parent does not delete it a second
    // time.
    delete grid;
    EXPECT_EQ(moravel_can_unload_now(), 1);

    // A lock keeps the library in use without any grid alive. It is released below so that later
    // tests again start from 1.
    factory->lockServer(1);
    EXPECT_EQ(moravel_can_unload_now(), 0);
    factory->lockServer(0);
    EXPECT_EQ(moravel_can_unload_now(), 1);
}
