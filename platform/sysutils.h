#pragma once

// The run-time library's exceptions and text conversions, as the exercise window relies on them.

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

class Exception : public std::exception
{
public:
    explicit Exception(const QString &message);

    const QString &Message() const noexcept { return message; }
    const char *what() const noexcept override { return utf8.c_str(); }
    // Return addresses where the exception was raised; the diagnostic log prints them. Taking
    // them costs more than a conversion, so it happens only while a log wants them.
    const std::vector<void *> &StackTrace() const noexcept { return stack; }
    static void CaptureStackTraces(bool capture);

private:
    QString message;
    std::string utf8;
    std::vector<void *> stack;
};

class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

class EResNotFound : public Exception
{
public:
    using Exception::Exception;
};

// Raised by a nested routine that would recurse into the last of the stack.
class EStackOverflow : public Exception
{
public:
    EStackOverflow();
};

// Raised where memory would run out; a std::bad_alloc is reported as one.
class EOutOfMemory : public Exception
{
public:
    EOutOfMemory();
};

// One 8-bit character, as the run-time passes a letter by value. It converts to char, QChar and
// QLatin1Char, compares and switches as a char does, and prints as one; joined with + to a string
// literal, a QString or another such character it makes a QString, as QChar does. A plain char
// there would be a number: 'Q' + " -> " moves a pointer 81 characters past the literal.
#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
// QChar takes any integer here, and an enum has no conversion of its own to compete with QChar's
// and QString's own overloads.
enum AnsiChar : char {};
#else
class QDebug;

// QChar takes integers of its own chosen types only, so the letter brings its own conversion.
class AnsiChar
{
public:
    constexpr explicit AnsiChar(char letter)
        : letter(letter)
    { }
    constexpr operator char() const { return letter; }
    constexpr operator QChar() const { return QLatin1Char(letter); }

    friend constexpr bool operator==(AnsiChar left, AnsiChar right)
    {
        return left.letter == right.letter;
    }
    friend constexpr bool operator==(AnsiChar left, char right) { return left.letter == right; }

private:
    char letter;
};
QDebug operator<<(QDebug debug, AnsiChar letter);
#endif

// By value: Qt's own QString && + QChar would otherwise tie with a const QString & here.
inline QString operator+(AnsiChar left, AnsiChar right)
{
    return QString(QLatin1Char(left)) + QLatin1Char(right);
}
inline QString operator+(AnsiChar left, QString right)
{
    return QLatin1Char(left) + right;
}
inline QString operator+(QString left, AnsiChar right)
{
    return left + QLatin1Char(right);
}
inline QString operator+(AnsiChar left, const char *right)
{
    return QLatin1Char(left) + QString::fromUtf8(right);
}
inline QString operator+(const char *left, AnsiChar right)
{
    return QString::fromUtf8(left) + QLatin1Char(right);
}
inline std::string operator+(AnsiChar left, const std::string &right)
{
    return char(left) + right;
}
inline std::string operator+(const std::string &left, AnsiChar right)
{
    return left + char(right);
}

// Throws EConvertError for any text the conversion rules reject.
std::int32_t StrToInt(QStringView text);
QString IntToStr(std::int32_t value);
