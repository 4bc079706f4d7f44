#pragma once

// A routine nested in an event handler, as the exercise has the student write one: declared first
// and given its body after, so that the body can call it by name and reach the handler's locals.
// A call that would take the stack into its last reserve raises EStackOverflow instead of going
// on, so a recursion without end is reported like any failed command rather than ending the
// program.

#include "sysutils.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

// The lowest stack address at which a routine may be entered; below it lies what raising and
// unwinding the exception need.
std::uintptr_t stackFloor();

// An argument reaches its parameter as in a plain call, and an AnsiChar takes what a char
// parameter takes, so that a letter can be passed as 'Q'.
template<class Parameter, class Argument>
Parameter passedAs(Argument &&argument)
{
    if constexpr (std::is_same_v<Parameter,
                          AnsiChar> && std::is_integral_v<std::remove_cvref_t<Argument>>)
        return AnsiChar(char(argument));
    else
        return std::forward<Argument>(argument);
}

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

    template<class... Arguments>
    requires(sizeof...(Arguments) == sizeof...(Parameters)) void operator()(
            Arguments &&...arguments) const
    {
        const char here = 0;
        if (reinterpret_cast<std::uintptr_t>(&here) < floor)
            throw EStackOverflow();
        body(passedAs<Parameters>(std::forward<Arguments>(arguments))...);
    }

private:
    std::function<void(Parameters...)> body;
    const std::uintptr_t floor = stackFloor();
};
