// The application window and the keyboard's bookkeeping on Windows.

#include "nativedisplay.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <windows.h>

namespace {

// A hidden application window owns the main window and carries the taskbar button, so the button
// reads the executable's name and shows the application icon, as users of the original know it.
// Qt knows nothing of it; this class keeps the two windows together.
class ApplicationWindow : public QAbstractNativeEventFilter
{
public:
    void attach(QWidget *mainWindow, const QString &name);
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    static LRESULT CALLBACK windowProcedure(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK minimizeHook(int code, WPARAM, LPARAM);
    static HWND activationTarget();
    void destroy();

    HWND owner = nullptr;
    HWND main = nullptr;
    HHOOK hook = nullptr;
};

ApplicationWindow applicationWindow;

void ApplicationWindow::attach(QWidget *mainWindow, const QString &name)
{
    if (owner)
        return;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &ApplicationWindow::windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
            GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.lpszClassName = L"TApplication";
    RegisterClassExW(&windowClass);

    const std::wstring text = name.toStdWString();
    owner = CreateWindowExW(0, L"TApplication", text.c_str(),
            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr,
            nullptr, instance, nullptr);
    if (!owner)
        return;
    main = reinterpret_cast<HWND>(mainWindow->winId());
    QCoreApplication::instance()->installNativeEventFilter(this);
    hook = SetWindowsHookExW(
            WH_CBT, &ApplicationWindow::minimizeHook, nullptr, GetCurrentThreadId());
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [this] { destroy(); });
}

void ApplicationWindow::destroy()
{
    if (hook)
        UnhookWindowsHookEx(hook);
    if (owner)
        DestroyWindow(owner);
    hook = nullptr;
    owner = nullptr;
    main = nullptr;
}

// Qt clears a window's owner whenever it shows the window, so the owner is set again as the
// window is shown.
bool ApplicationWindow::nativeEventFilter(const QByteArray &, void *message, qintptr *)
{
    const auto *msg = static_cast<const MSG *>(message);
    if (owner && msg->hwnd == main && msg->message == WM_SHOWWINDOW && msg->wParam) {
        SetWindowLongPtrW(main, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
        ShowWindow(owner, SW_SHOWNOACTIVATE);
    }
    return false;
}

// The open modal box if there is one, else the main window.
HWND ApplicationWindow::activationTarget()
{
    if (const QWindow *modal = QGuiApplication::modalWindow())
        return reinterpret_cast<HWND>(modal->winId());
    return applicationWindow.main;
}

LRESULT CALLBACK ApplicationWindow::windowProcedure(
        HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND main = applicationWindow.main;
    switch (message) {
    case WM_ACTIVATE:
        // Chosen on the taskbar or with Alt+Tab: the user means the window it stands for.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && main)
            SetActiveWindow(activationTarget());
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_RESTORE: {
            const LRESULT restored = DefWindowProcW(window, message, wParam, lParam);
            if (main) {
                ShowWindow(main, IsIconic(main) ? SW_RESTORE : SW_SHOW);
                SetForegroundWindow(activationTarget());
            }
            return restored;
        }
        default:
            break;
        }
        break;
    // Also what the default handling of SC_CLOSE sends.
    case WM_CLOSE:
        if (main)
            PostMessageW(main, WM_CLOSE, 0, 0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Qt never passes WM_SYSCOMMAND to a native event filter: a minimize of the main window is seen
// here, and turned into a minimize of the application window, which hides the main window with
// it and keeps the taskbar button.
LRESULT CALLBACK ApplicationWindow::minimizeHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_MINMAX && reinterpret_cast<HWND>(wParam) == applicationWindow.main) {
        switch (LOWORD(lParam)) {
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
        case SW_SHOWMINNOACTIVE:
        case SW_FORCEMINIMIZE:
            PostMessageW(applicationWindow.owner, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            return 1;
        default:
            break;
        }
    }
    return CallNextHookEx(applicationWindow.hook, code, wParam, lParam);
}

// Qt's key mapper keeps its own record of the keys that are down. When a key goes up while no
// window of ours takes it (a box that closed on the key's press), the record keeps the key down,
// and Qt takes the next real press for an auto-repeat. A press that Windows marks as new, for a
// key still recorded as down, is preceded by the key-up that went missing.
class MissingKeyUps : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &, void *message, qintptr *result) override
    {
        // Messages from the queue pass twice, first from the event loop, without a result;
        // that pass is the one seen before Qt's.
        if (result)
            return false;
        const auto *msg = static_cast<const MSG *>(message);
        const auto key = msg->wParam;
        switch (msg->message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            const bool wasDown = HIWORD(msg->lParam) & KF_REPEAT;
            if (!wasDown && down.contains(key)) {
                const UINT up = msg->message == WM_KEYDOWN ? WM_KEYUP : WM_SYSKEYUP;
                SendMessageW(msg->hwnd, up, key, msg->lParam | (1 << 30) | (1u << 31));
            }
            down.insert(key);
            break;
        }
        case WM_KEYUP:
        case WM_SYSKEYUP:
            down.remove(key);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QSet<WPARAM> down;
};

} // namespace

namespace native {

void enableDetectableAutoRepeat()
{
    static MissingKeyUps filter;
    static bool installed = false;
    if (!installed && QCoreApplication::instance()) {
        QCoreApplication::instance()->installNativeEventFilter(&filter);
        installed = true;
    }
}

void setTaskbarName(QWidget *window, const QString &name)
{
    window->setWindowIconText(name);
    applicationWindow.attach(window, name);
}

} // namespace native
