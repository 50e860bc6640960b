#pragma once

#include <cstdint>
#include <functional>

namespace amort::web {

// One-shot timers of the page's event loop: the browser's setTimeout in the page, a clock moved
// by hand in tests. The callback runs on the main thread, between frames.
class Timer {
public:
    virtual ~Timer() = default;
    // Returns an id for Cancel; the callback runs once, after `milliseconds`.
    virtual std::uint64_t After(double milliseconds, std::function<void()> callback) = 0;
    // Harmless for a timer that has run or was cancelled.
    virtual void Cancel(std::uint64_t id) = 0;
};

}  // namespace amort::web
