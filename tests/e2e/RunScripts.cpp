// Runs every e2e/<case>.script through the real headless runner and checks the texts of its dumps
// against e2e/<case>.expected.
//
// An expected file holds tab-separated rows; '#' starts a comment line.
//   locales<TAB>.<TAB>,        the locales to run the script in (default: . only); for "," the
//                              runner first gets "locale ,"
//   DUMP<TAB>POINTER<TAB>TEXT[<TAB>TEXT-IN-COMMA-LOCALE]
// DUMP is the 1-based number of the dump line; POINTER a JSON pointer into it (/labels/amo1,
// /shown/image, /ads/banner); TEXT the expected string, or the JSON of a non-string value (true,
// [1,0,0,1]). In TEXT, \r \n \t and \\ are escapes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Row {
    int line = 0;
    std::size_t dump = 0;
    std::string pointer;
    std::string text;
    std::string commaText;
};

struct Case {
    std::string name;
    char locale = '.';
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name << " in locale " << c.locale;
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'r' ? '\r' : next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, '\t')) fields.push_back(field);
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

struct Expected {
    bool found = false;
    std::vector<char> locales{'.'};
    std::vector<Row> rows;
};

Expected ReadExpected(const fs::path& path) {
    Expected expected;
    std::ifstream file(path);
    expected.found = file.is_open();
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        auto fields = Fields(line);
        if (fields[0] == "locales") {
            expected.locales.clear();
            for (std::size_t i = 1; i < fields.size(); ++i)
                expected.locales.push_back(fields[i][0]);
            continue;
        }
        if (fields.size() < 3) {
            ADD_FAILURE() << path << ":" << number << ": needs DUMP, POINTER and TEXT";
            continue;
        }
        Row row;
        row.line = number;
        row.dump = std::stoul(fields[0]);
        row.pointer = fields[1];
        row.text = Unescape(fields[2]);
        row.commaText = fields.size() > 3 ? Unescape(fields[3]) : row.text;
        expected.rows.push_back(row);
    }
    return expected;
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(AMORT_E2E_DIR)) {
        if (entry.path().extension() == ".script") scripts.push_back(entry.path());
    }
    std::sort(scripts.begin(), scripts.end());
    for (const auto& script : scripts) {
        fs::path expectedPath = script;
        expectedPath.replace_extension(".expected");
        // A script whose expected file lists no locale still gets a case, which then fails.
        std::vector<char> locales = ReadExpected(expectedPath).locales;
        if (locales.empty()) locales.push_back('.');
        for (char locale : locales) cases.push_back({script.stem().string(), locale});
    }
    return cases;
}

// Runs the runner on the script (after "locale ," when asked) and returns its dump lines.
std::vector<std::string> RunScript(const fs::path& script, char locale, int& status) {
    const fs::path input = fs::temp_directory_path() / ("amort-e2e-" + script.stem().string() +
                                                        (locale == ',' ? "-comma" : ""));
    {
        std::ofstream out(input);
        out << "locale " << locale << "\n";
        std::ifstream in(script);
        out << in.rdbuf();
    }
    const std::string command = std::string(AMORT_RUNNER) + " < '" + input.string() + "'";
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return lines;
    std::string current;
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        current.append(buffer.data(), got);
    status = pclose(pipe);
    std::stringstream stream(current);
    std::string line;
    while (std::getline(stream, line)) lines.push_back(line);
    fs::remove(input);
    return lines;
}

class Script : public testing::TestWithParam<Case> {};

TEST_P(Script, DumpsShowTheExpectedTexts) {
    const Case& c = GetParam();
    const fs::path dir(AMORT_E2E_DIR);
    const Expected expected = ReadExpected(dir / (c.name + ".expected"));
    // Without expected texts the script would pass on its exit status alone.
    ASSERT_TRUE(expected.found) << c.name << ".expected is missing";
    ASSERT_FALSE(expected.locales.empty()) << c.name << ".expected lists no locale";
    ASSERT_FALSE(expected.rows.empty()) << c.name << ".expected checks no text";
    int status = -1;
    const auto dumps = RunScript(dir / (c.name + ".script"), c.locale, status);
    ASSERT_EQ(status, 0) << "the runner stopped on a bad line";
    for (const Row& row : expected.rows) {
        SCOPED_TRACE(c.name + ".expected:" + std::to_string(row.line));
        ASSERT_GE(dumps.size(), row.dump) << "the script has fewer dumps";
        const Json dump = Json::parse(dumps[row.dump - 1]);
        const Json::json_pointer pointer(row.pointer);
        ASSERT_TRUE(dump.contains(pointer)) << row.pointer << " is not in dump " << row.dump;
        const Json& value = dump.at(pointer);
        const std::string& want = c.locale == ',' ? row.commaText : row.text;
        const std::string got = value.is_string() ? value.get<std::string>() : value.dump();
        EXPECT_EQ(got, want) << row.pointer;
    }
}

INSTANTIATE_TEST_SUITE_P(E2E, Script, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name =
                                 info.param.name + (info.param.locale == ',' ? "_comma" : "_point");
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Script);

}  // namespace
