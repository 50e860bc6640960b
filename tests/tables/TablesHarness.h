#pragma once

// The table form and the table screens of the real catalogue on a headless platform.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/ElementRefs.h"
#include "shell/WithInfos.h"
#include "support/TestApp.h"
#include "tables/RemplirLeTableau.h"

namespace amort::testing {

// What the user types into the form; an empty text leaves the field empty.
struct FormInput {
    std::string years;
    std::string rate;
    std::string day;
    std::string month;
    std::string year;
    std::string value;
};

// 5 years from 15/03/19, VO 700: accepted.
inline FormInput ValidForm() {
    return {"5", "", "15", "3", "19", "700"};
}

inline void Fill(TestApp& app, const FormInput& input) {
    app.Type("inputTextna", input.years);
    app.Type("inputTexttaux", input.rate);
    app.Type("inputTextdaj", input.day);
    app.Type("inputTextdam", input.month);
    app.Type("inputTextdaa", input.year);
    app.Type("inputTextvo", input.value);
}

// Opens the form, types `input` and presses the linear (or the degressive) button.
inline void Submit(TestApp& app, const FormInput& input, bool linear = true) {
    app.Open("Formulaire");
    Fill(app, input);
    app.Press(linear ? "PageLoad.Verification" : "PageLoad.Verification2");
}

// Every value the asset record hands out.
struct RecordValues {
    bool naTaux;
    std::int32_t natauxe, daae, dam2, daj2, vo2;
    bool constantOuLineaire;
    friend bool operator==(const RecordValues&, const RecordValues&) = default;
};

inline void PrintTo(const RecordValues& v, std::ostream* out) {
    *out << "{naTaux " << v.naTaux << ", natauxe " << v.natauxe << ", daae " << v.daae << ", dam2 "
         << v.dam2 << ", daj2 " << v.daj2 << ", vo2 " << v.vo2 << ", constantOuLineaire "
         << v.constantOuLineaire << "}";
}

inline RecordValues Values(const WithInfos& record) {
    return {record.NAOUTAUX(),
            record.RetourneNARetourneTaux(),
            record.RetourneDAA(),
            record.RetourneDAM(),
            record.RetourneDAJ(),
            record.RetourneVO(),
            record.RemplirTabMethodeConstantOuLineaire()};
}

// Every label of the screen by name, to compare one moment of a table with another.
inline std::map<std::string, std::string> AllLabels(World& world) {
    std::map<std::string, std::string> labels;
    for (ObjectId id : world.Objects()) {
        const ScreenObject* object = world.Find(id);
        if (const auto* label = object->ElementAs<LabelElement>())
            labels[object->name] = label->text;
    }
    return labels;
}

}  // namespace amort::testing
