#pragma once

// A failed invariant in a fuzz target: print what was seen and abort, so that libFuzzer keeps the
// input as a crash.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, ...)                                                        \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            std::fprintf(stderr, "invariant failed at %s:%d: %s\n  ", __FILE__, __LINE__, \
                         #condition);                                                     \
            std::fprintf(stderr, __VA_ARGS__);                                            \
            std::fprintf(stderr, "\n");                                                   \
            std::abort();                                                                 \
        }                                                                                 \
    } while (false)
