// Which window system a Unix program talks to, as Qt chooses it; the same with or without the X11
// extras.

#include "nativedisplay.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace native {

QString windowSystemFailure(const QString &platform)
{
    QString name = platform.section(u';', 0, 0).section(u':', 0, 0);
    if (name.isEmpty()) {
        // Qt's own choice: Wayland in a Wayland session, except on GNOME, and X11 otherwise.
        const bool gnome =
                qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(u"gnome", Qt::CaseInsensitive)
                || qEnvironmentVariable("XDG_SESSION_DESKTOP")
                           .contains(u"gnome", Qt::CaseInsensitive);
        name = qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland" && !gnome
                ? QStringLiteral("wayland")
                : QStringLiteral("xcb");
    }
    if (name == u"xcb") {
        const QString display = qEnvironmentVariable("DISPLAY");
        return display.isEmpty() ? QStringLiteral("cannot open display (DISPLAY is not set)")
                                 : QStringLiteral("cannot open display \"%1\"").arg(display);
    }
    if (name.startsWith(u"wayland")) {
        const QString display =
                qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        return QStringLiteral("cannot connect to the Wayland display \"%1\"").arg(display);
    }
    return QStringLiteral("Qt could not load its platform plugin \"%1\" (is it installed?)")
            .arg(name);
}

// Qt ends without a box of its own here: its message says it.
bool platformPluginMissing(const QString &)
{
    return false;
}

// Qt's own choice there is already the style the window was laid out for.
void chooseControlStyle() { }

bool windowSystemTeardownMayHang()
{
    // Qt 6.4's Wayland client can deadlock while it disconnects: its event thread waits for a read
    // the main thread prepared and never finishes, and the main thread waits for that thread. The
    // compositor frees all a client held when the client goes, so nothing is lost by not waiting.
    // On X11 the teardown must run: it hands what the program copied to the clipboard manager.
    return QGuiApplication::platformName().startsWith(u"wayland");
}

// Qt's accessibility bridge asks for the session bus. Without an address, a socket in the runtime
// folder or dbus-launch, libdbus forks and searches the PATH for dbus-launch all the same, and
// fails; "disabled:" makes it fail at once.
void skipUnreachableSessionBus()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return;
    if (!QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace native
