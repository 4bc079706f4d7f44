// Where the xcb development files were missing at build time: Qt alone speaks to the window system,
// on X11, Wayland or macOS alike.

#include "nativedisplay.h"

#include <QWidget>

namespace native {

void enableDetectableAutoRepeat() { }

void setTaskbarName(QWidget *window, const QString &name)
{
    window->setWindowIconText(name);
}

} // namespace native
