// Inputs the soak and the fuzzers found, kept as regression cases.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "runner/HeadlessRunner.h"

namespace amort {
namespace {

// A field typed with bytes that are not UTF-8 used to make the next dump fail as a bad line.
TEST(RunnerRegression, DumpOfAFieldHoldingInvalidUtf8ReplacesTheBytes) {
    HeadlessRunner runner;
    std::istringstream in("open Exercice1\ntype dam 4\xB1\xFF\ndump\n");
    std::ostringstream out, errors;
    ASSERT_EQ(runner.Run(in, out, errors), 0) << errors.str();
    const auto dump = nlohmann::json::parse(out.str());
    EXPECT_EQ(dump["fields"]["dam"], "4\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace amort
