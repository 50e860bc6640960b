// What the screen model tells both front ends beyond its elements: a table's header row, records
// and drawn rows; where Enter in a field leads; a screen's main button and way back; what Escape
// closes before it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/ScreenBuilder.h"
#include "platform/ScreenKeys.h"
#include "platform/TableCells.h"
#include "platform/World.h"
#include "platform/headless/HeadlessServices.h"

namespace amort {
namespace {

class ScreenModel : public ::testing::Test {
protected:
    ScreenModel() : world(platform.services()) {}
    void Open(ScreenDefinition definition) {
        world.RegisterScreen("Probe", std::move(definition));
        world.LoadScreen("Probe");
        world.RunFrame();
    }
    ObjectId Named(const char* name) { return world.FindByName(name); }
    void SetText(const char* label, std::string text) {
        world.Get(Named(label)).ElementAs<LabelElement>()->text = std::move(text);
    }

    headless::HeadlessPlatform platform;
    World world;
};

// A year column that only names the rows, then two figures; three records.
void RateTable(ScreenBuilder& b) {
    const ObjectId table = b.Table("grille", ObjectId::None, 3, TableHints{1, 1});
    for (const char* header : {"Année", "A", "B"}) b.Label(header, table, header);
    for (int row = 1; row <= 3; ++row) {
        const std::string n = std::to_string(row);
        b.Label("annee" + n, table, n);
        b.Label("a" + n, table, "");
        b.Label("b" + n, table, "");
    }
    b.Container("plain", ObjectId::None, Layout::Grid, StyleRole::None, 3);
}

TEST_F(ScreenModel, ATableIsItsHeaderRowThenItsRecords) {
    Open(RateTable);
    const TableCells cells = ReadTable(world, Named("grille"));
    EXPECT_EQ(cells.columns, 3);
    EXPECT_EQ(cells.hints.frozenColumns, 1);
    ASSERT_EQ(cells.headers.size(), 3u);
    EXPECT_EQ(world.Find(cells.headers[2])->name, "B");
    ASSERT_EQ(cells.rows.size(), 3u);
    EXPECT_EQ(world.Find(cells.rows[1][0])->name, "annee2");
    EXPECT_EQ(world.Find(cells.rows[2][2])->name, "b3");
    // A grid without table hints is no table.
    EXPECT_TRUE(ReadTable(world, Named("plain")).rows.empty());
    EXPECT_TRUE(ReadTable(world, Named("a1")).headers.empty());
}

TEST_F(ScreenModel, ARowIsDrawnWhenACellPastItsLabelShowsAText) {
    Open(RateTable);
    SetText("a1", "0.2");
    SetText("b2", "0.4");
    world.Get(Named("b2")).shown = false;
    const TableCells cells = ReadTable(world, Named("grille"));
    EXPECT_TRUE(RowDrawn(world, cells, 0));
    EXPECT_FALSE(RowDrawn(world, cells, 1)) << "its only text is hidden";
    EXPECT_FALSE(RowDrawn(world, cells, 2)) << "the year number alone names an empty row";
    EXPECT_FALSE(RowDrawn(world, cells, 3)) << "past the last row";
}

// What the form's buttons are bound to.
class X : public Behaviour {
public:
    void Next() {}
    void Check() {}
    void Back() {}
};

// Two fields, a hidden one and a third; a main button, a back button, and a second main one
// hidden in a panel.
void Form(ScreenBuilder& b) {
    b.Input("first", ObjectId::None, ContentType::Integer);
    b.Input("second", ObjectId::None, ContentType::Integer);
    const ObjectId hidden = b.Input("hidden", ObjectId::None, ContentType::Integer);
    b.Hide(hidden);
    b.Input("third", ObjectId::None, ContentType::Integer);
    const ObjectId panel = b.Panel("panel");
    b.Hide(panel);
    b.ElementOf<ButtonElement>(b.Button(panel, Bind<&X::Next>(), "Suivant")).duty =
        ButtonDuty::Main;
    b.ElementOf<ButtonElement>(b.Button(ObjectId::None, Bind<&X::Check>(), "Vérifier")).duty =
        ButtonDuty::Main;
    b.ElementOf<ButtonElement>(b.Button(ObjectId::None, Bind<&X::Back>(), "< Menu")).duty =
        ButtonDuty::Back;
}

TEST_F(ScreenModel, EnterLeadsToTheNextShownFieldThenToTheShownMainButton) {
    Open(Form);
    EXPECT_EQ(EnterTarget(world, Named("first")), Named("second"));
    EXPECT_EQ(EnterTarget(world, Named("second")), Named("third"));
    EXPECT_EQ(EnterTarget(world, Named("third")), Named("X.Check"));
    EXPECT_EQ(DutyButton(world, ButtonDuty::Back), Named("X.Back"));

    // The panel shown (an exercise solved): its button comes first in the screen.
    world.Get(Named("panel")).shown = true;
    EXPECT_EQ(DutyButton(world, ButtonDuty::Main), Named("X.Next"));
    world.Get(Named("X.Next")).shown = false;
    world.Get(Named("X.Check")).shown = false;
    EXPECT_EQ(EnterTarget(world, Named("third")), ObjectId::None);
    EXPECT_EQ(EnterTarget(world, ObjectId::None), ObjectId::None);
}

// Two lists that Escape closes, the behaviour that closes them, and a plain column.
class Lists : public Behaviour {
public:
    void Fermer(std::string_view list) { closed.emplace_back(list); }
    std::vector<std::string> closed;
};

void TwoLists(ScreenBuilder& b) {
    b.Add<Lists>(b.Panel("lists"));
    for (const char* name : {"first", "second"}) {
        b.ClosedByEscape(b.Container(name, ObjectId::None, Layout::Column), Bind<&Lists::Fermer>());
    }
    b.Container("plain", ObjectId::None, Layout::Column);
}

TEST_F(ScreenModel, EscapeClosesTheLastListShownWithItsName) {
    Open(TwoLists);
    const std::vector<std::string>& closed = world.Single<Lists>().closed;
    EXPECT_EQ(EscapeCloses(world), Named("second"));
    EXPECT_TRUE(world.Close(Named("second")));
    EXPECT_EQ(closed, std::vector<std::string>{"second"});
    world.Get(Named("second")).shown = false;
    EXPECT_EQ(EscapeCloses(world), Named("first"));
    world.Get(Named("first")).shown = false;
    EXPECT_EQ(EscapeCloses(world), ObjectId::None) << "Escape then takes the way back";

    // A hidden list, a container that closes by no action, nothing: nothing runs.
    EXPECT_FALSE(world.Close(Named("first")));
    EXPECT_FALSE(world.Close(Named("plain")));
    EXPECT_FALSE(world.Close(ObjectId::None));
    EXPECT_EQ(closed.size(), 1u);
}

}  // namespace
}  // namespace amort
