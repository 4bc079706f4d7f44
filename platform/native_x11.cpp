#include "nativedisplay.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
// The XKB protocol header names a field "explicit", a C++ keyword.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

namespace {

// The offscreen platform offers the same native interface without a connection, so ask for the
// window system by name.
const QNativeInterface::QX11Application *x11Application()
{
    if (QGuiApplication::platformName() != u"xcb")
        return nullptr;
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

} // namespace

namespace native {

void enableDetectableAutoRepeat()
{
    const auto *x11 = x11Application();
    if (!x11 || !x11->connection())
        return;
    // Qt has already set up XKB on its connection; the flag needs no answer, so nothing waits
    // for the server here.
    constexpr uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    const auto cookie = xcb_xkb_per_client_flags(
            x11->connection(), XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0);
    xcb_discard_reply(x11->connection(), cookie.sequence);
}

void setTaskbarName(QWidget *window, const QString &name)
{
    window->setWindowIconText(name);
    const auto *x11 = x11Application();
    if (!x11 || !x11->connection() || !window->windowHandle())
        return;
    const auto setProperty = [&](xcb_atom_t property, const QByteArray &value) {
        xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                property, XCB_ATOM_STRING, 8, uint32_t(value.size()), value.constData());
    };
    // Qt sets only the UTF-8 icon name, and capitalises the class part of WM_CLASS. UTF-8 bytes,
    // as other toolkits write them, keep a name beyond Latin-1 whole.
    const QByteArray utf8 = name.toUtf8();
    setProperty(XCB_ATOM_WM_ICON_NAME, utf8);
    setProperty(XCB_ATOM_WM_CLASS, utf8 + '\0' + utf8 + '\0');
    xcb_flush(x11->connection());
}

} // namespace native
