// Linked into a trial program whose routine is built with AddressSanitizer and UBSan: what they
// catch is told to the judge as the routine's fault, at the routine's line, before they end the
// program. Everything else stays as in a plain build: crashes are the system's to report, a list
// too long for memory ends in the error box, a recursion without end in the box as well, and what
// Qt keeps until the end is no leak.

#include "trial/trialchild.h"

#include <sanitizer/asan_interface.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// The file the student writes the routine in; the sanitizer's report names it among Qt's frames.
constexpr char routineUnit[] = "uhanoi.cpp";

std::string fileName(const std::string &path)
{
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The innermost frame of the routine's file in a report's stack, as "#3 0x... in f() FILE:LINE"
// or "FILE:LINE:COLUMN".
void reportedInAddressSanitizer(const char *report)
{
    std::istringstream lines(report);
    std::string line;
    std::string file;
    unsigned number = 0;
    while (file.empty() && std::getline(lines, line)) {
        if (line.find_first_not_of(' ') == std::string::npos
                || line[line.find_first_not_of(' ')] != '#')
            continue;
        std::string place = line.substr(line.find_last_of(' ') + 1);
        // FILE:LINE, or FILE:LINE:COLUMN.
        for (int field = 0; field < 2 && file.empty(); ++field) {
            const auto colon = place.find_last_of(':');
            if (colon == std::string::npos)
                break;
            if (fileName(place.substr(0, colon)) == routineUnit) {
                file = place.substr(0, colon);
                number = unsigned(std::strtoul(place.c_str() + colon + 1, nullptr, 10));
            }
            place.resize(colon);
        }
    }
    const char *description = __asan_get_report_description();
    std::string kind = description && *description ? description : "undefined";
    kind += __asan_get_report_access_type() ? " write" : " read";
    trialchild::reportCaught(kind.c_str(), file.empty() ? nullptr : file.c_str(), number);
}

[[maybe_unused]] const bool listening =
        (__asan_set_error_report_callback(&reportedInAddressSanitizer), true);

} // namespace

extern "C" {

const char *__asan_default_options()
{
    // Locals stay on the stack, where the routine's check for a recursion without end measures
    // its depth: newer runtimes move them to a heap of their own to catch their use after return.
    return "detect_leaks=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
           "handle_abort=0:allocator_may_return_null=1:print_legend=0:"
           "detect_stack_use_after_return=0";
}

#if !defined(_MSC_VER)
// UBSan's report, in its own words and at its own place.
void __ubsan_get_current_report_data(const char **kind, const char **message, const char **file,
        unsigned *line, unsigned *column, char **address);

void __ubsan_on_report()
{
    const char *kind = nullptr;
    const char *message = nullptr;
    const char *file = nullptr;
    unsigned line = 0;
    unsigned column = 0;
    char *address = nullptr;
    __ubsan_get_current_report_data(&kind, &message, &file, &line, &column, &address);
    trialchild::reportCaught(kind ? kind : "undefined", file, line);
}
#endif
}
