#pragma once

// A private X display with a window manager, and the program running on it, driven with real
// input through the X tools a person's desktop would see.

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class Desktop
{
public:
    explicit Desktop(QSize screenSize = QSize(1280, 1024));
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    bool isReady() const { return !display.isEmpty(); }
    // Ends the X server under the running programs.
    void killServer();
    QProcessEnvironment environment() const;

    // Runs an X client on this display to its end and returns what it printed.
    QString run(const QString &program, const QStringList &arguments,
            const QByteArray &input = QByteArray()) const;
    void key(const QString &keys) const;
    void typeText(const QString &text) const;
    void setClipboard(const QString &text) const;
    QString clipboard() const;
    QImage screenshot() const;

private:
    bool start();
    void stop();

    QSize screenSize;
    QTemporaryDir runtimeDir;
    QProcess server;
    QProcess windowManager;
    QString display;
};

// Where a person clicks in the exercise window (client coordinates, centre of the control).
namespace ExerciseWindow {
inline const QPoint escheibe(291, 79);
inline const QPoint ezuege(291, 126);
inline const QPoint bstart(419, 205);
inline const QPoint closeButton(419, 256);
// The heading's box: its strokes are pure blue.
inline const QRect heading(184, 14, 185, 24);
} // namespace ExerciseWindow

// Pixels of exactly this colour inside the area.
int countPixels(const QImage &image, const QRect &area, const QColor &colour);

// Polls until condition holds or the bound runs out; the bound is generous because a loaded
// 2-core machine can take seconds to start a window manager.
bool waitUntil(const std::function<bool()> &condition, int milliseconds = 20000);

// The program under test, started on a desktop.
class Program
{
public:
    Program(const Desktop &desktop, const QString &executable, const QStringList &arguments = {},
            const QProcessEnvironment &environment = {});
    ~Program();

    // The visible top-level window with this exact title, or an empty string.
    QString findWindow(const QString &title) const;
    // Waits until that window is shown and is the active one, so that keys reach it.
    QString waitForWindow(const QString &title) const;
    bool isRunning() const { return process.state() != QProcess::NotRunning; }
    // The exit status, or -1 if the process did not end normally within the bound.
    int waitForExit(int milliseconds = 10000);
    // The signal that ended the process, or -1.
    int waitForSignal(int milliseconds = 10000);
    void sendSignal(int signal) const;
    QString errorOutput() { return QString::fromLocal8Bit(process.readAllStandardError()); }

    QPoint clientPosition(const QString &window) const;
    QSize clientSize(const QString &window) const;
    // Left, right, top and bottom of the frame the window manager put around the window.
    QList<int> frameExtents(const QString &window) const;
    // The window with its frame, as on the screen.
    QImage framedPicture(const QString &window) const;
    void click(const QString &window, QPoint at) const;
    // Focuses the edit at this point, selects its text and copies it.
    QString copyText(const QString &window, QPoint at) const;
    void replaceText(const QString &window, QPoint at, const QString &text) const;
    // Puts 42 into ezuege and the text into escheibe, then clicks Start.
    void startWith(const QString &window, const QString &text) const;

private:
    const Desktop &desktop;
    QProcess process;
};
