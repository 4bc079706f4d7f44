#pragma once

// Where in the code a call is written. The compiler fills it in at the call; one without
// std::source_location tells nothing (no file, line 0).

#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

#if defined(__cpp_lib_source_location)
using SourcePlace = std::source_location;
#else
struct SourcePlace
{
    static constexpr SourcePlace current() noexcept { return {}; }
    constexpr const char *file_name() const noexcept { return ""; }
    constexpr unsigned line() const noexcept { return 0; }
};
#endif
