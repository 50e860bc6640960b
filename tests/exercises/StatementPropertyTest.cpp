// Every statement drawn, for the first 10 000 numbers of each exercise and in both locales: its
// figures typed into the fields pass the check and give the whole solution (every row, no
// infinite or undefined figure, no negative VO, the figures that must read cleanly whole), the
// statement names every figure the fields ask for, and the solution's own answer typed back is
// judged right.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "exercises/ExercisePractice.h"
#include "exercises/StatementGenerator.h"
#include "platform/NumberText.h"
#include "support/TestApp.h"

namespace amort::testing {
namespace {

constexpr std::int32_t kNumbers = 10000;

struct Exercise {
    int number;
    const char* screen;
    const char* check;
};

void PrintTo(const Exercise& exercise, std::ostream* out) {
    *out << exercise.screen;
}

const Exercise kExercises[] = {
    {1, "Exercice1", "KeyboardInput.Verification"},
    {2, "Exercice2", "KeyboardInput.Verification2"},
    {3, "Exercice3", "Keyboard4.Verification"},
    {4, "Exercice4", "Keyboard34.Verification"},
};

std::vector<std::string> Rows(const std::string& solution) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = solution.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        rows.push_back(solution.substr(start, end - start));
    }
    rows.push_back(solution.substr(start));
    return rows;
}

bool IsWhole(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// `text` holds `word` with no digit right before or after it.
bool HoldsNumber(const std::string& text, const std::string& word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]));
        const std::size_t after = at + word.size();
        const bool next =
            after < text.size() && std::isdigit(static_cast<unsigned char>(text[after]));
        if (!before && !next) return true;
    }
    return false;
}

std::string TwoDigits(std::int32_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

const std::array<const char*, 12> kMonths = {"janvier",   "février", "mars",     "avril",
                                             "mai",       "juin",    "juillet",  "août",
                                             "septembre", "octobre", "novembre", "décembre"};

// How the statement names what each field asks for: amounts and periods as numbers, dates of
// acquisition as 01/MM/YY, the VNA's date as its last day /MM/YY, the sale as "En <month> YY".
void ExpectNamesEveryFigure(const Statement& statement, const std::string& text) {
    const auto number = [&](std::int32_t value) {
        EXPECT_TRUE(HoldsNumber(text, std::to_string(value))) << value << " in " << text;
    };
    const auto years = [&](std::int32_t value) {
        const std::string shown = "sur " + std::to_string(value) + (value == 1 ? " an" : " ans");
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in " << text;
    };
    const auto date = [&](const std::string& prefix, std::int32_t month, std::int32_t year) {
        const std::string shown = prefix + TwoDigits(month) + "/" + TwoDigits(year);
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in " << text;
    };
    const auto sale = [&](std::int32_t month, std::int32_t year) {
        const std::string shown = std::string("En ") + kMonths[month - 1] + " " + TwoDigits(year);
        EXPECT_NE(text.find(shown), std::string::npos) << shown << " in " << text;
    };
    if (const auto* s = std::get_if<SaleStatement>(&statement)) {
        date("01/", s->acquisitionMonth, s->acquisitionYear);
        number(s->amount);
        years(s->years);
        sale(s->saleMonth, s->saleYear);
        number(s->salePrice);
    } else if (const auto* s = std::get_if<DatedVnaStatement>(&statement)) {
        date("01/", s->acquisitionMonth, s->acquisitionYear);
        years(s->years);
        date("/", s->vnaMonth, s->vnaYear);
        number(s->vna);
        sale(s->saleMonth, s->saleYear);
        number(s->salePrice);
    } else {
        const auto& t = std::get<TwoAssetsStatement>(statement);
        number(t.machineAmount);
        number(t.machineCumAmo);
        years(t.machineYears);
        date("01/", t.furnitureMonth, t.furnitureYear);
        years(t.furnitureYears);
        number(t.furnitureVna);
    }
}

// The figure after `lead` in the last row that starts with it, without the trailing `tail`.
std::string After(const std::vector<std::string>& rows, std::string_view lead,
                  std::string_view tail = "") {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->rfind(lead, 0) == 0 && row->size() >= lead.size() + tail.size()) {
            return row->substr(lead.size(), row->size() - lead.size() - tail.size());
        }
    }
    ADD_FAILURE() << "no row starts with " << lead;
    return {};
}

// The answer the solution ends with, written with the other separator than the device's (the
// answer reads either).
std::vector<std::pair<const char*, std::string>> OwnAnswer(int exercise,
                                                           const std::vector<std::string>& rows,
                                                           char separator) {
    const auto swapped = [&](std::string text) {
        for (char& c : text) {
            if (c == separator) c = separator == '.' ? ',' : '.';
        }
        return text;
    };
    if (exercise != 4) {
        const std::string& last = rows.back();
        return {{"reponseResultat", swapped(last.substr(last.rfind('=') + 1))}};
    }
    return {{"reponseDate", After(rows, "Donc la date d'aquisition est :")},
            {"reponseVo", swapped(After(rows, "Donc VO = "))}};
}

