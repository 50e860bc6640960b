// The table plans as plain functions: a record in, the texts of every cell out, with what each
// figure was computed from. Every case runs in both locales: the texts differ only by their
// decimal separator, the figures not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tables/DegressivePlan.h"
#include "tables/LinearPlan.h"
#include "tables/RateHeader.h"

namespace amort::plan {
namespace {

// The rate tests loop over these. The tests of whole tables build one plan per separator by name
// instead, because they also compare the two grids with each other.
constexpr char kSeparators[] = {'.', ','};

// The parameters follow the written date while Record takes year, month, day, so the order changes
// inside. The leading true makes n a number of years. The year has two digits, as the period
// labels show it.
Record Years(std::int32_t n, std::int32_t day, std::int32_t month, std::int32_t year,
             std::int32_t vo) {
    return {true, n, year, month, day, vo};
}
// The same reordering as in Years, with false to make the number a whole percentage: Rate(25, ...)
// is a rate of 0.25 and therefore a plan of 48 months.
Record Rate(std::int32_t percent, std::int32_t day, std::int32_t month, std::int32_t year,
            std::int32_t vo) {
    return {false, percent, year, month, day, vo};
}

// A text of the cases, written with a decimal point and "|" between the two lines of a period, as
// the locale with `separator` shows it.
std::string Shown(std::string text, char separator) {
    // Every point is replaced, so a case text may use "." only as its decimal separator. With '.'
    // as the separator this changes nothing.
    std::replace(text.begin(), text.end(), '.', separator);
    // Only the first bar is turned into a line break, which is enough because a period has two
    // lines. Texts without a bar, such as the figures, pass through unchanged.
    if (const auto bar = text.find('|'); bar != std::string::npos) text.replace(bar, 1, "\r\n");
    return text;
}

float Read(const char* text) {
    // The result is dereferenced without a check, so `text` must be a readable number with a
    // decimal point. Parsing the expected text, rather than writing a float literal, sends it down
    // the same path as a figure read back from the screen, so exact comparison is fair.
    return *TryFloatParse(text, NumberFormat{});
}

// The fields stand in the order in which the cases list a row, since the brace lists fill them by
// position. The defaulted comparison lets EXPECT_EQ compare whole vectors of rows at once.
struct RowTexts {
    std::string period, vo, taux, amo, cumamo, vna;
    friend bool operator==(const RowTexts&, const RowTexts&) = default;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// RowTexts. It puts the "|" back in place of the line break, so a failed row prints on one line
// and can be held against the case as written.
void PrintTo(const RowTexts& row, std::ostream* out) {
    std::string period = row.period;
    if (const auto cut = period.find("\r\n"); cut != std::string::npos) period.replace(cut, 2, "|");
    *out << "{" << period << ", " << row.vo << ", " << row.taux << ", " << row.amo << ", "
         << row.cumamo << ", " << row.vna << "}";
}

// The eleven rows of `grid` as the screen shows them.
std::vector<RowTexts> Texts(const Grid& grid) {
    std::vector<RowTexts> rows;
    for (const Row& row : grid.rows) {
        rows.push_back({row.period.text, row.vo.text, row.taux.text, row.amo.text, row.cumamo.text,
                        row.vna.text});
    }
    return rows;
}

// The rows of a case in `separator`'s locale, and empty rows up to the eleventh.
std::vector<RowTexts> Expected(const std::vector<RowTexts>& rows, char separator) {
    std::vector<RowTexts> shown;
    for (const RowTexts& row : rows) {
        shown.push_back({Shown(row.period, separator), Shown(row.vo, separator),
                         Shown(row.taux, separator), Shown(row.amo, separator),
                         Shown(row.cumamo, separator), Shown(row.vna, separator)});
    }
    // The padding makes the comparison cover the rows after the plan too: a case of five rows gets
    // six empty ones, and a text left over in any of those fails the test. A case may list at most
    // kRows rows, as resize would cut the others off.
    shown.resize(kRows);
    return shown;
}

// The cells written, in order, named as the screen names their labels ("Taux1").
std::string Order(const std::vector<Cell>& cells) {
    // The value of the Column enumerator is the index here, so this list has to follow the order
    // of the enumerators and grow with them.
    static const char* const kStems[] = {"date", "vo", "Taux", "amo", "cumamo", "vna"};
    std::string order;
    for (const Cell& cell : cells) {
        // Cell rows count from 0 and the labels from 1, so {Column::Taux, 0} becomes "Taux1".
        order += kStems[static_cast<int>(cell.column)] + std::to_string(cell.row + 1) + " ";
    }
    return order;
}

// The same figures in both locales: every value read back, cell by cell.
void ExpectSameValues(const Grid& point, const Grid& comma) {
    // All the rows are compared, those after the plan included, where two empty values count as
    // equal. Column::Date is left out because a period is not a figure.
    for (int r = 0; r < kRows; ++r) {
        for (const Column column :
             {Column::Vo, Column::Taux, Column::Amo, Column::Cumamo, Column::Vna}) {
            EXPECT_EQ(point.At({column, r}).value, comma.At({column, r}).value)
                << "row " << r + 1 << " column " << static_cast<int>(column);
        }
    }
}

TEST(LinearRate, FromYearsOrFromARateWithItsHeaderText) {
    struct Case {
        Record record;
        float taux;
        const char* text;
    };
    const Case cases[] = {
        {Years(5, 15, 3, 19, 700), 0.2f, "Le Taux est :0.2"},
        // 1/3 in double rounded once: the float nearest a third.
        {Years(3, 15, 3, 19, 700), static_cast<float>(1.0 / 3.0), "Le Taux est :0.3333333"},
        {Years(10, 15, 3, 19, 700), 0.1f, "Le Taux est :0.1"},
        {Rate(7, 15, 3, 19, 700), 7.0f / 100.0f, "Le Taux est :0.07"},
        {Rate(100, 15, 3, 19, 700), 1.0f, "Le Taux est :1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const float taux = LinearRate(c.record);
        // The comparison is exact, with no tolerance, because the last bit of the rate can change
        // a charge shown in the table: see the test with 75 against 74.99999 further down.
        EXPECT_EQ(taux, c.taux);
        // The rate is computed once, outside this loop, since the locale may change only the text
        // made from it.
        for (const char separator : kSeparators) {
            EXPECT_EQ(RateHeaderText(taux, NumberFormat::WithSeparator(separator)),
                      Shown(c.text, separator));
        }
    }
}

struct LinearCase {
    const char* name;
    Record record;
    // The whole length of the plan, 12 months over the rate with the fraction dropped: 30 % gives
    // 40, and 7 % gives 171 from 171.43.
    std::int32_t months;
    // The months charged in the first row. Up to the 20th the month of acquisition counts, so
    // March gives 10. From the 21st the next month is the first, so 21/11 gives 1, and 25/12 gives
    // 12 because the plan then starts in January.
    std::int32_t firstMonths;
    // True when the plan ends within the grid, so that its last net value carries the "=0" mark.
    // At 7 %, eleven rows cover 10 + 10 x 12 = 130 of the 171 months, so it is false.
    bool closes;
    // Only the rows the plan uses. Their number is also the expected grid.used, so empty rows must
    // not be written out here.
    std::vector<RowTexts> rows;
};

// The labels are compared to the letter, and their forms differ on purpose of the check: the first
// month has no leading zero ("Du: 3/19"), later years start at "01", and a shortened last period
// has no space after its colon ("Au:2/24").
TEST(LinearPlan, RowsOfEachPlan) {
    // Each row starts from the texts shown above it, so rounding residues belong to the expected
    // result. In the first case 60 - 10 - 4 x 12 leaves 2 months, charged 700 x 0.2 x 2/12 =
    // 23.33333. The net value above was shown as 23.3333, so the difference is -0.00003051758,
    // which is kept and marked "=0". Recomputing these figures at full precision would give other
    // texts.
    const LinearCase cases[] = {
        {"5 years from 15/03/19: a first period of 10 months, the last of 2",
         Years(5, 15, 3, 19, 700),
         60,
         10,
         true,
         {{"Du: 3/19|Au: 12/19", "700", "0.2", "116.6667", "116.6667", "583.3333"},
          {"Du: 01/20|Au: 12/20", "700", "0.2", "140", "256.6667", "443.3333"},
          {"Du: 01/21|Au: 12/21", "700", "0.2", "140", "396.6667", "303.3333"},
          {"Du: 01/22|Au: 12/22", "700", "0.2", "140", "536.6667", "163.3333"},
          {"Du: 01/23|Au: 12/23", "700", "0.2", "140", "676.6667", "23.3333"},
          {"Du: 01/24|Au:2/24", "700", "0.2", "23.33333", "700", "-0.00003051758=0"}}},
        {"5 years from 25/12/19: whole years from January",
         Years(5, 25, 12, 19, 700),
         60,
         12,
         true,
         {{"Du: 01/20|Au: 12/20", "700", "0.2", "140", "140", "560"},
          {"Du: 01/21|Au: 12/21", "700", "0.2", "140", "280", "420"},
          {"Du: 01/22|Au: 12/22", "700", "0.2", "140", "420", "280"},
          {"Du: 01/23|Au: 12/23", "700", "0.2", "140", "560", "140"},
          {"Du: 01/24|Au: 12/24", "700", "0.2", "140", "700", "0=0"}}},
        {"3 years from 10/12/19: one month, then a last period of 11",
         Years(3, 10, 12, 19, 700),
         36,
         1,
         true,
         {{"Du: 12/19|Au: 12/19", "700", "0.3333333", "19.44445", "19.44445", "680.5555"},
          {"Du: 01/20|Au: 12/20", "700", "0.3333333", "233.3333", "252.7777", "447.2222"},
          {"Du: 01/21|Au: 12/21", "700", "0.3333333", "233.3333", "486.111", "213.8889"},
          {"Du: 01/22|Au:11/22", "700", "0.3333333", "213.8889", "699.9999", "0=0"}}},
        {"25 % from 05/06/18",
         Rate(25, 5, 6, 18, 900),
         48,
         7,
         true,
         {{"Du: 6/18|Au: 12/18", "900", "0.25", "131.25", "131.25", "768.75"},
          {"Du: 01/19|Au: 12/19", "900", "0.25", "225", "356.25", "543.75"},
          {"Du: 01/20|Au: 12/20", "900", "0.25", "225", "581.25", "318.75"},
          {"Du: 01/21|Au: 12/21", "900", "0.25", "225", "806.25", "93.75"},
          {"Du: 01/22|Au:5/22", "900", "0.25", "93.75", "900", "0=0"}}},
        {"100 % from 01/01/19: a single row",
         Rate(100, 1, 1, 19, 100),
         12,
         12,
         true,
         {{"Du: 1/19|Au: 12/19", "100", "1", "100", "100", "0=0"}}},
        {"January up to the 19th: a whole first year and no shortened last one",
         Years(5, 1, 1, 19, 600),
         60,
         12,
         true,
         {{"Du: 1/19|Au: 12/19", "600", "0.2", "120", "120", "480"},
          {"Du: 01/20|Au: 12/20", "600", "0.2", "120", "240", "360"},
          {"Du: 01/21|Au: 12/21", "600", "0.2", "120", "360", "240"},
          {"Du: 01/22|Au: 12/22", "600", "0.2", "120", "480", "120"},
          {"Du: 01/23|Au: 12/23", "600", "0.2", "120", "600", "0=0"}}},
        {"from the 21st of November: one month in December, the last period ends in November",
         Years(5, 21, 11, 19, 700),
         60,
         1,
         true,
         {{"Du: 12/19|Au: 12/19", "700", "0.2", "11.66667", "11.66667", "688.3333"},
          {"Du: 01/20|Au: 12/20", "700", "0.2", "140", "151.6667", "548.3333"},
          {"Du: 01/21|Au: 12/21", "700", "0.2", "140", "291.6667", "408.3333"},
          {"Du: 01/22|Au: 12/22", "700", "0.2", "140", "431.6667", "268.3333"},
          {"Du: 01/23|Au: 12/23", "700", "0.2", "140", "571.6667", "128.3333"},
          {"Du: 01/24|Au:11/24", "700", "0.2", "128.3333", "700", "0=0"}}},
        {"3 years from 15/03/19: the residue of the text round trips before the mark",
         Years(3, 15, 3, 19, 700),
         36,
         10,
         true,
         {{"Du: 3/19|Au: 12/19", "700", "0.3333333", "194.4444", "194.4444", "505.5556"},
          {"Du: 01/20|Au: 12/20", "700", "0.3333333", "233.3333", "427.7777", "272.2223"},
          {"Du: 01/21|Au: 12/21", "700", "0.3333333", "233.3333", "661.111", "38.88899"},
          {"Du: 01/22|Au:2/22", "700", "0.3333333", "38.88889", "699.9999", "0.00009918213=0"}}},
        {"10 years from 15/03/19: all eleven rows",
         Years(10, 15, 3, 19, 700),
         120,
         10,
         true,
         {{"Du: 3/19|Au: 12/19", "700", "0.1", "58.33333", "58.33333", "641.6667"},
          {"Du: 01/20|Au: 12/20", "700", "0.1", "70", "128.3333", "571.6667"},
          {"Du: 01/21|Au: 12/21", "700", "0.1", "70", "198.3333", "501.6667"},
          {"Du: 01/22|Au: 12/22", "700", "0.1", "70", "268.3333", "431.6667"},
          {"Du: 01/23|Au: 12/23", "700", "0.1", "70", "338.3333", "361.6667"},
          {"Du: 01/24|Au: 12/24", "700", "0.1", "70", "408.3333", "291.6667"},
          {"Du: 01/25|Au: 12/25", "700", "0.1", "70", "478.3333", "221.6667"},
          {"Du: 01/26|Au: 12/26", "700", "0.1", "70", "548.3333", "151.6667"},
          {"Du: 01/27|Au: 12/27", "700", "0.1", "70", "618.3333", "81.6667"},
          {"Du: 01/28|Au: 12/28", "700", "0.1", "70", "688.3333", "11.6667"},
          {"Du: 01/29|Au:2/29", "700", "0.1", "11.66667", "700", "0.00003051758=0"}}},
        {"10 years from 25/12/19: ten whole years, row 11 empty",
         Years(10, 25, 12, 19, 700),
         120,
         12,
         true,
         {{"Du: 01/20|Au: 12/20", "700", "0.1", "70", "70", "630"},
          {"Du: 01/21|Au: 12/21", "700", "0.1", "70", "140", "560"},
          {"Du: 01/22|Au: 12/22", "700", "0.1", "70", "210", "490"},
          {"Du: 01/23|Au: 12/23", "700", "0.1", "70", "280", "420"},
          {"Du: 01/24|Au: 12/24", "700", "0.1", "70", "350", "350"},
          {"Du: 01/25|Au: 12/25", "700", "0.1", "70", "420", "280"},
          {"Du: 01/26|Au: 12/26", "700", "0.1", "70", "490", "210"},
          {"Du: 01/27|Au: 12/27", "700", "0.1", "70", "560", "140"},
          {"Du: 01/28|Au: 12/28", "700", "0.1", "70", "630", "70"},
          {"Du: 01/29|Au: 12/29", "700", "0.1", "70", "700", "0=0"}}},
        {"the 20th follows the days before it: from the month of acquisition",
         Years(5, 20, 3, 19, 700),
         60,
         10,
         true,
         {{"Du: 3/19|Au: 12/19", "700", "0.2", "116.6667", "116.6667", "583.3333"},
          {"Du: 01/20|Au: 12/20", "700", "0.2", "140", "256.6667", "443.3333"},
          {"Du: 01/21|Au: 12/21", "700", "0.2", "140", "396.6667", "303.3333"},
          {"Du: 01/22|Au: 12/22", "700", "0.2", "140", "536.6667", "163.3333"},
          {"Du: 01/23|Au: 12/23", "700", "0.2", "140", "676.6667", "23.3333"},
          {"Du: 01/24|Au:2/24", "700", "0.2", "23.33333", "700", "-0.00003051758=0"}}},
        {"30 %: 40 months, the closing row charged for the 6 months of its own period",
         Rate(30, 15, 3, 19, 700),
         40,
         10,
         true,
         {{"Du: 3/19|Au: 12/19", "700", "0.3", "175", "175", "525"},
          {"Du: 01/20|Au: 12/20", "700", "0.3", "210", "385", "315"},
          {"Du: 01/21|Au: 12/21", "700", "0.3", "210", "595", "105"},
          {"Du: 01/22|Au:6/22", "700", "0.3", "105", "700", "0=0"}}},
        {"30 % from 01/01/19: a whole first year, the closing row charged its 4 months",
         Rate(30, 1, 1, 19, 700),
         40,
         12,
         true,
         {{"Du: 1/19|Au: 12/19", "700", "0.3", "210", "210", "490"},
          {"Du: 01/20|Au: 12/20", "700", "0.3", "210", "420", "280"},
          {"Du: 01/21|Au: 12/21", "700", "0.3", "210", "630", "70"},
          {"Du: 01/22|Au:4/22", "700", "0.3", "70.00001", "700", "-7.629395E-06=0"}}},
        {"7 %: longer than the grid, eleven rows and no mark",
         Rate(7, 15, 3, 19, 700),
         171,
         10,
         false,
         {{"Du: 3/19|Au: 12/19", "700", "0.07", "40.83333", "40.83333", "659.1667"},
          {"Du: 01/20|Au: 12/20", "700", "0.07", "49", "89.83333", "610.1667"},
          {"Du: 01/21|Au: 12/21", "700", "0.07", "49", "138.8333", "561.1667"},
          {"Du: 01/22|Au: 12/22", "700", "0.07", "49", "187.8333", "512.1667"},
          {"Du: 01/23|Au: 12/23", "700", "0.07", "49", "236.8333", "463.1667"},
          {"Du: 01/24|Au: 12/24", "700", "0.07", "49", "285.8333", "414.1667"},
          {"Du: 01/25|Au: 12/25", "700", "0.07", "49", "334.8333", "365.1667"},
          {"Du: 01/26|Au: 12/26", "700", "0.07", "49", "383.8333", "316.1667"},
          {"Du: 01/27|Au: 12/27", "700", "0.07", "49", "432.8333", "267.1667"},
          {"Du: 01/28|Au: 12/28", "700", "0.07", "49", "481.8333", "218.1667"},
          {"Du: 01/29|Au: 12/29", "700", "0.07", "49", "530.8333", "169.1667"}}},
    };
    for (const LinearCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both plans are built before the checks because ExpectSameValues needs the two grids
        // together after the loop.
        const LinearPlan point = LinearPlanOf(c.record, NumberFormat::WithSeparator('.'));
        const LinearPlan comma = LinearPlanOf(c.record, NumberFormat::WithSeparator(','));
        for (const LinearPlan* plan : {&point, &comma}) {
            // The separator is told from the address of the plan, so the loop has to go over
            // pointers to these two objects and not over copies.
            const char separator = plan == &point ? '.' : ',';
            SCOPED_TRACE(std::string("locale ") + separator);
            EXPECT_EQ(Texts(plan->grid), Expected(c.rows, separator));
            EXPECT_EQ(plan->grid.used, static_cast<int>(c.rows.size()));
            EXPECT_EQ(plan->months, c.months);
            EXPECT_EQ(plan->firstMonths, c.firstMonths);
            EXPECT_EQ(plan->closes, c.closes);
            // The plan must keep the rate as LinearRate returns it, not the value of its rounded
            // text. The first row is charged with this number.
            EXPECT_EQ(plan->taux, LinearRate(c.record));
            // An empty `unreadable` means that the fill could read back each text it needed and
            // was not cut short.
            EXPECT_FALSE(plan->grid.fill.unreadable.has_value());
        }
        // The checks above compare texts only. This one makes sure that reading a text back with
        // its own separator gives the same float in both locales, so that no difference builds up
        // from row to row.
        ExpectSameValues(point.grid, comma.grid);
    }
}

// Each figure carries the values it was computed from, as read back from the texts shown, and
// its own value is that of its text (without the closing mark).
TEST(LinearPlan, EachFigureKeepsWhatItWasComputedFrom) {
    const LinearPlan plan = LinearPlanOf(Years(5, 15, 3, 19, 700), NumberFormat{});
    const auto& rows = plan.grid.rows;

    // The months add up to the 60 of the plan, 10 + 4 x 12 + 2, and the rows after it must hold 0.
    const std::int64_t periodMonths[] = {10, 12, 12, 12, 12, 2, 0, 0, 0, 0, 0};
    for (int r = 0; r < kRows; ++r) EXPECT_EQ(rows[r].periodMonths, periodMonths[r]) << r + 1;

    // Row 1: the header's rate x VO x 10/12, VNA from VO.
    EXPECT_EQ(rows[0].charge.rate, plan.taux);
    EXPECT_EQ(rows[0].charge.base, 700.0f);
    EXPECT_EQ(rows[0].charge.months, 10);
    // `prorated` tells a charge reckoned by months from that of a full year: true for the 10
    // months here, false for the 12 of the next row.
    EXPECT_TRUE(rows[0].charge.prorated);
    EXPECT_EQ(rows[0].accumulated.previous, 0.0f);
    EXPECT_EQ(rows[0].net.previous, 700.0f);
    // The amount taken off is the rounded 116.6667 of the cell, not the longer product 700 x 0.2 x
    // 10/12. The net value thus agrees with what a reader can recompute from the screen.
    EXPECT_EQ(rows[0].net.charge, Read("116.6667"));

    // A whole year on the rate read back, added to and taken from the figures above as shown.
    EXPECT_EQ(rows[1].charge.rate, Read("0.2"));
    EXPECT_EQ(rows[1].charge.months, 12);
    EXPECT_FALSE(rows[1].charge.prorated);
    EXPECT_EQ(rows[1].accumulated.previous, Read("116.6667"));
    EXPECT_EQ(rows[1].accumulated.charge, 140.0f);
    EXPECT_EQ(rows[1].net.previous, Read("583.3333"));

    // The closing row: its own two months.
    EXPECT_EQ(rows[5].charge.months, 2);
    EXPECT_TRUE(rows[5].charge.prorated);
    EXPECT_EQ(rows[5].accumulated.previous, Read("676.6667"));
    EXPECT_EQ(rows[5].accumulated.charge, Read("23.33333"));
    EXPECT_EQ(rows[5].net.previous, Read("23.3333"));
    EXPECT_EQ(rows[5].net.charge, Read("23.33333"));
    // The value stops before the "=0" mark and keeps the small negative residue, 23.3333 -
    // 23.33333. The mark belongs to the text alone, and the value is not set to 0.
    EXPECT_EQ(rows[5].vna.value, Read("-0.00003051758"));
    EXPECT_EQ(rows[5].amo.value, Read("23.33333"));
    EXPECT_FALSE(rows[6].vo.value.has_value());  // an empty cell reads as no number
}

// Over 3 years the three months of 900 cost 75 at the float nearest 1/3, but 74.99999 at the
// 0.3333333 shown: the first row takes the header's number, the later rows the text.
TEST(LinearPlan, TheFirstRowIsChargedWithTheHeadersNumber) {
    // The 15th of October counts its own month, so the first row has October to December: 900 x
    // 1/3 x 3/12 = 75.
    const LinearPlan plan = LinearPlanOf(Years(3, 15, 10, 19, 900), NumberFormat{});
    const Row& first = plan.grid.rows[0];
    EXPECT_EQ(first.taux.text, "0.3333333");
    EXPECT_EQ(first.amo.text, "75");
    EXPECT_EQ(first.charge.rate, static_cast<float>(1.0 / 3.0));
    // The check is needed for the others to mean anything: were the number and its text the same
    // float, the test could not tell which of them the first row had used.
    EXPECT_NE(first.charge.rate, *first.taux.value);
    EXPECT_EQ(plan.grid.rows[1].charge.rate, *first.taux.value);
}

// The screen writes the cells in this order, and a label missing from a screen ends the fill at
// the first write to it: the period labels, then row 1 rate first, the later rows VO first, then
// the emptied rows.
TEST(LinearPlan, WritesInTheOrderOfTheFill) {
    const LinearPlan plan = LinearPlanOf(Years(5, 15, 3, 19, 700), NumberFormat{});
    std::vector<Cell> expected;
    // All eleven period labels come before any figure, even for the rows the plan leaves empty.
    for (int r = 0; r < kRows; ++r) expected.push_back({Column::Date, r});
    for (const Column column :
         {Column::Taux, Column::Vo, Column::Amo, Column::Cumamo, Column::Vna}) {
        expected.push_back({column, 0});
    }
    // Rows 6 to 11 are after the end of this plan, yet they are written in the same column order
    // as the used ones. One loop therefore covers both, for 11 + 5 + 10 x 5 = 66 writes in all.
    for (int r = 1; r < kRows; ++r) {
        for (const Column column :
             {Column::Vo, Column::Taux, Column::Amo, Column::Cumamo, Column::Vna}) {
            expected.push_back({column, r});
        }
    }
    // Both lists go through Order so that a failure prints label names instead of raw cells. The
    // comparison covers the order, the number of writes and any repeated one.
    EXPECT_EQ(Order(plan.grid.fill.writes), Order(expected));
}

struct RatesCase {
    const char* name;
    Record record;
    // The whole years of the plan. A rate is turned into years with the fraction dropped: 15 %
    // gives 6 from 6.67.
    std::int32_t years;
    // In these cases 3 and 4 years have 1.5, 5 and 6 years have 2, and 7, 10 and 20 years have 3.
    // Plans of 1 or 2 years show the held value passed in, here 0.
    float coefficient;
    bool logged;
    // One over the years left, for each year of the plan up to the eleventh: 5 years give 1/5,
    // 1/4, 1/3, 1/2 and 1.
    std::vector<const char*> remaining;
    // A single text is enough, because the coefficient over the plan's years is the same in each
    // filled entry: 2 / 5 = 0.4.
    const char* degressive;
    // The larger of the two rates of the year, with a tie going to the remaining-years rate. Over
    // 5 years 0.4 holds against 0.2, 0.25 and 0.3333333, then gives way to 0.5 in year 4.
    std::vector<const char*> retained;
    // The years whose remaining-years rate is retained; the others retain the degressive rate.
    std::vector<int> remainingRetained;
};

TEST(DegressiveRates, ColumnsOfEachPlanLength) {
    // The lengths are chosen around the places where the result changes: ties at 3 and 6 years,
    // percentages that do not divide 100, a plan longer than the grid, and plans too short for a
    // coefficient. At 20 years the eleventh entry still has 10 years left, and 0.1 is below 0.15,
    // so no year retains the remaining-years rate.
    const RatesCase cases[] = {
        {"5 years",
         Years(5, 15, 3, 20, 900),
         5,
         2.0f,
         false,
         {"0.2", "0.25", "0.3333333", "0.5", "1"},
         "0.4",
         {"0.4", "0.4", "0.4", "0.5", "1"},
         {4, 5}},
        {"3 years: equal values retain the remaining-years rate",
         Years(3, 15, 3, 20, 900),
         3,
         1.5f,
         false,
         {"0.3333333", "0.5", "1"},
         "0.5",
         {"0.5", "0.5", "1"},
         {2, 3}},
        {"4 years",
         Years(4, 15, 3, 20, 900),
         4,
         1.5f,
         false,
         {"0.25", "0.3333333", "0.5", "1"},
         "0.375",
         {"0.375", "0.375", "0.5", "1"},
         {3, 4}},
        {"6 years: year 4 compares 0.3333333 with itself",
         Years(6, 15, 3, 20, 900),
         6,
         2.0f,
         false,
         {"0.1666667", "0.2", "0.25", "0.3333333", "0.5", "1"},
         "0.3333333",
         {"0.3333333", "0.3333333", "0.3333333", "0.3333333", "0.5", "1"},
         {4, 5, 6}},
        {"7 years",
         Years(7, 15, 3, 20, 900),
         7,
         3.0f,
         false,
         {"0.1428571", "0.1666667", "0.2", "0.25", "0.3333333", "0.5", "1"},
         "0.4285714",
         {"0.4285714", "0.4285714", "0.4285714", "0.4285714", "0.4285714", "0.5", "1"},
         {6, 7}},
        {"10 years",
         Years(10, 15, 3, 20, 900),
         10,
         3.0f,
         false,
         {"0.1", "0.1111111", "0.125", "0.1428571", "0.1666667", "0.2", "0.25", "0.3333333", "0.5",
          "1"},
         "0.3",
         {"0.3", "0.3", "0.3", "0.3", "0.3", "0.3", "0.3", "0.3333333", "0.5", "1"},
         {8, 9, 10}},
        {"15 %: 6 years, 2 / 6 and not 0.30",
         Rate(15, 15, 3, 20, 900),
         6,
         2.0f,
         false,
         {"0.1666667", "0.2", "0.25", "0.3333333", "0.5", "1"},
         "0.3333333",
         {"0.3333333", "0.3333333", "0.3333333", "0.3333333", "0.5", "1"},
         {4, 5, 6}},
        {"5 %: 20 years, all eleven entries filled",
         Rate(5, 15, 3, 20, 900),
         20,
         3.0f,
         false,
         {"0.05", "0.05263158", "0.05555556", "0.05882353", "0.0625", "0.06666667", "0.07142857",
          "0.07692308", "0.08333334", "0.09090909", "0.1"},
         "0.15",
         {"0.15", "0.15", "0.15", "0.15", "0.15", "0.15", "0.15", "0.15", "0.15", "0.15", "0.15"},
         {}},
        {"50 %: 2 years, logged, a coefficient of 0",
         Rate(50, 15, 3, 20, 900),
         2,
         0.0f,
         true,
         {"0.5", "1"},
         "0",
         {"0.5", "1"},
         {1, 2}},
        {"100 %: 1 year, logged", Rate(100, 15, 3, 20, 900), 1, 0.0f, true, {"1"}, "0", {"1"}, {1}},
    };
    for (const RatesCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char separator : kSeparators) {
            SCOPED_TRACE(std::string("locale ") + separator);
            // The 0.0f is the coefficient held before the call. It shows only in the plans of 1
            // and 2 years, where it makes the degressive rate 0 and so leaves each year to the
            // remaining-years rate.
            const DegressiveRates rates = DegressiveRatesOf(PlanYears(c.record), 0.0f,
                                                            NumberFormat::WithSeparator(separator));
            EXPECT_EQ(rates.years, c.years);
            // Comparing optionals checks both sides: the message must match to the letter for a
            // short plan, and there must be none at all for the others.
            EXPECT_EQ(rates.coefficient, c.coefficient);
            EXPECT_EQ(rates.log, c.logged ? std::optional<std::string>("Nombre D'anne Invalide")
                                          : std::nullopt);
            EXPECT_FALSE(rates.fill.unreadable.has_value());
            for (std::size_t i = 0; i < kRows; ++i) {
                SCOPED_TRACE("year " + std::to_string(i + 1));
                const RateYear& year = rates.entries[i];
                // An entry is filled only while the plan lasts, so a plan of 3 years must leave
                // entries 4 to 11 with empty texts.
                const bool filled = i < c.remaining.size();
                EXPECT_EQ(year.remaining.text, filled ? Shown(c.remaining[i], separator) : "");
                EXPECT_EQ(year.degressive.text, filled ? Shown(c.degressive, separator) : "");
                EXPECT_EQ(year.retained.text, filled ? Shown(c.retained[i], separator) : "");
                // The cases number the years from 1 and the entries count from 0, hence the i + 1.
                // The count serves as a membership test.
                const bool remainingKept =
                    std::count(c.remainingRetained.begin(), c.remainingRetained.end(),
                               static_cast<int>(i + 1)) > 0;
                // The retained text alone cannot show which rate won a tie, for instance 0.5
                // against 0.5 in year 2 of 3, so the choice itself is checked. Entries after the
                // plan must say None.
                EXPECT_EQ(year.chosen, !filled         ? Retained::None
                                       : remainingKept ? Retained::Remaining
                                                       : Retained::Degressive);
                // The current year is counted in: a plan of 5 years has 5 left in its first entry
                // and 1 in its fifth, which is what makes the last remaining-years rate 1.
                EXPECT_EQ(year.yearsLeft,
                          filled ? static_cast<float>(c.years - static_cast<int>(i)) : 0.0f);
            }
        }
    }
}

// Two years or fewer have no coefficient of their own: the one held before stays, and with it
// the degressive rate.
TEST(DegressiveRates, AShortPlanKeepsTheCoefficientHeld) {
    // With 7 held, the degressive rate is 7 / 2 = 3.5. That is above both 1/2 and 1, so it is
    // retained even in the last year. The log is set all the same.
    const DegressiveRates shortPlan = DegressiveRatesOf(2, 7.0f, NumberFormat{});
    EXPECT_EQ(shortPlan.coefficient, 7.0f);
    EXPECT_EQ(shortPlan.entries[0].degressive.text, "3.5");
    EXPECT_EQ(shortPlan.entries[1].retained.text, "3.5");
    EXPECT_TRUE(shortPlan.log.has_value());

    // A plan of 5 years has its own coefficient, which replaces the 7 passed in: 2 / 5 = 0.4.
    const DegressiveRates ownCoefficient = DegressiveRatesOf(5, 7.0f, NumberFormat{});
    EXPECT_EQ(ownCoefficient.coefficient, 2.0f);
    EXPECT_EQ(ownCoefficient.entries[0].degressive.text, "0.4");
    EXPECT_FALSE(ownCoefficient.log.has_value());
}

struct DegressiveCase {
    const char* name;
    Record record;
    // Counted as for the linear plan: 15/03 gives 10, 21/03 gives 9 from April, and 25/12 gives 12
    // in the year after.
    std::int32_t firstMonths;
    // The second text of a row is the net value left by the row above, not the price of
    // acquisition: after a VNA of 600 the next row starts at 600.
    std::vector<RowTexts> rows;
};

TEST(DegressivePlan, RowsOfEachPlan) {
    // From 15/03/20 the first row is 900 x 0.4 x 10/12 = 300, leaving 600. Then 240, 144 and 108
    // are charged, and the last year's rate of 1 takes the 108 that remain. So there is no
    // shortened closing row and no "=0" mark, and the rows are as many as the years, up to eleven.
    // A plan of one year is charged for its 10 months only and ends at 150.
    const DegressiveCase cases[] = {
        {"5 years from 15/03/20",
         Years(5, 15, 3, 20, 900),
         10,
         {{"Du: 3/20|Au: 12/20", "900", "0.4", "300", "300", "600"},
          {"Du: 01/21|Au: 12/21", "600", "0.4", "240", "540", "360"},
          {"Du: 01/22|Au: 12/22", "360", "0.4", "144", "684", "216"},
          {"Du: 01/23|Au: 12/23", "216", "0.5", "108", "792", "108"},
          {"Du: 01/24|Au: 12/24", "108", "1", "108", "900", "0"}}},
        {"from the 21st: charged from the next month",
         Years(5, 21, 3, 20, 900),
         9,
         {{"Du: 4/20|Au: 12/20", "900", "0.4", "270", "270", "630"},
          {"Du: 01/21|Au: 12/21", "630", "0.4", "252", "522", "378"},
          {"Du: 01/22|Au: 12/22", "378", "0.4", "151.2", "673.2", "226.8"},
          {"Du: 01/23|Au: 12/23", "226.8", "0.5", "113.4", "786.6", "113.4"},
          {"Du: 01/24|Au: 12/24", "113.4", "1", "113.4", "900", "0"}}},
        {"from 25/12/20: a whole first year in 21",
         Years(5, 25, 12, 20, 900),
         12,
         {{"Du: 01/21|Au: 12/21", "900", "0.4", "360", "360", "540"},
          {"Du: 01/22|Au: 12/22", "540", "0.4", "216", "576", "324"},
          {"Du: 01/23|Au: 12/23", "324", "0.4", "129.6", "705.6", "194.4"},
          {"Du: 01/24|Au: 12/24", "194.4", "0.5", "97.2", "802.8", "97.2"},
          {"Du: 01/25|Au: 12/25", "97.2", "1", "97.2", "900", "0"}}},
        {"3 years from 10/12/20: one month in the first year",
         Years(3, 10, 12, 20, 900),
         1,
         {{"Du: 12/20|Au: 12/20", "900", "0.5", "37.5", "37.5", "862.5"},
          {"Du: 01/21|Au: 12/21", "862.5", "0.5", "431.25", "468.75", "431.25"},
          {"Du: 01/22|Au: 12/22", "431.25", "1", "431.25", "900", "0"}}},
        {"3 years of 25 from 15/05/20: times the float nearest 1/12, not over 12 (8.333333)",
         Years(3, 15, 5, 20, 25),
         8,
         {{"Du: 5/20|Au: 12/20", "25", "0.5", "8.333334", "8.333334", "16.66667"},
          {"Du: 01/21|Au: 12/21", "16.66667", "0.5", "8.333335", "16.66667", "8.333335"},
          {"Du: 01/22|Au: 12/22", "8.333335", "1", "8.333335", "25", "0"}}},
        {"a one-year plan: a single row at rate 1, 10 months",
         Rate(60, 15, 3, 20, 900),
         10,
         {{"Du: 3/20|Au: 12/20", "900", "1", "750", "750", "150"}}},
        {"8 %: 12 years, eleven rows shown, not written off; January up to the 19th is whole",
         Rate(8, 10, 1, 20, 900),
         12,
         {{"Du: 1/20|Au: 12/20", "900", "0.25", "225", "225", "675"},
          {"Du: 01/21|Au: 12/21", "675", "0.25", "168.75", "393.75", "506.25"},
          {"Du: 01/22|Au: 12/22", "506.25", "0.25", "126.5625", "520.3125", "379.6875"},
          {"Du: 01/23|Au: 12/23", "379.6875", "0.25", "94.92188", "615.2344", "284.7656"},
          {"Du: 01/24|Au: 12/24", "284.7656", "0.25", "71.1914", "686.4258", "213.5742"},
          {"Du: 01/25|Au: 12/25", "213.5742", "0.25", "53.39355", "739.8193", "160.1806"},
          {"Du: 01/26|Au: 12/26", "160.1806", "0.25", "40.04515", "779.8644", "120.1355"},
          {"Du: 01/27|Au: 12/27", "120.1355", "0.25", "30.03387", "809.8983", "90.10162"},
          {"Du: 01/28|Au: 12/28", "90.10162", "0.25", "22.52541", "832.4237", "67.57622"},
          {"Du: 01/29|Au: 12/29", "67.57622", "0.3333333", "22.5254", "854.9491", "45.05082"},
          {"Du: 01/30|Au: 12/30", "45.05082", "0.5", "22.52541", "877.4745", "22.52541"}}},
        {"fifty million: the exponent form read back, the first VO in integer text",
         Years(5, 15, 3, 20, 50000000),
         10,
         {{"Du: 3/20|Au: 12/20", "50000000", "0.4", "1.666667E+07", "1.666667E+07", "3.333333E+07"},
          {"Du: 01/21|Au: 12/21", "3.333333E+07", "0.4", "1.333333E+07", "3E+07", "2E+07"},
          {"Du: 01/22|Au: 12/22", "2E+07", "0.4", "8000000", "3.8E+07", "1.2E+07"},
          {"Du: 01/23|Au: 12/23", "1.2E+07", "0.5", "6000000", "4.4E+07", "6000000"},
          {"Du: 01/24|Au: 12/24", "6000000", "1", "6000000", "5E+07", "0"}}},
    };
    for (const DegressiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DegressivePlan point = DegressivePlanOf(c.record, NumberFormat::WithSeparator('.'));
        const DegressivePlan comma = DegressivePlanOf(c.record, NumberFormat::WithSeparator(','));
        for (const DegressivePlan* plan : {&point, &comma}) {
            const char separator = plan == &point ? '.' : ',';
            SCOPED_TRACE(std::string("locale ") + separator);
            EXPECT_EQ(Texts(plan->grid), Expected(c.rows, separator));
            // The number of rows comes from the case before padding, so a plan that used a row too
            // many is caught even if its texts were empty.
            EXPECT_EQ(plan->grid.used, static_cast<int>(c.rows.size()));
            EXPECT_EQ(plan->firstMonths, c.firstMonths);
            EXPECT_FALSE(plan->grid.fill.unreadable.has_value());
            // Each rate shown is the retained rate of its year.
            for (std::size_t r = 0; r < c.rows.size(); ++r) {
                // Row and entry share the same index, which ties the table to the rate columns: a
                // shift by one year would show here, and not only as wrong amounts.
                EXPECT_EQ(plan->grid.rows[r].taux.text, plan->rates.entries[r].retained.text);
            }
        }
        // This matters most for the large amounts, where texts such as 3.333333E+07 are read back
        // as the base of the next year and must give the same float with either separator.
        ExpectSameValues(point.grid, comma.grid);
    }
}

TEST(DegressivePlan, EachFigureKeepsWhatItWasComputedFrom) {
    const DegressivePlan plan = DegressivePlanOf(Years(5, 15, 3, 20, 900), NumberFormat{});
    const auto& rows = plan.grid.rows;
    // Row 1: rate x VO x 10 months x 1/12.
    EXPECT_EQ(rows[0].charge.rate, Read("0.4"));
    EXPECT_EQ(rows[0].charge.base, 900.0f);
    EXPECT_EQ(rows[0].charge.months, 10);
    EXPECT_TRUE(rows[0].charge.prorated);
    EXPECT_EQ(rows[0].periodMonths, 10);
    // A later year: its retained rate on the net value above, as shown.
    for (int r = 1; r < 5; ++r) {
        SCOPED_TRACE("row " + std::to_string(r + 1));
        // The base is the parsed text of the cell above, so it carries that text's rounding. In
        // this plan it is 600, 360, 216 and 108.
        EXPECT_EQ(rows[r].charge.base, *rows[r - 1].vna.value);
        EXPECT_EQ(rows[r].charge.rate, *plan.rates.entries[r].retained.value);
        // Each later row is a whole year, the last one included. The months missing from the first
        // year are not made up in an extra row, as they are in the linear plan.
        EXPECT_EQ(rows[r].charge.months, 12);
        EXPECT_FALSE(rows[r].charge.prorated);
        EXPECT_EQ(rows[r].accumulated.previous, *rows[r - 1].cumamo.value);
        EXPECT_EQ(rows[r].accumulated.charge, *rows[r].amo.value);
        EXPECT_EQ(rows[r].net.previous, *rows[r - 1].vna.value);
    }
    // Exact zero can be expected because the last rate is 1: the charge equals the net value
    // above, 108 - 108, and leaves no residue to mark.
    EXPECT_EQ(rows[4].vna.value, 0.0f);
}

// Without a year (a rate or a number of years of 0 or less, which the form never lets through),
// the rate columns stay empty and the fill ends on reading its first rate: the period labels, the
// empty rate and VO are written, nothing after them.
TEST(DegressivePlan, APlanWithoutYearsEndsOnItsFirstRate) {
    // Zero and a negative number are each tried both as a rate and as years, because the two kinds
    // of record reach a number of years by different ways.
    for (const Record& record : {Rate(0, 15, 3, 20, 900), Years(0, 15, 3, 20, 900),
                                 Years(-3, 15, 3, 20, 900), Rate(-7, 15, 3, 20, 900)}) {
        SCOPED_TRACE(std::to_string(record.duration));
        const DegressivePlan plan = DegressivePlanOf(record, NumberFormat{});
        EXPECT_TRUE(plan.rates.log.has_value());
        // All eleven entries have to be empty, not just the first, since there is no year to fill.
        for (const RateYear& year : plan.rates.entries) EXPECT_EQ(year.retained.text, "");
        std::vector<Cell> expected;
        for (int r = 0; r < kRows; ++r) expected.push_back({Column::Date, r});
        expected.push_back({Column::Taux, 0});
        expected.push_back({Column::Vo, 0});
        EXPECT_EQ(Order(plan.grid.fill.writes), Order(expected));
        // `unreadable` holds the very text that could not be read. Having a value here, where a
        // complete fill has none, is what shows that the fill was cut short.
        EXPECT_EQ(plan.grid.fill.unreadable, std::optional<std::string>(""));
        // The first label needs only the date of acquisition, so it is complete even without a
        // duration. The second row has no year to name, and its label is written empty.
        EXPECT_EQ(plan.grid.rows[0].period.text, "Du: 3/20\r\nAu: 12/20");
        EXPECT_EQ(plan.grid.rows[0].vo.text, "900");
        EXPECT_EQ(plan.grid.rows[1].period.text, "");
    }
}

}  // namespace
}  // namespace amort::plan
