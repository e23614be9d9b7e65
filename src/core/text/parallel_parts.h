// Splitting a long loop over a few threads, with each part's results kept in order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace tunarium::text {

// Threads a long loop may use: two at most (the program's machines have few cores and the
// user works beside it), one where the system reports a single core.
inline std::size_t workThreads() {
    static const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 2);
    return threads;
}

// Parts to cut `items` into: one per work thread, but none smaller than `minPerPart`, where
// starting a thread would cost more than it saves.
inline std::size_t partCount(std::size_t items, std::size_t minPerPart) {
    const std::size_t byWork = minPerPart == 0 ? items : items / minPerPart;
    return std::clamp<std::size_t>(byWork, 1, workThreads());
}

// Calls work(part) for part 0 to parts - 1: the first on the calling thread, the others on
// threads of their own; returns when all are done. When parts throw, the exception of the
// lowest part is rethrown, so a failure does not depend on thread timing.
template <typename Work>
void runParts(std::size_t parts, Work&& work) {
    std::vector<std::exception_ptr> failures(parts);
    auto guarded = [&](std::size_t part) {
        try {
            work(part);
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> threads;
        threads.reserve(parts);
        for (std::size_t part = 1; part < parts; ++part) {
            try {
                threads.emplace_back(guarded, part);
            } catch (const std::system_error&) {
                guarded(part);  // no thread to be had: the work is done here instead
            }
        }
        guarded(0);
    }  // joins
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

// The slice [begin, end) of [0, items) that part `part` of `parts` covers.
struct PartRange {
    std::size_t begin;
    std::size_t end;
};
inline PartRange partRange(std::size_t items, std::size_t parts, std::size_t part) {
    return {items * part / parts, items * (part + 1) / parts};
}

}  // namespace tunarium::text