void CheckEveryStatement(const Exercise& exercise, char separator) {
    SCOPED_TRACE(std::string(exercise.screen) + " in locale " + separator);
    TestApp app;
    app.SetSeparator(separator);
    app.Open(exercise.screen);
    World& world = app.world();
    ExercisePractice& practice = *ExercisePractice::OnScreen(world);
    const NumberFormat& numbers = *world.services().numbers;
    const ObjectId check = app.Named(exercise.check);
    const ObjectId answer = app.Named("ExercisePractice.CheckAnswer");
    const ObjectId restart = app.Named("ExercisePractice.Restart");
    const LabelRef solution(world, app.Named("resultatExercice"));
    const LabelRef textError(world, app.Named("textError"));
    const LabelRef feedback(world, app.Named("reponseMessage"));
    const PanelRef image(world, app.Named("image"));
    std::vector<LabelRef> paragraphs;
    for (const char* name : {"enonce.1", "enonce.2", "enonce.3"}) {
        paragraphs.emplace_back(world, app.Named(name));
    }
    // Every statement's solution has the rows of the course's one.
    std::size_t rowCount = 0;
    const std::vector<std::string> course = StatementLines(DrawStatement(exercise.number, 0));
    // The fields, found once: every statement of the exercise fills the same ones.
    std::vector<ObjectId> fields;
    for (const StatementFigure& figure : StatementFigures(DrawStatement(exercise.number, 0))) {
        fields.push_back(app.Named(figure.field));
    }

    for (std::int32_t number = 0; number <= kNumbers; ++number) {
        SCOPED_TRACE(number);
        practice.ShowStatement(number);
        const Statement statement = practice.Current();
        std::string text;
        std::vector<std::string> shown;
        for (const LabelRef& paragraph : paragraphs) {
            shown.push_back(paragraph.Text());
            text += paragraph.Text() + "\n";
        }
        if (number > 0) {
            ASSERT_NE(shown, course) << "a drawn number gave the course's statement";
        }
        ExpectNamesEveryFigure(statement, text);
        const std::vector<StatementFigure> figures = StatementFigures(statement);
        ASSERT_EQ(figures.size(), fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            world.SetInputText(fields[i], figures[i].text);
        ASSERT_TRUE(world.Press(check));
        ASSERT_EQ(textError.Text(), "") << text;
        ASSERT_TRUE(image.Shown());
        const std::string written = solution.Text();
        const std::vector<std::string> rows = Rows(written);
        if (rowCount == 0) rowCount = rows.size();
        ASSERT_EQ(rows.size(), rowCount) << written;
        ASSERT_EQ(written.find(numbers.positiveInfinity), std::string::npos) << written;
        ASSERT_EQ(written.find(numbers.notANumber), std::string::npos) << written;
        for (const char* lead : {"VO = ", "Donc VO = ", "  Donc VO = "}) {
            for (const std::string& row : rows) {
                if (row.rfind(lead, 0) != 0) continue;
                const auto vo = TryFloatParse(row.substr(std::string_view(lead).size()), numbers);
                if (vo) {
                    ASSERT_GE(*vo, 0.0f) << row;
                }
            }
        }
        if (exercise.number == 2 || exercise.number == 4) {
            // The row after "VO = <amount>/1.2": the VO HT.
            const std::string& amount =
                std::get_if<SaleStatement>(&statement)
                    ? std::to_string(std::get<SaleStatement>(statement).amount)
                    : std::to_string(std::get<TwoAssetsStatement>(statement).machineAmount);
            const auto at = written.find("VO = " + amount + "/1.2\r\nVO = ");
            ASSERT_NE(at, std::string::npos) << written;
            const std::size_t start = written.find("\r\nVO = ", at) + 7;
            ASSERT_TRUE(IsWhole(written.substr(start, written.find("\r\n", start) - start)))
                << written;
        }
        if (exercise.number == 4) {
            ASSERT_TRUE(IsWhole(After(rows, "NombreDeMoisDutilisation = ", "."))) << written;
            const std::string date = After(rows, "Donc la date d'aquisition est :01/");
            ASSERT_TRUE(IsWhole(date.substr(0, date.find('/')))) << written;
        }

        // The solution's own answer, typed back, is right.
        ASSERT_TRUE(world.Press(restart));
        for (const auto& [field, typed] : OwnAnswer(exercise.number, rows, separator)) {
            world.SetInputText(world.FindByName(field), typed);
        }
        ASSERT_TRUE(world.Press(answer));
        ASSERT_EQ(feedback.Text(), "Bravo !") << written;
        ASSERT_EQ(solution.Text(), written);
    }
}

// One test per exercise and locale, so that they run side by side.
class StatementProperty : public ::testing::TestWithParam<std::tuple<Exercise, char>> {};

TEST_P(StatementProperty, EveryDrawnStatementIsSolvedWhole) {
    CheckEveryStatement(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(ExercisesAndLocales, StatementProperty,
                         ::testing::Combine(::testing::ValuesIn(kExercises),
                                            ::testing::Values('.', ',')),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).screen) +
                                    (std::get<1>(info.param) == '.' ? "_point" : "_comma");
                         });

}  // namespace
}  // namespace amort::testing
