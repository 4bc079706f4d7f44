#pragma once

// The class library's optional diagnostic log: off unless the command line or the environment
// names a file.

#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

class Exception;

class DebugLog
{
public:
    using EnvironmentLookup = std::function<QString(const QString &name)>;

    // The last "--debug-log=" argument wins; without one, the variable "<exeName>_debuglog".
    // Returns an empty string when neither names a file.
    static QString fileName(const QStringList &arguments, const QString &exeName,
            const EnvironmentLookup &environment);

    // Opens the named file for appending, but only when its folder exists.
    void open(const QString &name);
    bool isOpen() const { return file.isOpen(); }
    QString path() const { return file.fileName(); }

    void write(const QString &line);
    void writeException(const Exception &e);

private:
    QFile file;
};
