#include "platform/Diagnostics.h"

#include <cstdio>

namespace amort {

void Diagnostics::Report(std::string line) {
    if (echo_) std::fprintf(stderr, "[runtime] %s\n", line.c_str());
    lines_.push_back(std::move(line));
    if (lines_.size() > kKept) lines_.pop_front();
}

}  // namespace amort
