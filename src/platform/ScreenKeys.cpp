#include "platform/ScreenKeys.h"

#include "platform/World.h"

namespace amort {

ObjectId DutyButton(const World& world, ButtonDuty duty) {
    for (ObjectId id : world.Objects()) {
        const auto* button = world.Find(id)->ElementAs<ButtonElement>();
        if (button != nullptr && button->duty == duty && world.EffectivelyShown(id)) return id;
    }
    return ObjectId::None;
}

ObjectId EscapeCloses(const World& world) {
    ObjectId last = ObjectId::None;
    for (ObjectId id : world.Objects()) {
        const auto* container = world.Find(id)->ElementAs<ContainerElement>();
        if (container != nullptr && container->closing && world.EffectivelyShown(id)) last = id;
    }
    return last;
}

ObjectId EnterTarget(const World& world, ObjectId field) {
    const ScreenObject* object = world.Find(field);
    const auto* input = object != nullptr ? object->ElementAs<InputElement>() : nullptr;
    if (input != nullptr && !input->enterPresses.empty()) {
        const ObjectId button = world.FindByName(input->enterPresses);
        return button != ObjectId::None && world.EffectivelyShown(button) ? button : ObjectId::None;
    }
    bool past = false;
    for (ObjectId id : world.Objects()) {
        if (id == field) {
            past = true;
            continue;
        }
        if (past && world.Find(id)->ElementAs<InputElement>() != nullptr &&
            world.EffectivelyShown(id)) {
            return id;
        }
    }
    return past ? DutyButton(world, ButtonDuty::Main) : ObjectId::None;
}

}  // namespace amort
