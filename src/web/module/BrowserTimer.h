#pragma once

#include <functional>
#include <map>

#include "web/Timer.h"

namespace amort::web {

// Timers of the browser's event loop (setTimeout through emscripten). What a timer's callback
// changes (an advert loaded) comes from outside the page's input: after it the page's frames are
// woken (the module's `wakeFrames`, set by the page), since they stop while nothing is due.
class BrowserTimer : public Timer {
public:
    BrowserTimer() = default;
    ~BrowserTimer() override;  // clears every timer still set
    BrowserTimer(const BrowserTimer&) = delete;
    BrowserTimer& operator=(const BrowserTimer&) = delete;

    std::uint64_t After(double milliseconds, std::function<void()> callback) override;
    void Cancel(std::uint64_t id) override;

private:
    struct Pending {
        BrowserTimer* owner;
        std::uint64_t id;
        int handle;
        std::function<void()> callback;
    };
    static void Fire(void* pending);

    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Pending*> pending_;
};

}  // namespace amort::web
