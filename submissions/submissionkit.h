#pragma once

// Builds one submission against a build of the rest of the tree: a small CMake project per worker
// slot, configured once and kept from run to run, that compiles only the student's uhanoi.cpp and
// links it with the checker's libraries. A slot is taken by one run at a time.

#include "submissions/sandbox.h"

#include <QJsonObject>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

class SubmissionSlot
{
public:
    // Takes the first free slot from number on; check isTaken().
    explicit SubmissionSlot(int number);

    bool isTaken() const { return lock && lock->isLocked(); }
    QString sourceFile() const; // where the student's file is put
    QString buildFolder() const;
    QString trialProgram() const; // the program built from it

    // Configures the slot's project where it has not been; on failure says why.
    bool prepare(QString &error);
    // Puts the student's file in place and takes away the program built from the last one; a file
    // that is no regular file, or larger than largestSource, is not taken, and problem says why
    // as Submission::problem does ("not-written" where the slot could not take it).
    bool receive(const QString &source, QJsonObject &problem);
    // Once a submission is judged: the slot closed to every worker until the next one is received.
    void close() const { sandbox::takeBack(folder); }

    // What building sees besides the system: the kit (the headers and libraries a window unit is
    // built with), Qt and the tools where they lie apart, and this slot, its build folder the one
    // that is writable; none of the tree's other files, its build, the reports or the class.
    QList<sandbox::Mount> buildMounts() const;
    // What running sees besides the system: the slot's build, read-only, and this program.
    // A trial sees it too: the trial program lies in the slot's build.
    QList<sandbox::Mount> runMounts() const;
    static QString cmake();
    // Run as root, where the workers' users may not reach the kit or the slots: the first folder
    // on the way that only its owner and group may pass through; else empty. The sandbox lays the
    // folders out anew, so this holds without it only.
    static QString closedToWorkers();
    // Run as root, the user the slot's builds run as, whose its files are, and the one its trials
    // run as; else -1.
    int builder() const { return worker.builder(); }
    int runner() const { return worker.runner(); }

private:
    QString folder;
    std::unique_ptr<QLockFile> lock;
    sandbox::WorkerUser worker;
};
