#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/ProgressStore.h"

namespace amort::headless {

// A progress store in memory, for tests and the runner: it lasts as long as the process. Tests
// put any text in `values` to play a corrupt store, or set `unreadable` to play one that fails.
class MemoryProgressStore : public ProgressStore {
public:
    std::optional<std::string> Read(std::string_view key) override {
        if (unreadable) return std::nullopt;
        const auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void Write(std::string_view key, std::string_view value) override {
        if (!unreadable) values.insert_or_assign(std::string(key), std::string(value));
    }
    void Clear() override { values.clear(); }

    std::map<std::string, std::string, std::less<>> values;
    bool unreadable = false;
};

}  // namespace amort::headless
