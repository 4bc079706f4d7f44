#pragma once

// What a judge asks the trial program, on its command line: the count, the report pipe, whether to
// record the calls, and the judge's process.

#include <QString>
#include <QStringList>

#include <optional>

namespace trialrequest {

struct TrialRequest
{
    int disks = 0;
    QString pipe; // the report pipe's number
    bool recordCalls = false;
    qint64 judge = 0; // the judge's process id, when the trial is its child; else 0
};
QStringList trialArguments(const TrialRequest &request);
// None for a command line no judge writes.
std::optional<TrialRequest> readTrialArguments(int argc, char **argv);

} // namespace trialrequest
