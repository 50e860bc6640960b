#include "frontend/StderrLog.h"

#include <cstdio>

namespace amort::frontend {

void StderrLog::Write(std::string_view line) {
    std::lock_guard lock(mutex_);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    lines_.emplace_back(line);
    // A developer dump needs the recent lines only; a long session must not grow without end.
    constexpr std::size_t kKept = 1000;
    if (lines_.size() > kKept) lines_.erase(lines_.begin());
}

std::vector<std::string> StderrLog::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

}  // namespace amort::frontend
