/*
 * Lets a benchmark open a screen, type into its fields, press its buttons and read its labels by
 * name. Opening and pressing each run one frame afterwards; typing runs none.
 */
#pragma once

// The real screens on the headless platform, as the benchmarks drive them.
#include <string>
#include <string_view>

#include "platform/World.h"
#include "platform/headless/HeadlessServices.h"
#include "screens/Catalogue.h"

namespace amort::bench {

class BenchApp {
public:
    BenchApp() : world_(platform_.services(), &diagnostics_) { RegisterScreens(world_); }

    World& world() { return world_; }
    void Open(std::string_view screen) {
        world_.LoadScreen(screen);
        world_.RunFrame();
    }
    void Type(std::string_view field, std::string text) {
        world_.SetInputText(world_.FindByName(field), std::move(text));
    }
    // True when the button ran an action.
    bool Press(std::string_view button) {
        const bool pressed = world_.Press(world_.FindByName(button));
        world_.RunFrame();
        return pressed;
    }
    const std::string& Label(std::string_view name) {
        // Static, so the reference returned for a missing object, or one that is no label,
        // outlives the call.
        static const std::string kNone;
        const ScreenObject* object = world_.Find(world_.FindByName(name));
        const auto* label = object ? object->ElementAs<LabelElement>() : nullptr;
        return label ? label->text : kNone;
    }

private:
    headless::HeadlessPlatform platform_;
    Diagnostics diagnostics_{/*echoToStderr=*/false};
    // Declared last because its constructor takes the platform's services and the address of
    // diagnostics_.
    World world_;
};

}  // namespace amort::bench
