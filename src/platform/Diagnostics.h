#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace amort {

// The runtime's own reports (calls ended by a failure, unknown screens or actions): for developers,
// never shown to the user and never written to the platform log. Keeps the latest lines only.
//
// Internal errors are kept apart: an exception other than the runtime's own failures is a fault of
// the program, not of what the user typed. They are always written to stderr, and the test
// harnesses fail a test on any.
class Diagnostics {
public:
    explicit Diagnostics(bool echoToStderr = false) : echo_(echoToStderr) {}
    void Report(std::string line);
    void ReportInternalError(std::string line);
    const std::deque<std::string>& Lines() const { return lines_; }
    const std::deque<std::string>& InternalErrors() const { return internalErrors_; }
    // Every internal error reported, including those no longer kept.
    std::size_t InternalErrorCount() const { return internalErrorCount_; }
    void Clear() {
        lines_.clear();
        internalErrors_.clear();
        internalErrorCount_ = 0;
    }

private:
    static constexpr std::size_t kKept = 256;
    bool echo_;
    std::deque<std::string> lines_;
    std::deque<std::string> internalErrors_;
    std::size_t internalErrorCount_ = 0;
};

}  // namespace amort
