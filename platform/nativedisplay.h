#pragma once

// What differs between the window systems sits behind these few calls: the programs with windows
// link them (phanoi_platform); the tools that show none do not.

#include <QString>

class QWidget;

namespace native {

// Called before the GUI layer starts: where no session bus can be found or started, tells the
// bus library so, rather than let it fork to look for one on every start.
void skipUnreachableSessionBus();

// Holding a key down must give one press and one release, or "acts on release" fires repeatedly.
void enableDetectableAutoRepeat();

// Why the window system (a Qt platform name, empty for Qt's own choice) could not be started, in
// words for the user: the display that was tried.
QString windowSystemFailure(const QString &platform);

// Whether the plugin of the platform asked for (a Qt platform name) is certainly not where Qt looks
// for it. On Windows Qt shows a box of its own before it gives up, which nobody answers for a
// program without a window of its own: such a program says so and ends first. False where unsure.
bool platformPluginMissing(const QString &platform);

// Draws the controls as the system's own themed controls where Qt could pick another style: on
// Windows the Vista style, which Qt 6.7 and later trade for their Windows 11 style on Windows 11.
void chooseControlStyle();

// The name the taskbar shows for a window, as opposed to its title.
void setTaskbarName(QWidget *window, const QString &name);

// Whether taking the window system's connection down at exit can hang, so that the process should
// end without it once its windows are gone.
bool windowSystemTeardownMayHang();

} // namespace native
