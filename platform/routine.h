#pragma once

// A routine nested in an event handler, as the exercise has the student write one: declared first
// and given its body after, so that the body can call it by name and reach the handler's locals.
// A call that would take the stack into its last reserve raises EStackOverflow instead of going
// on, so a recursion without end is reported like any failed command rather than ending the
// program.

#include "sourceplace.h"
#include "sysutils.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

// Told of each call of a nested routine whose body was given while one was set, so that a run can
// be watched call by call (the viewer's trial sets one before Start). A routine given its body
// while none is set is called as if this did not exist, with as much stack a call.
class RoutineCalls
{
public:
    virtual ~RoutineCalls() = default;
    // The arguments as the call was written: "3, 'Q', 'Z', 'H'"; frame is where the call stands on
    // the stack, lower for a deeper call. A call left by an exception is not told as left: a later
    // call at its frame or above it tells it has ended.
    virtual void entered(const QString &arguments, std::uintptr_t frame) = 0;
    virtual void left() = 0;
    // The file the routine is written in, as its body is given.
    virtual void routineIn(const char * /*file*/) { }

    static inline RoutineCalls *watcher = nullptr;
};

#if defined(_MSC_VER)
#define PHANOI_OUT_OF_LINE __declspec(noinline)
#else
#define PHANOI_OUT_OF_LINE __attribute__((noinline))
#endif

// An argument as a call writes it.
template<class Parameter>
QString writtenArgument(const Parameter &argument)
{
    if constexpr (std::is_same_v<Parameter, AnsiChar>)
        return QStringLiteral("'%1'").arg(QLatin1Char(char(argument)));
    else if constexpr (std::is_arithmetic_v<Parameter>)
        return QString::number(argument);
    else
        return QStringLiteral("…");
}

// The lowest stack address at which a routine declared at here may be entered; below it lies what
// raising and unwinding the exception need.
std::uintptr_t stackFloor(std::uintptr_t here);

// An argument reaches its parameter as in a plain call, and an AnsiChar takes what a char
// parameter takes, so that a letter can be passed as 'Q'.
template<class Parameter, class Argument>
Parameter passedAs(Argument &&argument)
{
    constexpr bool toLetter = std::is_same_v<Parameter, AnsiChar>;
    constexpr bool fromNumber = std::is_integral_v<std::remove_cvref_t<Argument>>;
    if constexpr (toLetter && fromNumber)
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
    // The place is where the routine is declared, filled in by the compiler.
    explicit NestedRoutine(const SourcePlace &declared = SourcePlace::current())
        : declaredIn(declared.file_name())
        , floor(stackFloor(reinterpret_cast<std::uintptr_t>(&declared)))
    { }
    NestedRoutine(const NestedRoutine &) = delete;
    NestedRoutine &operator=(const NestedRoutine &) = delete;

    template<class Body>
    NestedRoutine &operator=(Body &&newBody)
    {
        watcher = RoutineCalls::watcher;
        if (watcher)
            watcher->routineIn(declaredIn);
        body = std::make_unique<Holder<std::decay_t<Body>>>(std::forward<Body>(newBody));
        return *this;
    }

    template<class... Arguments>
    void operator()(Arguments &&...arguments) const
    {
        static_assert(sizeof...(Arguments) == sizeof...(Parameters),
                "the routine takes as many arguments as it has parameters");
        const char here = 0;
        if (reinterpret_cast<std::uintptr_t>(&here) < floor)
            throw EStackOverflow();
        // The same frame whether watched or not: a recursion without end overflows at the same
        // call in both.
        if (watcher)
            enter(*watcher, reinterpret_cast<std::uintptr_t>(&here),
                    passedAs<Parameters>(arguments)...);
        ++depth;
        body->call(passedAs<Parameters>(std::forward<Arguments>(arguments))...);
        --depth;
        if (watcher)
            watcher->left();
    }

private:
    // Not std::function: in a debug build it puts four frames between the routine and its body
    // on every call, and a student's recursion would get that much less deep.
    struct Callable
    {
        virtual ~Callable() = default;
        virtual void call(Parameters... arguments) = 0;
    };
    // Out of the routine's frame: what a watched call does on entry takes no stack while the
    // routine runs, and no time while none watches.
    PHANOI_OUT_OF_LINE static void enter(
            RoutineCalls &watcher, std::uintptr_t frame, const Parameters &...arguments)
    {
        watcher.entered(
                QStringList {writtenArgument(arguments)...}.join(QStringLiteral(", ")), frame);
    }

    template<class Body>
    struct Holder final : Callable
    {
        explicit Holder(Body body)
            : body(std::move(body))
        { }
        void call(Parameters... arguments) override { body(arguments...); }
        Body body;
    };

    std::unique_ptr<Callable> body;
    RoutineCalls *watcher = nullptr;
    const char *declaredIn;
    const std::uintptr_t floor;
    // Counted around the call so that the call is never the routine's last act: GCC at -O3 turns
    // a call in tail position into a jump, and a recursion without end into a loop that never
    // overflows and never ends.
    mutable int depth = 0;
};
