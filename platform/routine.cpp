#include "routine.h"

#include "native.h"

std::uintptr_t stackFloor()
{
    // Enough to raise and unwind the exception, with room for what a body does between two calls.
    constexpr std::uintptr_t reserve = 256 * 1024;
    static const std::uintptr_t floor = native::stackLimit() + reserve;
    return floor;
}
