// Two hundred thousand runner commands, mostly screen loads with their adverts: the process's
// resident memory after them stays within 2 MB of what it was after the first twenty thousand.
// Whatever the runner and its stand-ins keep per command would show here as growth without end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runner/HeadlessRunner.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// GCC announces its sanitizers through these predefined macros.
#define AMORT_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// Clang answers through `__has_feature`. The query sits in an `#if` of its own because a
// preprocessor without that operator could not parse it, even behind a `defined` test on the same
// line.
#define AMORT_SANITIZED_HEAP 1
#endif
#endif

namespace amort {
namespace {

// Reads the first two figures of Linux's `statm`, total and resident size, both counted in pages.
// With pages of 4096 bytes, 2500 resident pages give 10,240,000. If the file cannot be read the
// result is 0, and two zeros would meet the test's bound, so a platform without /proc has to skip
// the test.
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST(SoakMemory, ResidentMemoryStaysFlatOverTwoHundredThousandCommands) {
#ifdef AMORT_SANITIZED_HEAP
    GTEST_SKIP() << "a sanitizer's allocator holds freed memory back on purpose";
#endif
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a WebAssembly memory only grows, and node's file system has no /proc";
#endif
    // One runner serves the whole test: a new one per cycle would release with the old one
    // whatever had piled up in it.
    HeadlessRunner runner;
    // The screens in turn as a user reaches them: each way back to the menu makes a new banner,
    // each way on from a solved exercise a new interstitial, shown once loaded and then closed.
    const std::vector<std::string> cycle = {"open MenuPage",
                                            "press PageLoad.Infos",
                                            "press PageLoad.MenuPage",
                                            "press PageLoad.VosExercices",
                                            "open Formulaire",
                                            "type inputTextna 5",
                                            "type inputTextdaj 15",
                                            "type inputTextdam 3",
                                            "type inputTextdaa 19",
                                            "type inputTextvo 700",
                                            "press PageLoad.Verification",
                                            "dump",
                                            "open Exercice1",
                                            "type dam 4",
                                            "type daa 15",
                                            "type dvm 9",
                                            "type dva 18",
                                            "type mtAquis 120",
                                            "type mtVente 50",
                                            "type dureeAnnee 5",
                                            "press KeyboardInput.Verification",
                                            "press PageLoad.LoadNextExercice",
                                            "ad loaded",
                                            "type dam 4",
                                            "type daa 15",
                                            "type dvm 9",
                                            "type dva 18",
                                            "type mtAquis 144",
                                            "type mtVente 50",
                                            "type dureeAnnee 5",
                                            "press KeyboardInput.Verification2",
                                            "ad closed",
                                            "press PageLoad.MenuPage",
                                            "press PageLoad.ExercicePassePartout",
                                            "frames 3",
                                            "wait 0.5",
                                            "reachability none",
                                            "open MenuPage",
                                            "reachability lan",
                                            "dump"};

    constexpr std::size_t kCommands = 200000;
    // Both counts are multiples of the cycle's 40 lines (500 and 5000 full turns), so the two
    // readings follow the same closing `dump` and compare like states. Keep this so when adding or
    // removing a line.
    constexpr std::size_t kWarmUp = 20000;
    std::ostringstream out;
    std::size_t afterWarmUp = 0;
    for (std::size_t i = 0; i < kCommands; ++i) {
        const std::string& line = cycle[i % cycle.size()];
        try {
            runner.Execute(line, out);
        } catch (const std::exception& failure) {
            // `FAIL` returns from the test at once, so no memory figure is judged after a broken
            // script.
            FAIL() << "command " << i << " (" << line << "): " << failure.what();
        }
        // Emptied after each command and ahead of the reading below: the text of the dumps would
        // otherwise pile up here and count as growth.
        out.str("");
        // `i` counts from 0, so the reading comes when `i` is 19999, with exactly 20,000 commands
        // done.
        if (i + 1 == kWarmUp) afterWarmUp = ResidentBytes();
    }
    const std::size_t atEnd = ResidentBytes();
    // The bound is one-sided, so a smaller figure at the end passes. 2 MB is 2,097,152 bytes; over
    // the 180,000 commands between the readings that allows under 12 bytes a command, or about 466
    // a cycle.
    EXPECT_LE(atEnd, afterWarmUp + (std::size_t{2} << 20))
        << "resident memory grew from " << afterWarmUp << " to " << atEnd << " bytes";
}

}  // namespace
}  // namespace amort
