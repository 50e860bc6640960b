#include "web/BrowserServices.h"

#include <cstdio>

namespace amort::web {

void ConsoleLog::Write(std::string_view line) {
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stdout);
    lines_.emplace_back(line);
    // A dump needs the recent lines only; a long session must not grow without end.
    constexpr std::size_t kKept = 1000;
    if (lines_.size() > kKept) lines_.erase(lines_.begin());
}

}  // namespace amort::web
