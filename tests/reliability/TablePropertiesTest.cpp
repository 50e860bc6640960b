// Properties of the two tables over the whole input space the form accepts, sampled from a fixed
// seed: every period, a year count or a rate, every day and month, years from 0 to 99, around the
// calendar and at the 32-bit limits, original values from 1 to the largest the form takes, in
// both locales. Each sample goes through the real form and opens the real table screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "platform/NumberText.h"
#include "support/TestApp.h"

namespace amort {
namespace {

using testing::TestApp;

constexpr int kRows = 11;
constexpr int kSamples = 2000;

struct Plan {
    bool byYears;
    std::int32_t period;  // years, or a rate in percent
    std::int32_t day, month, year, value;
    char separator;

    std::string Describe() const {
        std::ostringstream text;
        text << (byYears ? "years " : "rate ") << period << ", " << day << "/" << month << "/"
             << year << ", VO " << value << ", separator '" << separator << "'";
        return text.str();
    }
    // Months charged in the first period: from the next month when bought after the 20th, so a
    // December purchase then starts a whole year in January.
    int FirstPeriodMonths() const {
        if (day >= 21) return month == 12 ? 12 : 12 - month;
        return 13 - month;
    }
    // The calendar year of row 1, as the true number.
    std::int64_t FirstRowYear() const {
        return std::int64_t{year} + (day >= 21 && month == 12 ? 1 : 0);
    }
};

class Sampler {
public:
    explicit Sampler(std::uint64_t seed) : engine_(seed) {}

    Plan Next() {
        Plan plan{};
        plan.byYears = Below(2) == 0;
        plan.period = plan.byYears ? 3 + Below(8) : 1 + Below(100);
        plan.day = 1 + Below(31);
        plan.month = 1 + Below(12);
        const auto yearKind = Below(20);
        if (yearKind < 17) {
            plan.year = Below(100);
        } else if (yearKind < 19) {
            plan.year = 1900 + Below(201);
        } else {
            constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
            constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
            const std::int32_t limits[] = {kMax, kMax - 1, kMax - 10, kMin, kMin + 1, -1};
            plan.year = limits[Below(6)];
        }
        // Spread evenly over the orders of magnitude, with the two ends now and then.
        const auto valueKind = Below(40);
        if (valueKind == 0) {
            plan.value = 1;
        } else if (valueKind == 1) {
            plan.value = std::numeric_limits<std::int32_t>::max();
        } else {
            const double exponent = 9.33 * static_cast<double>(Below(1'000'000)) / 1'000'000.0;
            plan.value = static_cast<std::int32_t>(std::min(std::pow(10.0, exponent), 2.1e9));
        }
        plan.separator = Below(2) == 0 ? '.' : ',';
        return plan;
    }

private:
    std::int32_t Below(std::uint64_t count) { return static_cast<std::int32_t>(engine_() % count); }
    std::mt19937_64 engine_;
};

// One sample: the form filled and submitted, the table screen open and filled.
class TableRun {
public:
    TableRun(const Plan& plan, bool linear) : plan_(plan) {
        app_.SetSeparator(plan.separator);
        app_.Open("Formulaire");
        app_.Type(plan.byYears ? "inputTextna" : "inputTexttaux", std::to_string(plan.period));
        app_.Type("inputTextdaj", std::to_string(plan.day));
        app_.Type("inputTextdam", std::to_string(plan.month));
        app_.Type("inputTextdaa", std::to_string(plan.year));
        app_.Type("inputTextvo", std::to_string(plan.value));
        app_.Press(linear ? "PageLoad.Verification" : "PageLoad.Verification2");
        app_.Frames(1);
        opened_ =
            app_.world().ActiveName() == (linear ? "ResultatTabConstant" : "ResultatTabDegressif");
    }

