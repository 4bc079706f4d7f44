// The cost of the stack check on each call of a nested routine: a chain of calls 1000 deep, ten
// thousand times over, through NestedRoutine and through the plain std::function it wraps.
//
//   routine_bench
//
// Prints "ns_per_call_nested ns_per_call_plain", the best of five rounds each, alternating.
#include "platform/routine.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace {

constexpr int depth = 1000;
constexpr int chains = 10000;
constexpr std::int64_t callsPerRound = std::int64_t(depth + 1) * chains;

template<class Routine>
double nanosecondsPerCall(Routine &routine)
{
    const auto begin = std::chrono::steady_clock::now();
    for (int chain = 0; chain < chains; ++chain)
        routine(depth, 'Q', 'Z', 'H');
    const std::chrono::duration<double, std::nano> elapsed =
            std::chrono::steady_clock::now() - begin;
    return elapsed.count() / double(callsPerRound);
}

} // namespace

int main()
{
    // The calls are counted, so no compiler can leave them out.
    std::int64_t calls = 0;
    NestedRoutine<void(std::int32_t, char, char, char)> nested;
    nested = [&](std::int32_t n, char q, char z, char h) {
        ++calls;
        if (n > 0)
            nested(n - 1, q, z, h);
    };
    std::function<void(std::int32_t, char, char, char)> plain;
    plain = [&](std::int32_t n, char q, char z, char h) {
        ++calls;
        if (n > 0)
            plain(n - 1, q, z, h);
    };

    double bestNested = 1e9;
    double bestPlain = 1e9;
    for (int round = 0; round < 5; ++round) {
        calls = 0;
        bestNested = std::min(bestNested, nanosecondsPerCall(nested));
        bestPlain = std::min(bestPlain, nanosecondsPerCall(plain));
        if (calls != 2 * callsPerRound)
            return 1;
    }
    std::printf("%.3f %.3f\n", bestNested, bestPlain);
}
