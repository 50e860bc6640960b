// What both front ends are told after each frame: nothing on an idle screen, and only the values
// that changed, typed, where the model changed them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/TableCells.h"
#include "platform/World.h"
#include "support/TestApp.h"
#include "view/ScreenChanges.h"

namespace amort::view {
namespace {

TEST(ScreenChangesTest, AnIdleScreenChangesNothingAndALoadAsksForANewTree) {
    testing::TestApp app;
    ScreenChanges changes(app.world(), {});
    app.Open("MenuPage");
    EXPECT_TRUE(changes.Stale());
    EXPECT_FALSE(changes.Tree().empty());
    EXPECT_FALSE(changes.Stale());
    app.Wait(10.0);
    EXPECT_TRUE(changes.Changes().empty());
    app.Open("Formulaire");
    EXPECT_TRUE(changes.Stale());
}

TEST(ScreenChangesTest, GoingOfflineChangesOnlyTheMessagesTextAndColourAndThePanel) {
    testing::TestApp app;
    ScreenChanges changes(app.world(), {});
    app.Open("MenuPage");
    changes.Tree();
    app.SetReachability(Reachability::NotReachable);
    app.Wait(2.5);
    const std::vector<ViewChange> changed = changes.Changes();
    ASSERT_EQ(changed.size(), 2u);
    for (const ViewChange& change : changed) {
        if (change.id == app.Named("textErreur")) {
            EXPECT_EQ(change.text, "Erreur de connection. Impossible de se connecter au serveur.");
            ASSERT_TRUE(change.colour && *change.colour);
            EXPECT_EQ(**change.colour, (ShownColour{227, 0, 0, 255}));
            EXPECT_FALSE(change.shown);
        } else {
            EXPECT_EQ(change.id, app.Named("panel"));
            EXPECT_EQ(change.shown, true);
            EXPECT_FALSE(change.text);
        }
    }
    EXPECT_TRUE(changes.Changes().empty()) << "told once";
}

// A failed check marks its field: the outline goes to the front ends once, with the words under
// the field; an edit takes both away.
TEST(ScreenChangesTest, AFieldsMarkComesAndGoesWithItsWords) {
    testing::TestApp app;
    ScreenChanges changes(app.world(), {});
    app.Open("Formulaire");
    app.Type("inputTextna", "11");
    for (const auto& [field, text] : {std::pair{"inputTextdaj", "15"},
                                      {"inputTextdam", "3"},
                                      {"inputTextdaa", "19"},
                                      {"inputTextvo", "700"}}) {
        app.Type(field, text);
    }
    const std::vector<DrawnObject> tree = changes.Tree();
    EXPECT_TRUE(std::none_of(tree.begin(), tree.end(), [](const auto& d) { return d.marked; }));
    app.Press("PageLoad.Verification");
    const auto markOf = [&](const std::vector<ViewChange>& changed) -> std::optional<bool> {
        for (const ViewChange& change : changed) {
            if (change.id == app.Named("inputTextna")) return change.marked;
        }
        return std::nullopt;
    };
    // The field's own words of its mark, for the screen readers that read the field.
    const auto spokenOf =
        [&](const std::vector<ViewChange>& changed) -> std::optional<std::string> {
        for (const ViewChange& change : changed) {
            if (change.id == app.Named("inputTextna")) return change.mark;
        }
        return std::nullopt;
    };
    const auto wordsOf = [&](const std::vector<ViewChange>& changed) -> std::optional<std::string> {
        for (const ViewChange& change : changed) {
            if (change.id == app.Named("inputTextna.erreur")) return change.text;
        }
        return std::nullopt;
    };
    std::vector<ViewChange> changed = changes.Changes();
    EXPECT_EQ(markOf(changed), true);
    EXPECT_EQ(spokenOf(changed), "Nombre d'années : entre 3 et 10.");
    EXPECT_EQ(wordsOf(changed), LaidOutText("Nombre d'années : entre 3 et 10.", false));
    EXPECT_TRUE(changes.Changes().empty()) << "told once";
    // A tree built while a field is marked draws it outlined, described by the label under it.
    const std::vector<DrawnObject> rebuilt = changes.Tree();
    EXPECT_TRUE(std::any_of(rebuilt.begin(), rebuilt.end(), [&](const DrawnObject& d) {
        return d.id == app.Named("inputTextna") && d.marked &&
               d.mark == "Nombre d'années : entre 3 et 10." &&
               d.markLabel == app.Named("inputTextna.erreur");
    }));
    app.Type("inputTextna", "5");
    changes.Shown(app.Named("inputTextna"), "5");
    changed = changes.Changes();
    EXPECT_EQ(markOf(changed), false);
    EXPECT_EQ(spokenOf(changed), "");
    EXPECT_EQ(wordsOf(changed), "");
}

// A focus request reaches the front ends once, on its object, after the shown flags that let it
// take the focus; a button's new spoken name goes with its new caption.
TEST(ScreenChangesTest, AFocusRequestAndASpokenNameAreToldOnce) {
    testing::TestApp app;
    ScreenChanges changes(app.world(), {});
    app.Open("Ecritures");
    changes.Tree();
    const auto find = [&app](const std::vector<ViewChange>& changed, const char* name) {
        const auto it = std::find_if(changed.begin(), changed.end(),
                                     [&](const ViewChange& c) { return c.id == app.Named(name); });
        return it == changed.end() ? std::optional<ViewChange>() : std::optional(*it);
    };
    app.Press("Ecritures.e0.l1");
    std::vector<ViewChange> changed = changes.Changes();
    const auto first = find(changed, "Ecritures.e0.compte.0");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->focus);
    EXPECT_EQ(std::count_if(changed.begin(), changed.end(), [](auto& c) { return c.focus; }), 1);
    EXPECT_EQ(find(changed, "e0.comptes")->shown, true);

