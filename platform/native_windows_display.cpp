// The window system's side of Windows, apart from the process's: the tools that show no window
// link without it.

#include "native.h"

#include <QApplication>

namespace native {

QString windowSystemFailure(const QString &platform)
{
    const QString name = platform.isEmpty() ? QStringLiteral("windows") : platform;
    return QStringLiteral("cannot start the window system \"%1\"").arg(name.section(u':', 0, 0));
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
