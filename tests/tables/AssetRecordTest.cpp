// The asset record: what Information reads, where a rejected text stops it, and that only the
// first record survives a second opening of the form.
#include <gtest/gtest.h>

#include "platform/Failures.h"
#include "tables/TablesHarness.h"

namespace amort::testing {
namespace {

TEST(AssetRecord, InformationReadsEachTextAsItsNumber) {
    struct Case {
        const char* name;
        bool ouinon;
        const char* texts[5];  // duration, year, month, day, value
        RecordValues expected;
    };
    const Case cases[] = {
        {"plain", true, {"5", "19", "3", "15", "700"}, {true, 5, 19, 3, 15, 700, false}},
        {"blanks and signs",
         false,
         {" 20 ", "+19", "-3", "\t15", "0700"},
         {false, 20, 19, -3, 15, 700, false}},
        {"the 32-bit ends",
         true,
         {"-2147483648", "2147483647", "1", "1", "1"},
         {true, -2147483647 - 1, 2147483647, 1, 1, 1, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp app;
        app.Open("Formulaire");
        WithInfos& record = app.world().Single<WithInfos>();
        record.Information(c.ouinon, c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4]);
        EXPECT_EQ(Values(record), c.expected);
    }
}

// A text that is not an integer stops the call there: the flag and the fields before it are new,
// the others keep what they held.
TEST(AssetRecord, ARejectedTextStopsInformationAtThatField) {
    struct Case {
        const char* texts[5];
        RecordValues expected;
    };
    const RecordValues before{true, 5, 19, 3, 15, 700, true};
    const Case cases[] = {
        {{"20", "19", "x", "15", "700"}, {false, 20, 19, 3, 15, 700, true}},
        {{"x", "1", "1", "1", "1"}, {false, 5, 19, 3, 15, 700, true}},
        {{"8", "9", "10", "11", ""}, {false, 8, 9, 10, 11, 700, true}},
        {{"8", "2147483648", "1", "1", "1"}, {false, 8, 19, 3, 15, 700, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts[0]);
        TestApp app;
        app.Open("Formulaire");
        WithInfos& record = app.world().Single<WithInfos>();
        record.Information(true, "5", "19", "3", "15", "700");
        record.ConsOuLineaire(true);
        ASSERT_EQ(Values(record), before);
        EXPECT_THROW(
            record.Information(false, c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4]),
            ParseFailure);
        EXPECT_EQ(Values(record), c.expected);
    }
}

TEST(AssetRecord, OpeningTheFormAgainKeepsTheOneRecordAndItsValues) {
    TestApp app;
    Submit(app, ValidForm());
    app.Open("Formulaire");
    app.Open("Formulaire");
    EXPECT_EQ(app.world().CountWithTag(WithInfos::kTag), 1);
    EXPECT_EQ(Values(app.world().Single<WithInfos>()),
              (RecordValues{true, 5, 19, 3, 15, 700, true}));
}

}  // namespace
}  // namespace amort::testing