    app.Press("Ecritures.e0.compte.5");
    changed = changes.Changes();
    const auto line = find(changed, "Ecritures.e0.l1");
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->focus);
    EXPECT_TRUE(line->text);
    EXPECT_EQ(line->accessibleName,
              "Écriture 1, ligne 2 : 6193 DEA des immobilisations corporelles");
    EXPECT_FALSE(find(changes.Changes(), "Ecritures.e0.l1")) << "told once";
}

TEST(ScreenChangesTest, ATypedTextIsNotSentBackButTheModelsOwnIs) {
    testing::TestApp app;
    ScreenChanges changes(app.world(), {.tableRows = true});
    app.Open("Formulaire");
    changes.Tree();
    app.Type("inputTextna", "5");
    changes.Shown(app.Named("inputTextna"), "5");
    EXPECT_TRUE(changes.Changes().empty());
    app.Type("inputTextvo", "700");
    const std::vector<ViewChange> changed = changes.Changes();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].text, "700");
}

TEST(ScreenChangesTest, ATablesRowsAndAChartAreToldWhenTheModelRedrawsThem) {
    testing::TestApp app;
    ScreenChanges changes(app.world(), {.tableRows = true});
    app.Open("Formulaire");
    app.TypeWorkedExample("700");
    app.Press("PageLoad.Verification");
    const std::vector<DrawnObject> tree = changes.Tree();
    const auto table = std::find_if(tree.begin(), tree.end(), [](const DrawnObject& drawn) {
        return drawn.kind == DrawnKind::Table;
    });
    ASSERT_NE(table, tree.end());
    ASSERT_GE(table->rows.size(), 2u);
    EXPECT_TRUE(table->rows[0]) << "the plan's first year is drawn";

    // The first record's figures emptied, the chart's years cut: both are told, nothing else.
    const TableCells cells = ReadTable(app.world(), table->id);
    for (std::size_t c = 0; c < cells.rows[0].size(); ++c) {
        app.world().Get(cells.rows[0][c]).ElementAs<LabelElement>()->text.clear();
    }
    app.world().Get(app.Named("graphique")).ElementAs<ChartElement>()->years.resize(1);
    bool rows = false;
    bool chart = false;
    for (const ViewChange& change : changes.Changes()) {
        if (change.rows) rows = !change.rows->front();
        if (change.chart != nullptr) chart = change.chart->years.size() == 1;
    }
    EXPECT_TRUE(rows);
    EXPECT_TRUE(chart);
}

// Where a drawn object goes and how, to compare a tree given in parts with the whole one.
std::string Drawn(const DrawnObject& drawn) {
    return std::to_string(static_cast<std::uint64_t>(drawn.id)) + " " +
           std::to_string(static_cast<std::uint64_t>(drawn.parent)) + " " +
           std::to_string(static_cast<int>(drawn.kind)) + " " + std::to_string(drawn.inScroll) +
           std::to_string(drawn.inRow) + std::to_string(drawn.tableCell) +
           std::to_string(drawn.widens) + " " +
           std::to_string(static_cast<std::uint64_t>(drawn.caption)) + " " +
           std::to_string(drawn.record) + "," + std::to_string(drawn.column);
}

