#include "application.h"

#include "errorreport.h"
#include "guistart.h"
#include "messagebox.h"
#include "native.h"
#include "nativedisplay.h"
#include "pictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleHints>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

TApplication *Application = nullptr;

namespace {

// Ends the process at once: no event loop, no destructors, nothing left to run after the report.
[[noreturn]] void halt(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

QtMessageHandler qtMessageHandler = nullptr;
DebugLog *messageLog = nullptr;

// Qt's own diagnostics go to the log as well, when there is one.
void logQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (messageLog)
        messageLog->write(message);
    if (qtMessageHandler)
        qtMessageHandler(type, context, message);
}

// The blue heading and the yellow field were chosen for a light window, as the system drew it then:
// a dark colour scheme of the desktop is not followed.
void keepLight()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
    const QPalette standard = QApplication::style()->standardPalette();
    if (QApplication::palette().color(QPalette::Window).lightness()
            < standard.color(QPalette::Window).lightness() / 2)
        QApplication::setPalette(standard);
}

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : argc(argc)
    , argv(argv)
    , title(argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName() : QString())
{
    Application = this;
    std::set_terminate(&TApplication::handleUncaughtException);
}

TApplication::~TApplication()
{
    forms.clear();
    messageLog = nullptr;
    gui.reset();
    Application = nullptr;
}

void TApplication::Initialize()
{
    gui = startGui(argc, argv, title);
    title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    openDebugLog();
    native::enableDetectableAutoRepeat();
    native::chooseControlStyle();
    keepLight();

    // A window manager asks for small sizes only; decoding and sending the large images of the
    // icon set on every start would cost more than all the window's controls.
    QApplication::setWindowIcon(embeddedIcon("phanoi", {16, 32, 48, 64}));
}

void TApplication::openDebugLog()
{
    const QString exeName = title;
    log.open(DebugLog::fileName(QCoreApplication::arguments(), exeName, [](const QString &name) {
        return qEnvironmentVariable(name.toLocal8Bit().constData());
    }));
    if (log.isOpen()) {
        Exception::CaptureStackTraces(true);
        messageLog = &log;
        qtMessageHandler = qInstallMessageHandler(&logQtMessage);
    }
}

void TApplication::adoptForm(std::unique_ptr<QWidget> form)
{
    forms.push_back(std::move(form));
}

int TApplication::Run()
{
    if (forms.empty())
        return 0;
    QWidget *mainForm = forms.front().get();
    // The native window must exist before the name the taskbar shows can be attached to it.
    mainForm->winId();
    native::setTaskbarName(mainForm, title);
    mainForm->show();
    const int status = QApplication::exec();
    if (native::windowSystemTeardownMayHang()) {
        forms.clear();
        halt(status);
    }
    return status;
}

void TApplication::HandleException(const Exception &e)
{
    // No later report can follow: the process ends here.
    if (report(e) == MessageBox::Answer::Cancel)
        halt(0);
}

MessageBox::Answer TApplication::report(const Exception &e)
{
    log.writeException(e);

    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    const auto answer = MessageBox::showError(title, errorReportText(e.Message()), activeWindow);
    if (answer == MessageBox::Answer::Ok) {
        if (activeWindow)
            activeWindow->activateWindow();
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
    }
    return answer;
}

Exception TApplication::toException(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Exception &e) {
        return e;
    } catch (const std::bad_alloc &) {
        return EOutOfMemory();
    } catch (const std::exception &e) {
        return Exception(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return Exception(QStringLiteral("Unknown exception"));
    }
}

// Installed with std::set_terminate, so it runs for an exception that nothing caught, with the
// exception still current.
void TApplication::handleUncaughtException()
{
    static bool handling = false;
    if (handling || !Application || !std::current_exception())
        std::abort();
    handling = true;

    const Exception e = toException(std::current_exception());
    if (Application->gui) {
        Application->report(e);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(errorReportText(e.Message())));
    }
    // A failed start-up is reported as a failure whichever button the user chose.
    halt(startupFailureStatus);
}
