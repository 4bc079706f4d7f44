#include "guistart.h"

#include "native.h"
#include "nativedisplay.h"

#include <QApplication>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace {

// What Qt says while the GUI layer starts is held back, and passed on once it has started.
struct HeldMessage
{
    QtMsgType type;
    QString text;
};
QList<HeldMessage> heldMessages;
QtMessageHandler handlerBeforeStart = nullptr;
QString askedPlatform;
QString startingProgram;

void holdStartMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, message});
        return;
    }
    std::fprintf(stderr, "%s: %s\n", qPrintable(startingProgram),
            qPrintable(native::windowSystemFailure(askedPlatform)));
    // At once: nothing of the program is there yet to run down.
    std::fflush(nullptr);
    std::_Exit(1);
}

// The window system named by "-platform" or QT_QPA_PLATFORM; empty when Qt chooses. Qt takes the
// argument out of the command line before it starts the platform, so this looks first.
QString platformAskedFor(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

void passHeldMessages()
{
    qInstallMessageHandler(handlerBeforeStart);
    const QMessageLogContext noContext;
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        if (handlerBeforeStart)
            handlerBeforeStart(message.type, noContext, message.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
    heldMessages.clear();
}

} // namespace

std::unique_ptr<QApplication> startGui(int &argc, char **argv, const QString &program)
{
    native::skipUnreachableSessionBus();
    startingProgram = program;
    askedPlatform = platformAskedFor(argc, argv);
    if (!askedPlatform.isEmpty() && native::platformPluginMissing(askedPlatform)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(program),
                qPrintable(native::windowSystemFailure(askedPlatform)));
        std::fflush(nullptr);
        std::_Exit(1);
    }
    handlerBeforeStart = qInstallMessageHandler(&holdStartMessage);
    auto gui = std::make_unique<QApplication>(argc, argv);
    passHeldMessages();
    return gui;
}
