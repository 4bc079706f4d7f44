#pragma once

// A routine nested in an event handler, as the exercise has the student write one: declared first
// and given its body after, so that the body can call it by name and reach the handler's locals.
// A call that would take the stack into its last reserve raises EStackOverflow instead of going
// on, so a recursion without end is reported like any failed command rather than ending the
// program.

#include "sysutils.h"

#include <cstdint>
#include <functional>

// The lowest stack address at which a routine may be entered; below it lies what raising and
// unwinding the exception need.
std::uintptr_t stackFloor();

template<class Signature>
class NestedRoutine;

template<class... Parameters>
class NestedRoutine<void(Parameters...)>
{
public:
    NestedRoutine() = default;
    NestedRoutine(const NestedRoutine &) = delete;
    NestedRoutine &operator=(const NestedRoutine &) = delete;

    template<class Body>
    NestedRoutine &operator=(Body &&newBody)
    {
        body = std::forward<Body>(newBody);
        return *this;
    }

    void operator()(Parameters... arguments) const
    {
        const char here = 0;
        if (reinterpret_cast<std::uintptr_t>(&here) < floor)
            throw EStackOverflow();
        body(arguments...);
    }

private:
    std::function<void(Parameters...)> body;
    const std::uintptr_t floor = stackFloor();
};
