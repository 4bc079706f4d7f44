#pragma once

// The application object: it starts the GUI, owns the windows, runs the event loop, and is the one
// place where failures are reported. An exception must never unwind through Qt's frames, so each
// event handler of ours runs inside Dispatch(); an exception that nothing catches (a failed
// start-up) reaches the process-wide handler that the constructor installs.

#include "debuglog.h"
#include "messagebox.h"
#include "sysutils.h"

#include <QString>

#include <exception>
#include <memory>
#include <vector>

class QApplication;
class QWidget;

class TApplication
{
public:
    // Exit status of a start-up that failed.
    static constexpr int startupFailureStatus = 217;

    TApplication(int &argc, char **argv);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    void Initialize();

    template<class TFormClass>
    void CreateForm(TFormClass *&reference)
    {
        auto form = std::make_unique<TFormClass>();
        reference = form.get();
        adoptForm(std::move(form));
    }

    // Shows the main window and dispatches events until it is closed.
    int Run();

    // The executable's file name without folder and extension.
    const QString &Title() const { return title; }

    // Reports the exception in the error box. OK returns to the caller; Cancel ends the process.
    void HandleException(const Exception &e);

    template<class Handler>
    void Dispatch(Handler &&handler) noexcept
    {
        // The report waits until the handler's frames are gone: a stack overflow leaves no room
        // for a message box where it was raised, and some compilers run a catch block there.
        std::exception_ptr failure;
        try {
            handler();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            HandleException(toException(failure));
    }

private:
    MessageBox::Answer report(const Exception &e);
    static Exception toException(const std::exception_ptr &failure);
    [[noreturn]] static void handleUncaughtException();

    void adoptForm(std::unique_ptr<QWidget> form);
    void openDebugLog();

    int &argc;
    char **argv;
    QString title;
    DebugLog log;
    std::unique_ptr<QApplication> gui;
    // Declared after gui: the windows go before the GUI layer does.
    std::vector<std::unique_ptr<QWidget>> forms;
};

extern TApplication *Application;
