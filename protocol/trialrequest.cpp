/*
 * Turns a trial's request into command-line arguments and back, with both directions sharing one
 * set of option names. What trialArguments leaves out, readTrialArguments fills with the struct's
 * defaults; the order of the options is free when reading, and one unknown word rejects the whole
 * line.
 */
#include "trialrequest.h"

#include "protocol/outcome.h"

#include <QByteArray>

#include <cstring>

namespace trialrequest {

namespace {

constexpr char disksOption[] = "--disks";
constexpr char reportOption[] = "--report";
constexpr char callsOption[] = "--record-calls";
constexpr char judgeOption[] = "--judge";

} // namespace

QStringList trialArguments(const TrialRequest &request)
{
    QStringList arguments {QLatin1String(disksOption), QString::number(request.disks),
            QLatin1String(reportOption), request.pipe};
    if (request.judge > 0)
        arguments << QLatin1String(judgeOption) << QString::number(request.judge);
    if (request.recordCalls)
        arguments << QLatin1String(callsOption);
    return arguments;
}

std::optional<TrialRequest> readTrialArguments(int argc, char **argv)
{
    TrialRequest request;
    bool disks = false;
    for (int at = 1; at < argc; ++at) {
        // An option that needs a value but stands last falls through to the refusal below.
        const bool hasValue = at + 1 < argc;
        if (std::strcmp(argv[at], callsOption) == 0) {
            request.recordCalls = true;
        } else if (std::strcmp(argv[at], disksOption) == 0 && hasValue) {
            // ++at steps onto the value, so that the loop does not read it as an option; "--disks
            // x" leaves disks false and ends in nullopt.
            request.disks = QByteArray(argv[++at]).toInt(&disks);
        } else if (std::strcmp(argv[at], reportOption) == 0 && hasValue) {
            request.pipe = QString::fromLatin1(argv[++at]);
        } else if (std::strcmp(argv[at], judgeOption) == 0 && hasValue) {
            request.judge = QByteArray(argv[++at]).toLongLong();
        } else {
            return std::nullopt;
        }
    }
    if (!disks || request.disks < 0 || request.disks > exercisecheck::mostDisks
            || request.pipe.isEmpty())
        return std::nullopt;
    return request;
}

} // namespace trialrequest
