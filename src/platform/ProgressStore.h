#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace amort {

// A few texts kept on the device across restarts, by key. The store may be missing, unreadable
// or hold anything: readers treat what they get as untrusted and writes may be dropped, so a bad
// store never stops the app.
class ProgressStore {
public:
    virtual ~ProgressStore() = default;
    // The text kept under `key`; nothing when there is none or the store cannot be read.
    virtual std::optional<std::string> Read(std::string_view key) = 0;
    // Keeps `value` under `key` at once (the app may end at any moment after it).
    virtual void Write(std::string_view key, std::string_view value) = 0;
    // Forgets every key.
    virtual void Clear() = 0;
};

}  // namespace amort
