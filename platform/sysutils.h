#pragma once

// The run-time library's exceptions and text conversions, as the exercise window relies on them.

#include <QString>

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

// Throws EConvertError for any text the conversion rules reject.
std::int32_t StrToInt(QStringView text);
QString IntToStr(std::int32_t value);
