/*
 * Appends UTF-8 lines to a log file; until open() succeeds, the write methods return without
 * effect.
 */
#include "debuglog.h"

#include "native.h"
#include "sysutils.h"

#include <QDir>
#include <QFileInfo>

QString DebugLog::fileName(
        const QStringList &arguments, const QString &exeName, const EnvironmentLookup &environment)
{
    static const QString option = QStringLiteral("--debug-log=");
    // A last argument of just "--debug-log=" returns an empty name, which keeps the log off even
    // if the variable is set.
    for (auto it = arguments.crbegin(); it != arguments.crend(); ++it) {
        if (it->startsWith(option))
            return it->mid(option.size());
    }
    return environment(exeName + QStringLiteral("_debuglog"));
}

void DebugLog::open(const QString &name)
{
    if (name.isEmpty())
        return;
    const QFileInfo info(name);
    if (!info.absoluteDir().exists())
        return;
    native::openForAppending(file, info.absoluteFilePath());
}

void DebugLog::write(const QString &line)
{
    if (!file.isOpen())
        return;
    file.write(line.toUtf8() + '\n');
    // The process may end without running destructors, which would lose a line still in QFile's
    // buffer.
    file.flush();
}

void DebugLog::writeException(const Exception &e)
{
    // Checked here as well, to spare describing the stack trace for nothing.
    if (!file.isOpen())
        return;
    write(QStringLiteral("TApplication.HandleException ") + e.Message());
    for (const QString &frame : native::describeStackTrace(e.StackTrace()))
        write(QStringLiteral("  ") + frame);
}
