#pragma once

#include <functional>
#include <map>

#include "web/Timer.h"

namespace amort::web::testing {

// The page's timers with the clock moved by hand.
class ManualTimer : public Timer {
public:
    std::uint64_t After(double milliseconds, std::function<void()> callback) override {
        pending_.emplace(nextId_, Entry{now_ + milliseconds, std::move(callback)});
        return nextId_++;
    }
    void Cancel(std::uint64_t id) override { pending_.erase(id); }

    // Moves the clock, running each timer that falls due, in the order they fall due.
    void Advance(double milliseconds) {
        const double end = now_ + milliseconds;
        for (;;) {
            auto next = pending_.end();
            for (auto it = pending_.begin(); it != pending_.end(); ++it) {
                if (it->second.due <= end &&
                    (next == pending_.end() || it->second.due < next->second.due)) {
                    next = it;
                }
            }
            if (next == pending_.end()) break;
            now_ = next->second.due;
            const std::function<void()> callback = std::move(next->second.callback);
            pending_.erase(next);
            callback();
        }
        now_ = end;
    }
    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Entry {
        double due;
        std::function<void()> callback;
    };
    double now_ = 0.0;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Entry> pending_;
};

}  // namespace amort::web::testing
