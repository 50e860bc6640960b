#include "platform/Behaviour.h"

#include "platform/World.h"

namespace amort {

bool Behaviour::HasAction(std::string_view name) const {
    return actions_.find(name) != actions_.end();
}

bool Behaviour::RunAction(std::string_view name) {
    auto it = actions_.find(name);
    if (it == actions_.end()) return false;
    it->second();
    return true;
}

const Services& Behaviour::services() const {
    return world_->services();
}

const NumberFormat& Behaviour::Numbers() const {
    return *world_->services().numbers;
}

void Behaviour::RegisterAction(std::string name, std::function<void()> action) {
    actions_[std::move(name)] = std::move(action);
}

void Behaviour::After(double seconds, std::function<void()> step) {
    world_->Schedule(object_, kind_, seconds, std::move(step), /*poll=*/false);
}

void Behaviour::PollAfter(double seconds, std::function<void()> step) {
    world_->Schedule(object_, kind_, seconds, std::move(step), /*poll=*/true);
}

}  // namespace amort
