#pragma once

#include <string_view>

namespace amort {

// Developer messages of the system itself (not the runtime's diagnostics).
class PlatformLog {
public:
    virtual ~PlatformLog() = default;
    virtual void Write(std::string_view line) = 0;
};

}  // namespace amort