// The plan screen's hidden parts (the plan's tables, the dérogatoire, the comparison) come only
// when they first show, and a table's cells when their row is first drawn, as the model stands
// then; in the end the front ends have been given every object the whole tree has, each as the
// whole tree draws it (in its place in its table), parents before children.
TEST(ScreenChangesTest, AHiddenContainersObjectsComeWhenItFirstShows) {
    testing::TestApp app;
    ScreenChanges changes(app.world(), {.tableRows = true});
    app.Open("PlanComptable");
    std::vector<DrawnObject> given = changes.Tree();
    const auto named = [&](const std::string& name) {
        return std::find_if(given.begin(), given.end(),
                            [&](const DrawnObject& drawn) { return drawn.model->name == name; });
    };
    ASSERT_NE(named("resultat"), given.end());
    EXPECT_TRUE(named("resultat")->deferred);
    EXPECT_EQ(named("vna[0]"), given.end()) << "no cell of the plan before it is computed";
    EXPECT_TRUE(named("body")->widens) << "the page widens for the tables it will show";
    EXPECT_LT(given.size(), 400u);

    std::set<ObjectId> have;
    for (const DrawnObject& drawn : given) have.insert(drawn.id);
    const auto take = [&](std::vector<ViewChange> changed) {
        for (ViewChange& change : changed) {
            EXPECT_TRUE(change.built.empty() || have.contains(change.id)) << "built into nothing";
            for (DrawnObject& drawn : change.built) {
                EXPECT_TRUE(have.contains(drawn.parent)) << drawn.model->name;
                EXPECT_TRUE(have.insert(drawn.id).second) << "given twice: " << drawn.model->name;
                given.push_back(std::move(drawn));
            }
        }
    };
    app.Type("valeurOrigine", "1 500 000");
    app.Type("miseEnService", "15/03/2019");
    app.Type("duree", "30");
    app.Press("PlanComptable.Calculer");
    take(changes.Changes());
    ASSERT_NE(named("vna[30]"), given.end());
    EXPECT_FALSE(named("vna[30]")->text.empty()) << "built as the model stands";
    EXPECT_EQ(named("vna[30]")->record, 30);
    EXPECT_EQ(named("vna[31]"), given.end()) << "no cell of a row past the plan's end";
    EXPECT_TRUE(named("resultatComparaison")->deferred);
    app.Press("ComparaisonDesPlans.Comparer");
    take(changes.Changes());
    ASSERT_NE(named("annuiteB[0]"), given.end());
    EXPECT_FALSE(named("annuiteB[0]")->text.empty());
    EXPECT_TRUE(changes.Changes().empty()) << "built once";

    // Everything shown and every row drawn at last: the parts given are the whole tree.
    for (ObjectId id : app.world().Objects()) {
        ScreenObject& object = app.world().Get(id);
        object.shown = true;
        if (auto* label = object.ElementAs<LabelElement>(); label && label->text.empty()) {
            label->text = "1";
        }
    }
    take(changes.Changes());
    std::vector<DrawnObject> whole = DrawnTree(app.world());
    std::vector<std::string> wanted;
    std::vector<std::string> got;
    for (const DrawnObject& drawn : whole) wanted.push_back(Drawn(drawn));
    for (const DrawnObject& drawn : given) got.push_back(Drawn(drawn));
    std::sort(wanted.begin(), wanted.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got.size(), wanted.size());
    EXPECT_TRUE(got == wanted);
}

// Given ahead, one hidden part at a time, the parts are there when the model shows them: the
// press then changes the texts and shown flags only, as if every object had been drawn at once.
TEST(ScreenChangesTest, HiddenPartsGivenAheadStayHiddenAndComeOnce) {
    testing::TestApp app;
    ScreenChanges changes(app.world(), {});
    app.Open("PlanComptable");
    std::set<ObjectId> have;
    for (const DrawnObject& drawn : changes.Tree()) have.insert(drawn.id);
    std::size_t parts = 0;
    while (std::optional<ViewChange> ahead = changes.GiveAhead()) {
        ++parts;
        EXPECT_TRUE(have.contains(ahead->id));
        EXPECT_FALSE(ahead->shown) << "still hidden";
        for (const DrawnObject& drawn : ahead->built) {
            EXPECT_TRUE(have.contains(drawn.parent)) << drawn.model->name;
            have.insert(drawn.id);
        }
        ASSERT_LT(parts, 50u);
    }
    EXPECT_GE(parts, 3u) << "the result, then the parts hidden inside it";
    EXPECT_EQ(have.size(), DrawnTree(app.world()).size()) << "every object given";
    EXPECT_TRUE(changes.Changes().empty()) << "nothing changed meanwhile";

    app.Type("valeurOrigine", "1 500 000");
    app.Type("miseEnService", "15/03/2019");
    app.Type("duree", "30");
    app.Press("PlanComptable.Calculer");
    bool shown = false;
    for (const ViewChange& change : changes.Changes()) {
        EXPECT_TRUE(change.built.empty());
        shown = shown || (change.id == app.Named("resultat") && change.shown == true);
    }
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace amort::view
