// The table component: one fill per opening of a table screen, on its first frame, chosen by the
// record's method; a fill that fails keeps what it wrote and is not tried again.
#include <gtest/gtest.h>

#include <string>

#include "platform/ScreenBuilder.h"
#include "screens/Common.h"
#include "screens/TableGrid.h"
#include "tables/FormationDuTableau.h"
#include "tables/TablesHarness.h"

namespace amort::testing {
namespace {

TEST(TableScreen, FrameAfterTheFillChangesNothing) {
    for (const bool linear : {true, false}) {
        SCOPED_TRACE(linear ? "linear" : "degressive");
        TestApp app;
        Submit(app, ValidForm(), linear);
        const auto filled = AllLabels(app.world());
        EXPECT_NE(filled.at("amo1"), "");
        app.Frames(5);
        EXPECT_EQ(AllLabels(app.world()), filled);
        const RemplirLeTableau& table = app.world().Single<RemplirLeTableau>();
        EXPECT_FALSE(table.premiereUpdate);
        EXPECT_FALSE(table.premiereDate);
        EXPECT_EQ(table.nombreDeMoisPremiere, 10);
        if (linear) {
            EXPECT_EQ(table.nombreDeMois, 60);
        } else {
            EXPECT_EQ(table.anneeTaux, 5);
            EXPECT_EQ(table.multiplicateur, 2.0f);
        }
    }
}

// Each opening builds a new component from its defaults and computes the table again from the
// record: the same record gives the same table, a changed record a changed one.
TEST(TableScreen, OpeningAgainComputesTheTableAgainFromTheRecord) {
    for (const bool linear : {true, false}) {
        SCOPED_TRACE(linear ? "linear" : "degressive");
        const char* screen = linear ? "ResultatTabConstant" : "ResultatTabDegressif";
        TestApp app;
        Submit(app, ValidForm(), linear);
        const auto first = AllLabels(app.world());
        app.Open(screen);
        EXPECT_EQ(AllLabels(app.world()), first);

        app.world().Single<WithInfos>().Information(true, "10", "19", "12", "25", "700");
        app.Open(screen);
        EXPECT_EQ(app.Label("date1"), "Du: 01/20\r\nAu: 12/20");
        EXPECT_EQ(app.Label("amo1"), linear ? "70" : "210");
        EXPECT_EQ(app.Label("date10"), "Du: 01/29\r\nAu: 12/29");
    }
}

// A screen with both table screens' parts, every label showing "avant" before the first frame,
// to see what each fill writes and what it leaves. `unbound` names a grid label left out of the
// component, so that a fill meets a missing label.
constexpr const char* kBefore = "avant";

void DefineBothParts(ScreenBuilder& b, const std::string& unbound) {
    const screens::ScreenFrame frame = screens::BeginScreen(b, "Essai");
    FormationDuTableau& header = b.Add<FormationDuTableau>(b.Panel("FormationDuTableau"));
    header.textTaux = b.LabelAt(b.Label("textTaux", frame.body, kBefore));
    RemplirLeTableau& table = screens::AddTableComponent(b, frame.root);
    screens::AddRateColumns(b, frame.body, table);
    screens::AddTableGrid(b, frame.body, table);
    for (const auto& column : RemplirLeTableau::GridColumns()) {
        for (auto member : column.rows) (table.*member).SetText(kBefore);
    }
    for (auto* array : {&table.textDegressif, &table.textConstant, &table.textARetenir}) {
        for (const LabelRef& label : *array) label.SetText(kBefore);
    }
    if (!unbound.empty()) {
        for (const auto& column : RemplirLeTableau::GridColumns()) {
            for (int r = 0; r < RemplirLeTableau::kRows; ++r) {
                if (column.stem + std::to_string(r + 1) == unbound) table.*column.rows[r] = {};
            }
        }
    }
}

// 5 years from 15/03/19, VO 700, by the method asked for.
void OpenBothParts(TestApp& app, bool constant, const std::string& unbound = {}) {
    app.world().RegisterScreen("Essai",
                               [unbound](ScreenBuilder& b) { DefineBothParts(b, unbound); });
    app.Open("Formulaire");
    WithInfos& record = app.world().Single<WithInfos>();
    record.Information(true, "5", "19", "3", "15", "700");
    record.ConsOuLineaire(constant);
    app.Open("Essai");
}

TEST(BothParts, TheLinearMethodLeavesTheRateColumnsAlone) {
    TestApp app;
    OpenBothParts(app, true);
    EXPECT_EQ(app.Label("textTaux"), "Le Taux est :0.2");
    EXPECT_EQ(app.Label("Taux1"), "0.2");
    EXPECT_EQ(app.Label("vna6"), "-0.00003051758=0");
    for (int k = 0; k < RemplirLeTableau::kRows; ++k) {
        for (const char* array : {"textDegressif", "textConstant", "textARetenir"}) {
            EXPECT_EQ(app.Label(std::string(array) + "[" + std::to_string(k) + "]"), kBefore);
        }
    }
    // Rows after the plan are emptied, whatever they showed.
    for (const char* cell : {"date7", "vo7", "Taux7", "amo7", "cumamo7", "vna7", "vna11"}) {
        EXPECT_EQ(app.Label(cell), "") << cell;
    }
}

TEST(BothParts, TheDegressiveMethodRunsNoLinearFill) {
    TestApp app;
    OpenBothParts(app, false);
    EXPECT_EQ(app.Label("Taux1"), "0.4");
    EXPECT_EQ(app.Label("amo1"), "233.3333");
    EXPECT_EQ(app.Label("vo2"), "466.6667");
    EXPECT_EQ(app.Label("vna5"), "0");  // no "=0" in the degressive table
    EXPECT_EQ(app.Label("textARetenir[3]"), "0.5");
    EXPECT_EQ(app.Label("textARetenir[5]"), "");
    for (const char* cell : {"date6", "vo6", "Taux6", "amo6", "cumamo6", "vna6", "vna11"}) {
        EXPECT_EQ(app.Label(cell), "") << cell;
    }
}

// A fill that meets a missing label ends there: what it wrote stays, the labels after it keep the
// screen's texts, and later frames do not try again.
TEST(BothParts, AFillThatFailsKeepsWhatItWroteAndIsNotRetried) {
    for (const bool constant : {true, false}) {
        SCOPED_TRACE(constant ? "linear" : "degressive");
        TestApp app;
        OpenBothParts(app, constant, "cumamo3");
        EXPECT_EQ(app.Label("amo3"), constant ? "140" : "112");
        EXPECT_EQ(app.Label("vna2"), constant ? "443.3333" : "280");
        EXPECT_EQ(app.Label("vna3"), kBefore);
        EXPECT_EQ(app.Label("vo4"), kBefore);
        EXPECT_EQ(app.Label("date5"), "Du: 01/23\r\nAu: 12/23");  // written before the figures
        const auto afterFailure = AllLabels(app.world());
        const std::size_t reports = app.world().diagnostics().Lines().size();
        EXPECT_GE(reports, 1u);
        app.Frames(3);
        EXPECT_EQ(AllLabels(app.world()), afterFailure);
        EXPECT_EQ(app.world().diagnostics().Lines().size(), reports);
    }
}

}  // namespace
}  // namespace amort::testing
