// What the Windows taskbar would show for a program, read the way the taskbar reads it: a
// visible top-level window gets a button when it has WS_EX_APPWINDOW, or when it has no owner and
// is not a tool window.
//
//   wintaskbar list PROGRAM.exe      the text of each button, one per line
//   wintaskbar close PROGRAM.exe     the button's Close command
//   wintaskbar restore PROGRAM.exe   a click on the button of a minimized program
//   wintaskbar main PROGRAM.exe      whether the window "Rekursion II" is visible, iconic, owned

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::wstring imageName(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (!handle)
        return {};
    wchar_t path[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    const bool found = QueryFullProcessImageNameW(handle, 0, path, &size);
    CloseHandle(handle);
    if (!found)
        return {};
    const std::wstring full(path, size);
    const auto slash = full.find_last_of(L"\\/");
    return slash == std::wstring::npos ? full : full.substr(slash + 1);
}

struct Search
{
    std::wstring program;
    std::vector<HWND> windows;
};

BOOL CALLBACK collect(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<Search *>(data);
    if (_wcsicmp(imageName(window).c_str(), search->program.c_str()) == 0)
        search->windows.push_back(window);
    return TRUE;
}

bool hasButton(HWND window)
{
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (!IsWindowVisible(window))
        return false;
    return (exStyle & WS_EX_APPWINDOW)
            || (!GetWindow(window, GW_OWNER) && !(exStyle & WS_EX_TOOLWINDOW));
}

std::string text(HWND window)
{
    wchar_t buffer[256] = {};
    GetWindowTextW(window, buffer, 256);
    char utf8[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, buffer, -1, utf8, sizeof(utf8), nullptr, nullptr);
    return utf8;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3)
        return 2;
    const std::wstring command = argv[1];
    Search search {argv[2], {}};
    EnumWindows(&collect, reinterpret_cast<LPARAM>(&search));

    std::vector<HWND> buttons;
    for (HWND window : search.windows) {
        if (hasButton(window))
            buttons.push_back(window);
    }
    if (command == L"list") {
        for (HWND window : buttons)
            std::printf("%s\n", text(window).c_str());
        return 0;
    }
    if (command == L"main") {
        for (HWND window : search.windows) {
            if (text(window) == "Rekursion II")
                std::printf("visible %d iconic %d owned %d\n", IsWindowVisible(window) ? 1 : 0,
                        IsIconic(window) ? 1 : 0, GetWindow(window, GW_OWNER) ? 1 : 0);
        }
        return 0;
    }
    if (buttons.size() != 1)
        return 1;
    if (command == L"close")
        return PostMessageW(buttons.front(), WM_SYSCOMMAND, SC_CLOSE, 0) ? 0 : 1;
    if (command == L"restore") {
        SetForegroundWindow(buttons.front());
        return PostMessageW(buttons.front(), WM_SYSCOMMAND, SC_RESTORE, 0) ? 0 : 1;
    }
    return 2;
}
