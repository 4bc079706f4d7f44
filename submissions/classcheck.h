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
    };

    explicit ClassCheck(const Options &options, QObject *parent = nullptr);
    ~ClassCheck() override;

    // Finds the submissions and sets the workers going; on failure says why.
    bool start(QString &error);
    // Whether every report and JUnit file was written, once finished.
    bool wroteEverything() const { return everythingWritten; }

signals:
    void finished();

private:
    void giveWork(SubmissionWorker *worker);
    void record(int index, const StudentResult &result);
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
