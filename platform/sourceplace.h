#pragma once

// Where in the code a call is written. The compiler fills it in at the call: through
// std::source_location, or where a compiler lacks it (clang before 15), through the built-ins it
// is made of; one with neither tells nothing (no file, line 0).

#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

#if defined(__cpp_lib_source_location)
using SourcePlace = std::source_location;
constexpr bool sourcePlacesKnown = true;
#else
#if defined(__has_builtin)
#if __has_builtin(__builtin_FILE) && __has_builtin(__builtin_LINE)
#define PHANOI_SOURCE_BUILTINS
#endif
#endif
struct SourcePlace
{
#if defined(PHANOI_SOURCE_BUILTINS)
    static constexpr SourcePlace current(
            const char *file = __builtin_FILE(), unsigned line = __builtin_LINE()) noexcept
    {
        return {file, line};
    }
#else
    static constexpr SourcePlace current() noexcept
    {
        return {};
    }
#endif
    constexpr const char *file_name() const noexcept
    {
        return file;
    }
    constexpr unsigned line() const noexcept
    {
        return number;
    }

    const char *file = "";
    unsigned number = 0;
};
#if defined(PHANOI_SOURCE_BUILTINS)
constexpr bool sourcePlacesKnown = true;
#else
constexpr bool sourcePlacesKnown = false;
#endif
#undef PHANOI_SOURCE_BUILTINS
#endif
