// Records the form never lets through still give a table without undefined behaviour: the fills
// count years and months in 64 bits and divide by no zero rate. Worth running under the
// sanitizers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/TablesHarness.h"

namespace amort::testing {
namespace {

// What the record holds, stored as the form would store it.
struct Record {
    bool years;
    const char* duration;
    const char* year;
    const char* month;
    const char* day;
    const char* value;
};

std::string Describe(const Record& r) {
    return std::string(r.years ? "years " : "rate ") + r.duration + ", " + r.day + "/" + r.month +
           "/" + r.year + ", VO " + r.value;
}

// Opens the table screen of the method on the record and runs a frame after the fill.
void OpenTable(TestApp& app, const Record& r, bool linear) {
    app.Open("Formulaire");
    WithInfos& record = app.world().Single<WithInfos>();
    record.Information(r.years, r.duration, r.year, r.month, r.day, r.value);
    record.ConsOuLineaire(linear);
    app.Open(linear ? "ResultatTabConstant" : "ResultatTabDegressif");
    app.Frames(1);
    EXPECT_FALSE(app.world().Single<RemplirLeTableau>().premiereUpdate);
}

std::string Cell(TestApp& app, const char* column, int row) {
    return app.Label(column + std::to_string(row));
}

constexpr const char* kFigures[] = {"vo", "Taux", "amo", "cumamo", "vna"};

// Every linear plan, and every degressive plan of a year or more, is written to its last row:
// nothing is cut short by a failure, the last row with a period has its net book value (marked
// "=0" when the linear plan ends within the grid) and every row after it is empty.
TEST(UnusualRecord, EveryPlanOfAYearOrMoreIsWrittenToItsLastRow) {
    struct Case {
        Record record;
        bool linear;
        int lastRow;
        const char* lastVna;
    };
    const Case cases[] = {
        // Linear plans are a row long whatever the number of months: the first period is always
        // written, and the row that holds the plan's end is marked.
        {{false, "0", "19", "3", "15", "700"}, true, 1, "700=0"},
        {{true, "0", "19", "3", "15", "700"}, true, 1, "-\xE2\x88\x9E=0"},  // a rate of 1/0
        {{false, "-7", "19", "3", "15", "700"}, true, 1, "740.8333=0"},
        {{true, "-2147483648", "-2147483648", "1", "1", "-2147483648"}, true, 1, "-2.147484E+09=0"},
        // A first period of billions of months leaves none for a second row.
        {{true, "5", "2147483647", "-2147483648", "-2147483648", "700"},
         true,
         1,
         "-2.505398E+10=0"},
        {{false, "1", "-2147483648", "-2147483648", "2147483647", "700"},
         true,
         1,
         "-1.252698E+09=0"},
        // Plans longer than the grid fill all eleven rows and are not marked as ended.
        {{true, "2147483647", "2147483647", "12", "25", "2147483647"}, true, 11, "2.147484E+09"},
        {{false, "-2147483648", "2147483647", "2147483647", "2147483647", "1"},
         true,
         11,
         "-3.843072E+15"},
        // Degressive plans of one year or more: the last year of the plan writes off the rest.
        {{true, "5", "2147483647", "-2147483648", "-2147483648", "700"}, false, 5, "0"},
        {{true, "2147483647", "2147483647", "12", "25", "2147483647"}, false, 11, "2.147484E+09"},
        {{false, "1", "-2147483648", "-2147483648", "2147483647", "700"},
         false,
         11,
         "-2.771309E+09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.record) + (c.linear ? ", linear" : ", degressive"));
        TestApp app;
        OpenTable(app, c.record, c.linear);
        const auto& diagnostics = app.world().diagnostics().Lines();
        EXPECT_TRUE(diagnostics.empty()) << "the fill was cut short: " << diagnostics.front();
        for (int row = 1; row <= c.lastRow; ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            EXPECT_NE(Cell(app, "date", row), "");
            EXPECT_NE(Cell(app, "vna", row), "");
        }
        EXPECT_EQ(Cell(app, "vna", c.lastRow), c.lastVna);
        for (int row = c.lastRow + 1; row <= RemplirLeTableau::kRows; ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            EXPECT_EQ(Cell(app, "date", row), "");
            for (const char* column : kFigures) EXPECT_EQ(Cell(app, column, row), "") << column;
        }
    }
}

// A degressive plan of no year (no years, a rate of 0, a rate or a number of years below zero)
// retains no rate, so row 1 copies an empty rate and the fill ends where it reads that rate
// back: the period labels, the empty rate and the original value are written, nothing after.
TEST(UnusualRecord, ADegressivePlanOfNoYearEndsWhereRowOneReadsItsEmptyRate) {
    struct Case {
        Record record;
        const char* date1;
    };
    const Case cases[] = {
        {{true, "0", "19", "3", "15", "700"}, "Du: 3/19\r\nAu: 12/19"},
        {{false, "0", "19", "3", "15", "700"}, "Du: 3/19\r\nAu: 12/19"},
        {{false, "-7", "19", "3", "15", "700"}, "Du: 3/19\r\nAu: 12/19"},
        {{true, "-2147483648", "-2147483648", "1", "1", "-2147483648"},
         "Du: 1/-2147483648\r\nAu: 12/-2147483648"},
        {{false, "-2147483648", "2147483647", "2147483647", "2147483647", "1"},
         "Du: 2147483648/2147483647\r\nAu: 12/2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.record));
        TestApp app;
        OpenTable(app, c.record, false);
        const auto& lines = app.world().diagnostics().Lines();
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()),
                  std::vector<std::string>{
                      "RemplirLeTableau.frame on 'RemplirLeTableau' ended: not a number: \"\""});
        for (int k = 0; k < RemplirLeTableau::kRows; ++k) {
            EXPECT_EQ(app.Label("textARetenir[" + std::to_string(k) + "]"), "") << k;
        }
        EXPECT_EQ(Cell(app, "date", 1), c.date1);
        EXPECT_EQ(Cell(app, "Taux", 1), "");
        EXPECT_EQ(Cell(app, "vo", 1), c.record.value);
        // The cells after the failed read keep the screen's empty texts.
        for (const char* column : {"amo", "cumamo", "vna"}) {
            EXPECT_EQ(Cell(app, column, 1), "") << column;
        }
        for (int row = 2; row <= RemplirLeTableau::kRows; ++row) {
            EXPECT_EQ(Cell(app, "date", row), "") << row;
            for (const char* column : kFigures) EXPECT_EQ(Cell(app, column, row), "") << column;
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
