#pragma once

// Checks a class's submissions, as many at once as there are workers, each built and run in the
// sandbox; prints a row for each as it is judged and keeps the reports written after each.

#include "submissions/classreport.h"
#include "submissions/submissionfolder.h"

#include <QObject>

#include <vector>

class SubmissionWorker;

class ClassCheck : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString folder;
        QString out;
        bool junit = false;
        int jobs = 2;
        // Without, a class is judged only where the fence can be made.
        bool fence = true;
        // The part of the class judged here, from 0, and the parts it is split into.
        int part = 0;
        int parts = 1;
        // For a person at a terminal: while judging only how far it got, then the class's
        // summary and the rows. Otherwise the rows as each student is judged, for a script.
        bool rowsAtEnd = false;
    };

    explicit ClassCheck(const Options &options, QObject *parent = nullptr);
    ~ClassCheck() override;

    // Finds the submissions and sets the workers going; on failure says why.
    bool start(QString &error);
    // Joins the results the parts of a class wrote into these folders, and writes and prints them
    // as one run over the whole class would; on failure says why.
    bool merge(const QStringList &folders, QString &error);
    // Whether every report and JUnit file was written, once finished.
    bool wroteEverything() const { return everythingWritten; }
    // Prints what is left to say when finished: the class's summary (how many students were
    // judged, how many got every number of disks right, the first faults by kind and where the
    // reports are), on standard error; with rowsAtEnd, the rows after it.
    void printEnd() const;

signals:
    void finished();

private:
    void giveWork(SubmissionWorker *worker);
    void record(int index, const StudentResult &result);
    void writeJUnit(int index);
    void printRow(const StudentResult &result) const;
    void printProgress() const;
    QString closingLine() const;
    bool makeOutput(QString &error);
    bool writeReports();

    Options options;
    QString note;
    QList<Submission> submissions;
    QList<StudentResult> results; // in the submissions' order; empty names not judged yet
    QStringList junitNames; // in the submissions' order
    int nextSubmission = 0;
    int judgedCount = 0;
    bool everythingWritten = true;
    std::vector<SubmissionWorker *> workers;
};
