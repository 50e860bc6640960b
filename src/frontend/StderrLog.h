#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/PlatformLog.h"

namespace amort::frontend {

// The platform log of the desktop: each line on standard error, and kept for the developer dump.
class StderrLog : public PlatformLog {
public:
    void Write(std::string_view line) override;
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace amort::frontend
