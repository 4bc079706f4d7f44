// The window system's side of Windows, apart from the process's: the tools that show no window
// link without it.

#include "native.h"

#include <QApplication>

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
