// Texts converted per second: StrToInt on a fixed mix of valid and invalid texts, against
// std::from_chars on the same decimal texts including the step from QString to UTF-8.
#include "platform/sysutils.h"

#include <QList>
#include <QString>

#include <charconv>
#include <chrono>
#include <cstdio>

namespace {

// The clock is read only after 1000 passes over the texts, so its own cost hardly counts, and
// passes go on until half a second is reached. The rate divides by the time really taken,
// overshoot included.
template<class Convert>
double textsPerSecond(const QList<QString> &texts, Convert convert)
{
    using Clock = std::chrono::steady_clock;
    long long sink = 0, done = 0;
    const auto start = Clock::now();
    auto elapsed = Clock::duration::zero();
    while (elapsed < std::chrono::milliseconds(500)) {
        for (int round = 0; round < 1000; ++round) {
            for (const QString &text : texts)
                sink += convert(text);
        }
        done += 1000LL * texts.size();
        elapsed = Clock::now() - start;
    }
    // Using the sum keeps the compiler from dropping the conversions; it goes to stderr, so stdout
    // holds only the figures.
    std::fprintf(stderr, "%lld\r", sink & 1);
    return done / std::chrono::duration<double>(elapsed).count();
}

} // namespace

int main()
{
    const QList<QString> mix = {"3", "-3", "007", "2147483647", "-2147483648", "42", "$1F", "abc",
            "3 ", "", "1e3", "123456"};
    QList<QString> decimal;
    for (const QString &text : mix) {
        if (!text.isEmpty() && text.front() != u'$')
            decimal << text;
    }

    const double ours = textsPerSecond(mix, [](const QString &text) -> long long {
        try {
            return StrToInt(text);
        } catch (const EConvertError &) {
            return -1;
        }
    });
    const double fromChars = textsPerSecond(decimal, [](const QString &text) -> long long {
        const QByteArray utf8 = text.toUtf8();
        int value = 0;
        // Parsing stops at the first character that does not fit, without an error: "3 " gives 3
        // and "1e3" gives 1, while "abc" gives -1.
        const auto result =
                std::from_chars(utf8.constData(), utf8.constData() + utf8.size(), value);
        return result.ec == std::errc() ? value : -1;
    });
    // The texts StrToInt takes without throwing, so that the third figure is free of the cost of
    // exceptions.
    QList<QString> valid;
    for (const QString &text : mix) {
        try {
            StrToInt(text);
            valid << text;
        } catch (const EConvertError &) { }
    }
    const double oursValid =
            textsPerSecond(valid, [](const QString &text) -> long long { return StrToInt(text); });
    std::printf("%.0f %.0f %.0f\n", ours, fromChars, oursValid);
}
