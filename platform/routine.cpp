#include "routine.h"

#include "native.h"

#include <algorithm>

namespace {

// Enough to raise and unwind the exception, with room for what a body does between two calls.
constexpr std::uintptr_t reserve = 256 * 1024;
// More than the program's own frames below a routine, and what the system puts on the stack
// before them, take.
constexpr std::uintptr_t headroom = 512 * 1024;
// The stack's size as the system tells it is its limit less the few pages its start moved by;
// rounded to these it is the limit.
constexpr std::uintptr_t granule = 64 * 1024;

} // namespace

std::uintptr_t stackFloor(std::uintptr_t here)
{
    static const std::uintptr_t limit = native::stackLimit();
    static const std::uintptr_t top = native::stackTop();
    const std::uintptr_t lowest = limit + reserve;
    if (limit == 0 || top <= limit + reserve + headroom || here <= lowest)
        return lowest;
    // Measured from where the routine is declared, not from where the stack ends: the system
    // starts the stack a few kilobytes lower or higher from run to run, and a recursion without
    // end must end at the same call in every run, watched or not.
    const std::uintptr_t size = (top - limit + granule / 2) & ~(granule - 1);
    const std::uintptr_t room = size - reserve - headroom;
    return here - lowest > room ? here - room : lowest;
}
