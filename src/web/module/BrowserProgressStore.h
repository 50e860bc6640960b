#pragma once

#include "platform/ProgressStore.h"

namespace amort::web {

// The progress kept by the page across visits, in the browser's localStorage under one prefix.
// A store the browser refuses (private browsing, a full quota, storage turned off) reads as empty
// and drops writes: the app goes on without it.
class BrowserProgressStore : public ProgressStore {
public:
    std::optional<std::string> Read(std::string_view key) override;
    void Write(std::string_view key, std::string_view value) override;
    void Clear() override;
};

}  // namespace amort::web
