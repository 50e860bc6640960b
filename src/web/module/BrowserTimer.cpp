#include "web/module/BrowserTimer.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

namespace amort::web {

namespace {
// clang-format off
EM_JS(void, amort_wake_frames, (), {
    if (Module["wakeFrames"]) Module["wakeFrames"]();
});
// clang-format on
}  // namespace

BrowserTimer::~BrowserTimer() {
    for (auto& [id, pending] : pending_) {
        emscripten_clear_timeout(pending->handle);
        delete pending;
    }
}

std::uint64_t BrowserTimer::After(double milliseconds, std::function<void()> callback) {
    auto* pending = new Pending{this, nextId_++, 0, std::move(callback)};
    pending->handle = emscripten_set_timeout(&BrowserTimer::Fire, milliseconds, pending);
    pending_.emplace(pending->id, pending);
    return pending->id;
}

void BrowserTimer::Cancel(std::uint64_t id) {
    const auto it = pending_.find(id);
    if (it == pending_.end()) return;
    emscripten_clear_timeout(it->second->handle);
    delete it->second;
    pending_.erase(it);
}

void BrowserTimer::Fire(void* data) {
    // Only timers still set fire: a cleared one was deleted with its entry.
    auto* pending = static_cast<Pending*>(data);
    BrowserTimer& owner = *pending->owner;
    owner.pending_.erase(pending->id);
    const std::function<void()> callback = std::move(pending->callback);
    delete pending;
    callback();
    amort_wake_frames();
}

}  // namespace amort::web
