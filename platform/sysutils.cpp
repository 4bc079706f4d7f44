/*
 * Builds the exceptions and converts between text and 32-bit integers. StrToInt leaves the reading
 * to parse, which returns no value for text it rejects, and turns that into EConvertError. An
 * exception takes its stack trace while it is constructed, and only if capturing was switched on
 * before.
 */
#include "sysutils.h"

#include "native.h"

#include <QDebug>

#include <limits>
#include <optional>

namespace {

bool captureStackTraces = false;

} // namespace

Exception::Exception(const QString &message)
    : message(message)
    , utf8(message.toStdString())
    , stack(captureStackTraces ? native::captureStackTrace() : std::vector<void *>())
{ }

void Exception::CaptureStackTraces(bool capture)
{
    captureStackTraces = capture;
}

EStackOverflow::EStackOverflow()
    : Exception(QStringLiteral("Stack overflow"))
{ }

EOutOfMemory::EOutOfMemory()
    : Exception(QStringLiteral("Out of memory"))
{ }

namespace {

constexpr qsizetype maxTextLength = 255;

// Knows digits up to 15 whatever the base; parse compares with the base, so 'A' gives 10 and is
// refused in a decimal text.
int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The magnitude is kept in 64 bits; only then is it cut down to 32, so decimal texts beyond the
// 32-bit range wrap instead of failing.
std::optional<std::int32_t> parse(QStringView text)
{
    if (text.size() > maxTextLength)
        return std::nullopt;

    qsizetype pos = 0;
    // Past the end this gives a null character, so looking ahead needs no length check.
    const auto at = [&](qsizetype i) { return i < text.size() ? text[i] : QChar(); };
    while (at(pos) == u' ' || at(pos) == u'\t')
        ++pos;

    bool negative = false;
    if (at(pos) == u'-' || at(pos) == u'+')
        negative = text[pos++] == u'-';

    // The sign comes before the prefix: "-$10" is -16.
    unsigned base = 10;
    if (at(pos) == u'$' || at(pos) == u'x' || at(pos) == u'X') {
        base = 16;
        pos += 1;
    } else if (at(pos) == u'0' && (at(pos + 1) == u'x' || at(pos + 1) == u'X')) {
        base = 16;
        pos += 2;
    } else if (at(pos) == u'%') {
        base = 2;
        pos += 1;
    } else if (at(pos) == u'&') {
        base = 8;
        pos += 1;
    }

    // Nothing is left for digits, as in "", "-" or "$".
    if (pos == text.size())
        return std::nullopt;

    constexpr auto unsignedMax = std::numeric_limits<std::uint64_t>::max();
    constexpr auto signedMax = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    const std::uint64_t limit = base != 10 ? unsignedMax : negative ? signedMax + 1 : signedMax;

    std::uint64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = digitValue(text[pos]);
        if (digit < 0 || unsigned(digit) >= base)
            return std::nullopt;
        // Tested before multiplying, so that magnitude * base + digit cannot pass the limit or
        // wrap.
        if (magnitude > (limit - unsigned(digit)) / base)
            return std::nullopt;
        magnitude = magnitude * base + unsigned(digit);
    }
    if (negative)
        magnitude = 0 - magnitude;
    // Keeps the low 32 bits: "4294967295" gives -1 and "4294967296" gives 0.
    return std::int32_t(std::uint32_t(magnitude));
}

} // namespace

std::int32_t StrToInt(QStringView text)
{
    if (const auto value = parse(text))
        return *value;
    throw EConvertError(QStringLiteral("\"%1\" is an invalid integer").arg(text));
}

QString IntToStr(std::int32_t value)
{
    return QString::number(value);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
QDebug operator<<(QDebug debug, AnsiChar letter)
{
    // The cast selects QDebug's own char output; without it this operator would call itself.
    return debug << char(letter);
}
#endif
