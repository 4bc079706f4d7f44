#include "desktop.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

#include <signal.h>

bool waitUntil(const std::function<bool()> &condition, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

int countPixels(const QImage &image, const QRect &area, const QColor &colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    }
    return count;
}

Desktop::Desktop(QSize screenSize)
    : screenSize(screenSize)
{
    // A server can lose the race for a display number to another one starting at the same time.
    for (int attempt = 0; attempt < 3 && display.isEmpty(); ++attempt) {
        if (!start())
            stop();
    }
}

bool Desktop::start()
{
    // The server picks a free display and writes its number once it accepts clients.
    const QString screen =
            QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height());
    server.start(QStringLiteral("Xvfb"),
            {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"});
    if (!server.waitForStarted())
        return false;
    QByteArray number;
    waitUntil([&] {
        server.waitForReadyRead(100);
        number += server.readAllStandardOutput();
        return number.contains('\n') || server.state() == QProcess::NotRunning;
    });
    if (!number.contains('\n')) {
        qWarning("Xvfb did not start: %s", server.readAllStandardError().constData());
        return false;
    }
    display = u':' + QString::fromLatin1(number.trimmed());

    windowManager.setProcessEnvironment(environment());
    windowManager.start(QStringLiteral("openbox"), {"--sm-disable"});
    const bool managed = waitUntil([&] {
        return run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"})
                .contains(QStringLiteral("window id"));
    });
    if (!managed) {
        qWarning("openbox did not take display %s: %s", qPrintable(display),
                windowManager.readAllStandardError().constData());
        display.clear();
        return false;
    }
    // The first key sent through XTEST switches the server to that device's keyboard map, and
    // openbox, told the map changed, drops and takes again its key bindings: an Alt+F4 sent
    // meanwhile reaches the window instead and is lost. Sent now, before any program starts,
    // the switch is done once the window manager has managed the program's window.
    run(QStringLiteral("xdotool"), {"key", "shift"});
    return true;
}

Desktop::~Desktop()
{
    stop();
}

void Desktop::killServer()
{
    server.kill();
    server.waitForFinished(5000);
}

void Desktop::stop()
{
    for (QProcess *process : {&windowManager, &server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished(5000);
    }
}

QProcessEnvironment Desktop::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

QString Desktop::run(
        const QString &program, const QStringList &arguments, const QByteArray &input) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    if (!input.isNull()) {
        process.write(input);
        process.closeWriteChannel();
    }
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

void Desktop::key(const QString &keys) const
{
    run(QStringLiteral("xdotool"), QStringList {"key", "--clearmodifiers"} + keys.split(u' '));
}

void Desktop::typeText(const QString &text) const
{
    run(QStringLiteral("xdotool"), {"type", "--delay", "5", "--", text});
}

void Desktop::setClipboard(const QString &text) const
{
    // xclip stays behind to serve the selection until another client takes it.
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-i"});
    process.write(text.toUtf8());
    process.closeWriteChannel();
    process.waitForFinished(10000);
}

QString Desktop::clipboard() const
{
    return run(QStringLiteral("xclip"), {"-selection", "clipboard", "-o"});
}

QImage Desktop::screenshot() const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QStringLiteral("import"), {"-window", "root", "png:-"});
    process.waitForFinished(20000);
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

Program::Program(const Desktop &desktop, const QString &executable, const QStringList &arguments,
        const QProcessEnvironment &environment)
    : desktop(desktop)
{
    process.setProcessEnvironment(environment.isEmpty() ? desktop.environment() : environment);
    process.start(executable, arguments);
}

Program::~Program()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
}

QString Program::findWindow(const QString &title) const
{
    const QStringList found =
            desktop.run(QStringLiteral("xdotool"),
                           {"search", "--onlyvisible", "--name",
                                   u'^' + QRegularExpression::escape(title) + u'$'})
                    .split(u'\n', Qt::SkipEmptyParts);
    // Under Wine the application window, which carries the taskbar button and the program's
    // name, is a mapped window of one pixel.
    static const QRegularExpression onePixel(QStringLiteral("Geometry: 1x1\\b"));
    for (const QString &window : found) {
        if (!desktop.run(QStringLiteral("xdotool"), {"getwindowgeometry", window})
                        .contains(onePixel))
            return window;
    }
    return QString();
}

