/*
 * Puts the codes of what ended a run into words: a crash, a resource limit or a sanitizer's
 * finding. Each of the three functions compares the code with the ones it knows and ends in a
 * general wording, so an unknown code still gives a text. The words are looked up in three
 * translation contexts (crash, submissions and exercisecheck), so a text moved to another context
 * needs its translation moved too. The fault table in verdictwords.cpp calls them with values read
 * from a verdict's facts.
 */
#include "endingwords.h"

#include "reports/verdictwords.h"

#include <QCoreApplication>
#include <QHash>

namespace verdictwords {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(exercisecheck)
};

QString megabytes(qint64 bytes)
{
    // Whole gigabytes are written as GB and the rest as MB, rounded down: 2147483648 gives "2 GB",
    // 1610612736 (one and a half) gives "1536 MB".
    return bytes >= (qint64(1) << 30) && bytes % (qint64(1) << 30) == 0
            ? QStringLiteral("%1 GB").arg(bytes >> 30)
            : QStringLiteral("%1 MB").arg(bytes >> 20);
}

} // namespace

// Looks the code up in a table that is built once, on the first call. The table keeps the source
// texts, which QT_TRANSLATE_NOOP marks for the translation tools without translating them;
// translate then runs on each call, so a change of language takes effect. number is used only when
// the code is not in the table.
QString crashInWords(const QString &code, int number)
{
    // The signals of POSIX systems and the exception codes of Windows, by the names the judge's
    // platform gave them, so that a crash reads the same wherever its results are read.
    static const QHash<QString, const char *> names {
            {QStringLiteral("segmentation-fault"),
                    QT_TRANSLATE_NOOP("crash", "segmentation fault")},
            {QStringLiteral("bus-error"), QT_TRANSLATE_NOOP("crash", "bus error")},
            {QStringLiteral("illegal-instruction"),
                    QT_TRANSLATE_NOOP("crash", "illegal instruction")},
            {QStringLiteral("floating-point"),
                    QT_TRANSLATE_NOOP(
                            "crash", "floating-point exception, such as a division by zero")},
            {QStringLiteral("abort"), QT_TRANSLATE_NOOP("crash", "abort")},
            {QStringLiteral("killed"),
                    QT_TRANSLATE_NOOP("crash", "killed, perhaps because memory ran out")},
            {QStringLiteral("cpu-time"), QT_TRANSLATE_NOOP("crash", "CPU time limit exceeded")},
            {QStringLiteral("file-size"), QT_TRANSLATE_NOOP("crash", "file size limit exceeded")},
            {QStringLiteral("access-violation"), QT_TRANSLATE_NOOP("crash", "access violation")},
            {QStringLiteral("stack-overflow"), QT_TRANSLATE_NOOP("crash", "stack overflow")},
            {QStringLiteral("integer-division-by-zero"),
                    QT_TRANSLATE_NOOP("crash", "integer division by zero")},
            {QStringLiteral("array-bounds"), QT_TRANSLATE_NOOP("crash", "array bounds exceeded")},
            {QStringLiteral("privileged-instruction"),
                    QT_TRANSLATE_NOOP("crash", "privileged instruction")},
            {QStringLiteral("in-page-error"), QT_TRANSLATE_NOOP("crash", "in-page error")},
            {QStringLiteral("breakpoint"), QT_TRANSLATE_NOOP("crash", "breakpoint")},
            {QStringLiteral("dll-not-found"),
                    QT_TRANSLATE_NOOP("crash",
                            "a DLL it needs was not found: put the Qt DLLs beside it, or Qt's bin "
                            "folder on PATH")},
            {QStringLiteral("dll-other-version"),
                    QT_TRANSLATE_NOOP("crash",
                            "a DLL it found is of another version: it was built against another "
                            "Qt")},
            {QStringLiteral("dll-not-64-bit"),
                    QT_TRANSLATE_NOOP("crash", "a DLL it found is not for 64-bit Windows")},
            {QStringLiteral("heap-corruption"), QT_TRANSLATE_NOOP("crash", "heap corruption")},
            {QStringLiteral("stack-buffer-overrun"),
                    QT_TRANSLATE_NOOP("crash", "stack buffer overrun, or abort")}};
    if (const auto name = names.constFind(code); name != names.cend())
        return QCoreApplication::translate("crash", *name);
    // Such a code is an unsigned 32-bit number that can turn negative in an int, so the cast comes
    // first: -1073741819 is written as 0xc0000005, with zeros in front up to eight digits.
    if (code == u"exception")
        return QCoreApplication::translate("crash", "exception 0x%1")
                .arg(quint32(number), 8, 16, QLatin1Char('0'));
    return QCoreApplication::translate("crash", "signal %1").arg(number);
}

QString limitInWords(const QString &code, qint64 most)
{
    // The unit of most hangs on the code: memory and file-size are in bytes and are scaled here,
    // while processes and cpu-time are printed as given.
    if (code == u"processes")
        return QCoreApplication::translate("submissions", "started more than %1 processes")
                .arg(most);
    if (code == u"memory")
        return QCoreApplication::translate("submissions", "used more than %1").arg(megabytes(most));
    if (code == u"cpu-time")
        return QCoreApplication::translate("submissions", "used more than %1 s of CPU time")
                .arg(most);
    if (code == u"file-size")
        return QCoreApplication::translate("submissions", "wrote a file larger than %1 MB")
                .arg(most >> 20);
    return Text::tr("the routine exceeded a resource limit");
}

QString caughtInWords(const exercisecheck::CaughtFault &caught)
{
    // The sanitizers' own names: AddressSanitizer's with the access, UBSan's as they are.
    const QString &kind = caught.kind;
    // The access stands at the end of the name, so "heap-buffer-overflow write" counts as a write.
    const bool write = kind.endsWith(u" write");
    QString deed;
    // contains is needed because such names begin with where the memory lies, as in
    // heap-buffer-overflow and stack-buffer-overflow; startsWith further down lets a kind with the
    // access behind it match too.
    if (kind.contains(u"buffer-overflow") || kind.contains(u"buffer-underflow")
            || kind.startsWith(u"container-overflow") || kind == u"out-of-bounds")
        deed = write ? Text::tr("the routine wrote past the end of a string or an array")
                     : Text::tr("the routine read past the end of a string or an array");
    else if (kind.startsWith(u"heap-use-after-free") || kind.startsWith(u"double-free"))
        deed = Text::tr("the routine used memory after it was freed");
    else if (kind.startsWith(u"stack-use-after"))
        deed = Text::tr("the routine used a local variable after its block had ended");
    else if (kind == u"signed-integer-overflow")
        deed = Text::tr("the routine let a signed number overflow");
    else
        deed = Text::tr("the routine did what C++ leaves undefined (%1)").arg(kind);
    // Without a file the line number means nothing, so the place is left out.
    if (caught.file.isEmpty())
        return deed;
    return QStringLiteral("%1 (%2:%3)").arg(deed, caught.file).arg(caught.line);
}

} // namespace verdictwords
