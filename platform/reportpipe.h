#pragma once

// A pipe from a child process to this one on a descriptor of its own, beside the child's standard
// output: what the child's code prints stays text, and only what is written to this pipe is the
// child's report. The child is told the pipe by a number in its arguments.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QProcess;

class ReportPipe : public QObject
{
    Q_OBJECT
public:
    explicit ReportPipe(QObject *parent = nullptr);
    ~ReportPipe() override;

    bool isOpen() const;
    // The number the child is given: a descriptor, or a handle on Windows.
    QString childEnd() const;
    // Lets the pipes through to the process when it is started; call before start, once for all the
    // pipes a process is given. Where the system starts a child in two steps, alsoInChild runs in
    // the child between them (async-signal-safe calls only).
    static void passTo(QProcess &process, const QList<const ReportPipe *> &pipes,
            const std::function<void()> &alsoInChild = {});
    // After the child has started: this process keeps only its end, so the pipe ends with the
    // child.
    void closeChildEnd();
    // What has arrived; never waits.
    QByteArray readAvailable();

signals:
    void readyRead();

private:
    struct Ends;
    std::unique_ptr<Ends> ends;
};

// In the child: writes to the pipe its number names; false when it names none.
bool writeToReportPipe(const QString &childEnd, const QByteArray &bytes);

// Descriptors a program inherited stay its own: no child it starts gets them, only the pipes it
// passes on. Called first thing in a program that runs code it does not trust.
void keepInheritedDescriptorsFromChildren();