QString Program::waitForWindow(const QString &title) const
{
    QString id;
    const bool active = waitUntil([&] {
        id = findWindow(title);
        // The window manager names a window active before the window has the keyboard; under
        // Wine the hidden application window may hold it for a moment, and a key sent then is
        // lost.
        return !id.isEmpty()
                && desktop.run(QStringLiteral("xdotool"), {"getactivewindow"}).trimmed() == id
                && desktop.run(QStringLiteral("xdotool"), {"getwindowfocus"}).trimmed() == id;
    });
    return active ? id : QString();
}

int Program::waitForSignal(int milliseconds)
{
    // QProcess reports the number of the signal that ended a process as its exit code.
    if (!process.waitForFinished(milliseconds) || process.exitStatus() != QProcess::CrashExit)
        return -1;
    return process.exitCode();
}

void Program::sendSignal(int signal) const
{
    ::kill(pid_t(process.processId()), signal);
}

int Program::waitForExit(int milliseconds)
{
    if (!process.waitForFinished(milliseconds) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

namespace {

int numberAfter(const QString &text, const QString &label)
{
    const QRegularExpression pattern(
            QRegularExpression::escape(label) + QStringLiteral(R"(\s*(-?\d+))"));
    return pattern.match(text).captured(1).toInt();
}

} // namespace

QPoint Program::clientPosition(const QString &window) const
{
    const QString info = desktop.run(QStringLiteral("xwininfo"), {"-id", window});
    return {numberAfter(info, QStringLiteral("Absolute upper-left X:")),
            numberAfter(info, QStringLiteral("Absolute upper-left Y:"))};
}

QSize Program::clientSize(const QString &window) const
{
    const QString info = desktop.run(QStringLiteral("xwininfo"), {"-id", window});
    return {numberAfter(info, QStringLiteral("Width:")),
            numberAfter(info, QStringLiteral("Height:"))};
}

QList<int> Program::frameExtents(const QString &window) const
{
    const QString extents =
            desktop.run(QStringLiteral("xprop"), {"-id", window, "_NET_FRAME_EXTENTS"})
                    .section(u'=', 1);
    QList<int> values;
    for (const QString &value : extents.split(u',', Qt::SkipEmptyParts))
        values << value.trimmed().toInt();
    return values;
}

QImage Program::framedPicture(const QString &window) const
{
    const QList<int> frame = frameExtents(window);
    if (frame.size() != 4)
        return {};
    const QPoint client = clientPosition(window);
    const QSize size = clientSize(window);
    return desktop.screenshot().copy(QRect(client - QPoint(frame[0], frame[2]),
            size + QSize(frame[0] + frame[1], frame[2] + frame[3])));
}

void Program::click(const QString &window, QPoint at) const
{
    desktop.run(QStringLiteral("xdotool"),
            {"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()),
                    "click", "1"});
}

QString Program::copyText(const QString &window, QPoint at) const
{
    const QString marker = QStringLiteral("(nothing copied)");
    desktop.setClipboard(marker);
    click(window, at);
    desktop.key(QStringLiteral("ctrl+a ctrl+c"));
    QString text;
    waitUntil([&] {
        text = desktop.clipboard();
        return text != marker;
    });
    return text;
}

void Program::replaceText(const QString &window, QPoint at, const QString &text) const
{
    click(window, at);
    // Typed keys arrive in order. A paste is read when the program gets to it, so a clipboard
    // changed meanwhile (for the next field) would be what it pastes: only characters such as
    // Tab, which typing would turn into keys, are pasted.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); })) {
        desktop.key(QStringLiteral("ctrl+a BackSpace"));
        if (!text.isEmpty())
            desktop.typeText(text);
        return;
    }
    desktop.setClipboard(text);
    click(window, at);
    desktop.key(QStringLiteral("ctrl+a ctrl+v"));
}

void Program::startWith(const QString &window, const QString &text) const
{
    replaceText(window, ExerciseWindow::ezuege, QStringLiteral("42"));
    replaceText(window, ExerciseWindow::escheibe, text);
    click(window, ExerciseWindow::bstart);
}
