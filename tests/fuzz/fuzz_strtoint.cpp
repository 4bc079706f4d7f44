// Feeds arbitrary text to StrToInt and compares each verdict and value with a model of the
// conversion rules written another way: an explicit grammar over a u16string and 128-bit
// arithmetic. The input bytes are UTF-16 code units, so NULs and lone surrogates are reachable.

#include "platform/sysutils.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<std::int32_t> model(std::u16string_view text)
{
    if (text.size() >= 256)
        return std::nullopt;
    const std::size_t start = text.find_first_not_of(u" \t");
    if (start == std::u16string_view::npos)
        return std::nullopt;
    std::u16string_view rest = text.substr(start);

    bool negative = false;
    if (!rest.empty() && (rest.front() == u'+' || rest.front() == u'-')) {
        negative = rest.front() == u'-';
        rest.remove_prefix(1);
    }

    struct Prefix
    {
        std::u16string_view text;
        unsigned base;
    };
    // "0x" before the plain digits, or its 0 would read as a decimal digit.
    constexpr Prefix prefixes[] = {
            {u"0x", 16}, {u"0X", 16}, {u"$", 16}, {u"x", 16}, {u"X", 16}, {u"%", 2}, {u"&", 8}};
    unsigned base = 10;
    for (const Prefix &prefix : prefixes) {
        if (rest.substr(0, prefix.text.size()) == prefix.text) {
            base = prefix.base;
            rest.remove_prefix(prefix.text.size());
            break;
        }
    }
    if (rest.empty())
        return std::nullopt;

    using Wide = unsigned __int128;
    const Wide limit =
            base != 10 ? Wide(UINT64_MAX) : (negative ? Wide(INT64_MAX) + 1 : Wide(INT64_MAX));
    constexpr std::u16string_view digits = u"0123456789abcdef";
    Wide magnitude = 0;
    for (char16_t c : rest) {
        const char16_t lower = (c >= u'A' && c <= u'F') ? char16_t(c - u'A' + u'a') : c;
        const std::size_t digit = digits.find(lower);
        if (digit == std::u16string_view::npos || digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    const Wide value = negative ? Wide(0) - magnitude : magnitude;
    return std::int32_t(std::uint32_t(value & 0xFFFFFFFFu));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    // Unit for unit: QString::fromUtf16 would read a leading byte order mark as an instruction.
    const QString text(reinterpret_cast<const QChar *>(units.data()), qsizetype(units.size()));

    const std::optional<std::int32_t> expected = model(units);
    try {
        const std::int32_t value = StrToInt(text);
        if (!expected || *expected != value)
            std::abort();
        const QString decimal = IntToStr(value);
        if (IntToStr(StrToInt(decimal)) != decimal)
            std::abort();
    } catch (const EConvertError &e) {
        if (expected || e.Message() != u'"' + text + QStringLiteral("\" is an invalid integer"))
            std::abort();
    }
    return 0;
}
