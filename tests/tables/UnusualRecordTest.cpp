// Records the form never lets through still give a table without undefined behaviour: the fills
// count years and months in 64 bits and divide by no zero rate. Worth running under the
// sanitizers.
#include <gtest/gtest.h>

#include <string>

#include "tables/TablesHarness.h"

namespace amort::testing {
namespace {

TEST(UnusualRecord, BothFillsRunToTheirEndWithoutOverflow) {
    struct Case {
        bool years;
        const char* duration;
        const char* year;
        const char* month;
        const char* day;
        const char* value;
    };
    const Case cases[] = {
        {false, "0", "19", "3", "15", "700"},
        {true, "0", "19", "3", "15", "700"},
        {false, "-7", "19", "3", "15", "700"},
        {true, "2147483647", "2147483647", "12", "25", "2147483647"},
        {true, "-2147483648", "-2147483648", "1", "1", "-2147483648"},
        {false, "-2147483648", "2147483647", "2147483647", "2147483647", "1"},
        {true, "5", "2147483647", "-2147483648", "-2147483648", "700"},
        {false, "1", "-2147483648", "-2147483648", "2147483647", "700"},
    };
    for (const Case& c : cases) {
        for (const bool linear : {true, false}) {
            SCOPED_TRACE(std::string(c.duration) + " " + c.year + " " + c.month + " " + c.day +
                         (linear ? " linear" : " degressive"));
            TestApp app;
            app.Open("Formulaire");
            WithInfos& record = app.world().Single<WithInfos>();
            record.Information(c.years, c.duration, c.year, c.month, c.day, c.value);
            record.ConsOuLineaire(linear);
            app.Open(linear ? "ResultatTabConstant" : "ResultatTabDegressif");
            app.Frames(2);
            EXPECT_FALSE(app.world().Single<RemplirLeTableau>().premiereUpdate);
            EXPECT_NE(app.Label("date1"), "");
        }
    }
}

// The largest year: the years after it are shown as they are, not wrapped round.
TEST(UnusualRecord, TheYearsAfterTheLargestAreShownAsTheyAre) {
    for (const bool linear : {true, false}) {
        SCOPED_TRACE(linear ? "linear" : "degressive");
        TestApp app;
        Submit(app, {"5", "", "25", "12", "2147483647", "700"}, linear);
        EXPECT_EQ(app.Label("date1"), "Du: 01/2147483648\r\nAu: 12/2147483648");
        EXPECT_EQ(app.Label("date5"), "Du: 01/2147483652\r\nAu: 12/2147483652");
        EXPECT_EQ(app.Label("vna5"), linear ? "0=0" : "0");
    }
}

}  // namespace
}  // namespace amort::testing
