#include "platform/Diagnostics.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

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

std::string TypeName(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace amort
