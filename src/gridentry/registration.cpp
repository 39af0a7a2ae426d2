// The registration record of GridEntry and the library's live-object count.
#include "moravel/registration.h"

#include "moravel/gridentry.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <atomic>
#include <dlfcn.h>

namespace Moravel {

// Read together with g_serverLocks by moravel_can_unload_now. It is atomic, so separate threads
// can count without a lock around it.
std::atomic<int> g_liveControls{0};
std::atomic<int> g_serverLocks{0};

namespace {

// The first non-empty source wins: the environment variable, then the user's settings, then the
// data folder. Nothing is cached, so registering and unregistering meet at the same record only if
// both resolve the same folder. With MORAVEL_REGISTRY_DIR set to /tmp/reg, the record lies
// directly in /tmp/reg.
QString registryFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("MORAVEL_REGISTRY_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Moravel"), QStringLiteral("Moravel"));
    // A missing key gives an invalid QVariant, whose text is empty, so it falls through to the
    // default just as a blank entry does.
    const QString fromSettings = settings.value(QStringLiteral("RegistryFolder")).toString();
    if (!fromSettings.isEmpty())
        return fromSettings;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/moravel/registry");
}

QString recordPath()
{
    return QDir(registryFolder()).filePath(QStringLiteral(MORAVEL_PROGID ".json"));
}

QString libraryFile()
{
    // Asking dladdr about a function of this library yields the file it was loaded from. That name
    // may be relative, hence the absolute path. If the lookup fails the result is empty and the
    // record is still written, with an empty "library".
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&moravel_register_server), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
    return QString();
}

QJsonObject record()
{
    // Only "library" is worked out at run time. miscStatus has five bits set and miscStatusFlags
    // five names, so change them together; JSON has no hexadecimal, so 0x20191 is stored as
    // 131473.
    return QJsonObject{
        {QStringLiteral("progId"), QStringLiteral(MORAVEL_PROGID)},
        {QStringLiteral("class"), QStringLiteral("GridEntry")},
        {QStringLiteral("classId"), QStringLiteral("{6f0c7a52-3d1e-4b8a-9c55-2e41d7b0a913}")},
        {QStringLiteral("library"), libraryFile()},
        {QStringLiteral("server"), QStringLiteral("in-process")},
        {QStringLiteral("threadingModel"), QStringLiteral("apartment")},
        {QStringLiteral("control"), true},
        {QStringLiteral("defaultInterface"), QStringLiteral("_GridEntry")},
        {QStringLiteral("eventInterface"), QStringLiteral("__GridEntry")},
        {QStringLiteral("typeLibrary"),
         QJsonObject{{QStringLiteral("name"), QStringLiteral("Moravel")},
                     {QStringLiteral("id"), QStringLiteral("{b2d94e17-80a6-4f3c-a1e8-5c7f20d6e448}")},
                     {QStringLiteral("version"), QStringLiteral("49.0")},
                     {QStringLiteral("locale"), 1033},
                     {QStringLiteral("members"), 139},
                     {QStringLiteral("events"), 20}}},
        {QStringLiteral("toolboxBitmap"),
         QJsonObject{{QStringLiteral("resource"), QStringLiteral(":/moravel/gridentry.png")},
                     {QStringLiteral("width"), 16},
                     {QStringLiteral("height"), 15},
                     {QStringLiteral("bitsPerPixel"), 24}}},
        {QStringLiteral("miscStatus"), 0x20191},
        {QStringLiteral("miscStatusFlags"),
         QJsonArray{QStringLiteral("recompose on resize"), QStringLiteral("cannot link inside"), QStringLiteral("inside-out"),
                    QStringLiteral("activate when visible"), QStringLiteral("set client site first")}},
        {QStringLiteral("fileVersion"), QStringLiteral("1.00")},
        {QStringLiteral("productVersion"), QStringLiteral("1.00")},
        {QStringLiteral("productName"), QStringLiteral("Moravel")},
        {QStringLiteral("internalName"), QStringLiteral("Moravel")},
        {QStringLiteral("selfRegistering"), true},
    };
}

void *createInstance(void *parent)
{
    // The void pointer must have been made from a QWidget pointer, since the cast cannot check it.
    // With a null parent no widget owns the new control, and the caller must delete it.
    return new GridEntry(static_cast<QWidget *>(parent));
}

void lockServer(int lock)
{
    // Nonzero takes a lock and zero gives one back. Two locks and one release leave 1; a release
    // at zero is ignored.
    if (lock)
        ++g_serverLocks;
    else if (g_serverLocks > 0)
        --g_serverLocks;
}

const MoravelClassFactory kFactory = {1, &createInstance, &lockServer};

} // namespace

} // namespace Moravel

extern "C" {

int moravel_register_server(void)
{
    // The folder has to exist before QSaveFile can open its temporary file there.
    const QString folder = Moravel::registryFolder();
    if (!QDir().mkpath(folder))
        return MORAVEL_E_FOLDER;
    QSaveFile file(Moravel::recordPath());
    if (!file.open(QIODevice::WriteOnly))
        return MORAVEL_E_WRITE;
    file.write(QJsonDocument(Moravel::record()).toJson());
    // An earlier record stays untouched until commit replaces it. commit also reports a failed
    // write, which is why the result of write is not tested above.
    return file.commit() ? MORAVEL_OK : MORAVEL_E_WRITE;
}

int moravel_unregister_server(void)
{
    QFile file(Moravel::recordPath());
    // An absent record counts as success, so unregistering twice is harmless.
    if (!file.exists())
        return MORAVEL_OK;
    return file.remove() ? MORAVEL_OK : MORAVEL_E_REMOVE;
}

const MoravelClassFactory *moravel_get_class_object(const char *progId)
{
    if (!progId || qstrcmp(progId, MORAVEL_PROGID) != 0)
        return nullptr;
    // The factory is a static object of the library: callers must not free it, nor use it after
    // unloading.
    return &Moravel::kFactory;
}

int moravel_can_unload_now(void)
{
    return Moravel::g_liveControls == 0 && Moravel::g_serverLocks == 0 ? 1 : 0;
}

} // extern "C"
