// The window system's side of Windows, apart from the process's: the tools that show no window
// link without it.

#include "nativedisplay.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>

#include <windows.h>

namespace native {

QString windowSystemFailure(const QString &platform)
{
    // Where Qt's installer lays a program out, its platform plugins are DLLs in a folder beside it.
    const QString name =
            (platform.isEmpty() ? QStringLiteral("windows") : platform).section(u':', 0, 0);
    return QStringLiteral("Qt could not load its platform plugin \"%1\": put platforms\\q%1.dll "
                          "beside the program")
            .arg(name);
}

bool platformPluginMissing(const QString &platform)
{
#if defined(QT_STATIC)
    // Linked in.
    Q_UNUSED(platform);
    return false;
#else
    const QString name = platform.section(u':', 0, 0);
    if (name.isEmpty())
        return false;
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    const QString folder = QFileInfo(QString::fromWCharArray(path)).absolutePath();
    // Laid out by a qt.conf of the program's own: Qt's to find.
    if (QFileInfo::exists(folder + QStringLiteral("/qt.conf")))
        return false;
    // Where Qt looks: beside the program, in Qt's own plugins folder and in the folders that the
    // environment names.
    QStringList places {folder, QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    places += qEnvironmentVariable("QT_PLUGIN_PATH").split(u';', Qt::SkipEmptyParts);
    QStringList files;
    for (const QString &place : std::as_const(places))
        files << place + QStringLiteral("/platforms/q") + name;
    const QString platformFolder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!platformFolder.isEmpty())
        files << platformFolder + QStringLiteral("/q") + name;
    for (const QString &file : std::as_const(files)) {
        // A debug build's plugins end in d.
        if (QFileInfo::exists(file + QStringLiteral(".dll"))
                || QFileInfo::exists(file + QStringLiteral("d.dll")))
            return false;
    }
    return true;
#endif
}

void chooseControlStyle()
{
    QApplication::setStyle(QStringLiteral("windowsvista"));
}

// The session bus is a matter of Linux desktops.
void skipUnreachableSessionBus() { }

// Qt's teardown has not been seen to hang here.
bool windowSystemTeardownMayHang()
{
    return false;
}

} // namespace native
