// Every binding of every screen resolves: each button, pressable label and list that Escape closes
// to a live behaviour of the class its action names, each input field to the behaviour that reads
// it, each exercise's check and the form's checks to the behaviour they forward to. A binding
// that names nothing shows here, not at the first press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercises/ExercisePractice.h"
#include "platform/ScreenBuilder.h"
#include "platform/TableForm.h"
#include "shell/PageLoad.h"
#include "support/TestApp.h"

namespace amort::testing {
namespace {

// The bindings of the screen shown that resolve to nothing, each described; how many were
// resolved is added to `resolved`.
std::vector<std::string> Unresolved(World& world, int& resolved) {
    std::vector<std::string> unresolved;
    auto check = [&](bool ok, const ScreenObject& object, const std::string& what) {
        if (ok) {
            ++resolved;
        } else {
            unresolved.push_back(world.ActiveName() + ": " + object.name + " " + what);
        }
    };
    for (ObjectId id : world.Objects()) {
        const ScreenObject& object = *world.Find(id);
        const Action* action = nullptr;
        if (const auto* button = object.ElementAs<ButtonElement>()) {
            action = &button->action;
            // A keyed button ("SommaireDuCours.<part>") is named after its class.
            check(object.name == action->Name() ||
                      object.name.starts_with(std::string(action->KindName()) + "."),
                  object, "is not named after its action");
        } else if (const auto* label = object.ElementAs<LabelElement>(); label && label->action) {
            action = &label->action;
        } else if (const auto* list = object.ElementAs<ContainerElement>(); list && list->closing) {
            action = &list->closing;
        }
        if (action != nullptr) {
            const Behaviour* target = world.ActionTarget(*action);
            check(target != nullptr && target->Kind() == action->KindName(), object,
                  "runs '" + action->Name() + "', offered by no behaviour of the screen");
        }
        if (object.ElementAs<InputElement>() != nullptr) {
            const ScreenObject* reader = world.Find(object.reader);
            check(reader != nullptr && !reader->dying && !reader->behaviours.empty(), object,
                  "is read by no behaviour");
        }
    }
    return unresolved;
}

TEST(BindingCatalogue, EveryButtonCellAndFieldOfEveryScreenResolvesToItsBehaviour) {
    TestApp app;
    int resolved = 0;
    for (int screen = 0; screen < app.world().ScreenCount(); ++screen) {
        app.Open(app.world().ScreenName(screen));
        for (const std::string& fault : Unresolved(app.world(), resolved)) ADD_FAILURE() << fault;
    }
    // Every screen's way back, the form's fields and buttons, the table cells: well over 300.
    EXPECT_GT(resolved, 300);
}

TEST(BindingCatalogue, TheChecksABehaviourForwardsToAreOnTheirScreens) {
    TestApp app;
    app.Open("Formulaire");
    EXPECT_NE(app.world().Component<TableForm>(app.world().FindWithTag(PageLoad::kFormTag)),
              nullptr)
        << "PageLoad.Verification forwards to the form's TableForm";
    for (const char* screen : {"Exercice1", "Exercice2", "Exercice3", "Exercice4"}) {
        app.Open(screen);
        const ExercisePractice* practice = ExercisePractice::OnScreen(app.world());
        ASSERT_NE(practice, nullptr) << screen;
        const Behaviour* check = app.world().ActionTarget(practice->checkAction);
        ASSERT_NE(check, nullptr) << screen;
        EXPECT_EQ(check->Object(), practice->component) << screen;
        EXPECT_NE(app.Named(practice->checkAction.Name()), ObjectId::None) << screen;
    }
}

// What the catalogue test would meet on a screen with a faulty binding.
class Elsewhere : public Behaviour {
public:
    void Go() {}
};

TEST(BindingCatalogue, ABindingThatNamesNothingIsFound) {
    headless::HeadlessPlatform platform;
    World world(platform.services());
    world.RegisterScreen("Faulty", [](ScreenBuilder& b) {
        b.Button(ObjectId::None, Bind<&Elsewhere::Go>(), "Aller");
        b.Pressable(b.Label("cell", ObjectId::None, "1"), Bind<&Elsewhere::Go>());
        b.Input("field", ObjectId::None, ContentType::Text);
    });
    world.LoadScreen("Faulty");
    world.RunFrame();
    int resolved = 0;
    const std::vector<std::string> unresolved = Unresolved(world, resolved);
    EXPECT_EQ(resolved, 1) << "the button's name";
    ASSERT_EQ(unresolved.size(), 3u);
    EXPECT_EQ(unresolved[0],
              "Faulty: Elsewhere.Go runs 'Elsewhere.Go', offered by no behaviour of the screen");
    EXPECT_EQ(unresolved[2], "Faulty: field is read by no behaviour");
}

}  // namespace
}  // namespace amort::testing
