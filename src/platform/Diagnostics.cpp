#include "platform/Diagnostics.h"

#include <cstdio>
#include <utility>

namespace amort {

namespace {
void Keep(std::deque<std::string>& lines, std::string line, std::size_t kept) {
    lines.push_back(std::move(line));
    if (lines.size() > kept) lines.pop_front();
}
}  // namespace

void Diagnostics::Report(std::string line) {
    if (echo_) std::fprintf(stderr, "[runtime] %s\n", line.c_str());
    Keep(lines_, std::move(line), kKept);
}

void Diagnostics::ReportInternalError(std::string line) {
    std::fprintf(stderr, "[internal error] %s\n", line.c_str());
    ++internalErrorCount_;
    Keep(internalErrors_, std::move(line), kKept);
}

}  // namespace amort