    bool Opened() const { return opened_; }
    std::string Cell(const char* column, int row) {
        return app_.Label(std::string(column) + std::to_string(row));
    }
    std::string Retained(int index) {
        return app_.Label("textARetenir[" + std::to_string(index) + "]");
    }
    double Figure(const std::string& text) {
        const auto value = TryFloatParse(text, app_.platform().numbers);
        EXPECT_TRUE(value.has_value()) << "\"" << text << "\" is not a figure";
        return value ? static_cast<double>(*value) : std::nan("");
    }
    // Rows with a period, which must be rows 1 to the count; the cells of a row are all filled
    // or all empty with their period.
    int CheckRowsAndCount() {
        int filled = 0;
        for (int row = 1; row <= kRows; ++row) {
            const bool hasPeriod = !Cell("date", row).empty();
            if (hasPeriod) {
                EXPECT_EQ(filled, row - 1) << "row " << row << " has a period after an empty one";
                filled = row;
            }
            for (const char* column : {"vo", "Taux", "amo", "cumamo", "vna"}) {
                EXPECT_EQ(Cell(column, row).empty(), !hasPeriod)
                    << column << row << " = \"" << Cell(column, row) << "\"";
            }
        }
        return filled;
    }
    // Whole years after row 1 follow on from its year, as true numbers.
    void CheckYearsFollowOn(int rows) {
        for (int row = 2; row <= rows; ++row) {
            const std::string year = std::to_string(plan_.FirstRowYear() + row - 1);
            EXPECT_EQ(Cell("date", row).rfind("Du: 01/" + year + "\r\n", 0), 0u)
                << "date" << row << " = \"" << Cell("date", row) << "\"";
        }
        EXPECT_TRUE(Cell("date", 1).ends_with("Au: 12/" + std::to_string(plan_.FirstRowYear())))
            << "date1 = \"" << Cell("date", 1) << "\"";
    }

private:
    Plan plan_;
    TestApp app_;
    bool opened_ = false;
};

// Each row rounds its charge and its sum to 7 significant digits once: the sum of a plan strays
// from the exact figure by at most about one unit of the 7th digit per row.
double Tolerance(double exact, int rows) {
    return (1.0 + rows) * 1e-6 * exact;
}

TEST(TableProperties, LinearPlansCloseOnTheirValueWithinTheGrid) {
    Sampler sampler(0x11ea'2024);
    for (int i = 0; i < kSamples; ++i) {
        const Plan plan = sampler.Next();
        SCOPED_TRACE(plan.Describe());
        TableRun run(plan, /*linear=*/true);
        ASSERT_TRUE(run.Opened());

        const int months = plan.byYears ? 12 * plan.period : 1200 / plan.period;
        const int first = plan.FirstPeriodMonths();
        const int rowsNeeded = 1 + (months - first + 11) / 12;
        const bool closes = rowsNeeded <= kRows;
        const int rows = run.CheckRowsAndCount();
        ASSERT_EQ(rows, closes ? rowsNeeded : kRows);
        run.CheckYearsFollowOn(rows);

        for (int row = 1; row <= kRows; ++row) {
            const bool marked = run.Cell("vna", row).ends_with("=0");
            EXPECT_EQ(marked, closes && row == rows)
                << "vna" << row << " = \"" << run.Cell("vna", row) << "\"";
        }
        if (!closes) continue;
        // Every month of the plan is charged once: the years give the whole value, a rate the
        // share its truncated month count covers.
        const double charged =
            plan.byYears ? static_cast<double>(plan.value)
                         : static_cast<double>(plan.value) * plan.period * months / 1200.0;
        const double last = run.Figure(run.Cell("cumamo", rows));
        EXPECT_NEAR(last, charged, Tolerance(charged, rows)) << "cumamo" << rows;
    }
}

TEST(TableProperties, DegressivePlansEndOnARetainedRateOfOne) {
    Sampler sampler(0xde'9e'2024);
    for (int i = 0; i < kSamples; ++i) {
        const Plan plan = sampler.Next();
        SCOPED_TRACE(plan.Describe());
        TableRun run(plan, /*linear=*/false);
        ASSERT_TRUE(run.Opened());

        const int years = plan.byYears ? plan.period : 100 / plan.period;
        const int rows = run.CheckRowsAndCount();
        ASSERT_EQ(rows, std::min(years, kRows));
        run.CheckYearsFollowOn(rows);
        if (years > kRows) continue;
        EXPECT_EQ(run.Retained(years - 1), "1") << "retained rate of year " << years;
        if (years < 2) continue;
        // A last whole year at the rate 1 writes off what is left.
        const double value = static_cast<double>(plan.value);
        EXPECT_NEAR(run.Figure(run.Cell("cumamo", rows)), value, Tolerance(value, rows));
    }
}

}  // namespace
}  // namespace amort
