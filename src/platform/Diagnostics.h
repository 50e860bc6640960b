#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace amort {

// The runtime's own reports (calls ended by a failure, unknown screens or actions): for developers,
// never shown to the user and never written to the platform log. Keeps the latest lines only.
class Diagnostics {
public:
    explicit Diagnostics(bool echoToStderr = false) : echo_(echoToStderr) {}
    void Report(std::string line);
    const std::deque<std::string>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }

private:
    static constexpr std::size_t kKept = 256;
    bool echo_;
    std::deque<std::string> lines_;
};

}  // namespace amort
