#include "platform/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ElementRefs.h"
#include "platform/ScreenBuilder.h"

namespace amort {

Ticks SecondsToTicks(double seconds) {
    // A century of clock is far beyond any run and far below what int64 ticks can add up to.
    constexpr double kMaxSeconds = 100.0 * 365 * 24 * 3600;
    if (!(seconds > 0.0)) return Ticks{0};  // negative and NaN alike
    const double clamped = std::min(seconds, kMaxSeconds);
    return Ticks{static_cast<std::int64_t>(std::llround(clamped * Ticks::period::den))};
}

World::World(Services services, Diagnostics* diagnostics) : services_(services) {
    if (diagnostics == nullptr) {
        ownDiagnostics_ = std::make_unique<Diagnostics>();
        diagnostics = ownDiagnostics_.get();
    }
    diagnostics_ = diagnostics;
}

World::~World() {
    // Behaviours may look the world up while they go; end them while it is still whole.
    steps_.clear();
    byKind_.clear();
    while (!objects_.empty()) {
        auto last = std::move(objects_.back());
        objects_.pop_back();
        index_.erase(static_cast<std::uint64_t>(last->id));
    }
}

void World::RegisterScreen(std::string name, ScreenDefinition definition) {
    screens_.push_back({std::move(name), std::move(definition)});
}

const std::string& World::ScreenName(int index) const {
    static const std::string kNone;
    if (index < 0 || index >= ScreenCount()) return kNone;
    return screens_[static_cast<std::size_t>(index)].name;
}

std::optional<int> World::ScreenIndex(std::string_view name) const {
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        if (screens_[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

const std::string& World::ActiveName() const {
    return ScreenName(activeIndex_);
}

void World::LoadScreen(std::string_view name) {
    if (auto index = ScreenIndex(name)) {
        pendingLoad_ = *index;
        return;
    }
    diagnostics_->Report("load: no screen is named '" + std::string(name) +
                         "'; the current screen stays");
}

void World::LoadScreen(std::int64_t buildIndex) {
    if (buildIndex >= 0 && buildIndex < ScreenCount()) {
        pendingLoad_ = static_cast<int>(buildIndex);
        return;
    }
    diagnostics_->Report("load: no screen has build index " + std::to_string(buildIndex) +
                         "; the current screen stays");
}

void World::RunFrame(Ticks elapsed) {
    ++framesRun_;
    if (elapsed > Ticks{0}) now_ += std::min(elapsed, SecondsToTicks(1e9));
    if (pendingLoad_) PerformLoad(*pendingLoad_);
    RunStarts();
    RunFrames();
    RunDueSteps();
    FlushDestructions();
}

std::optional<Ticks> World::NextFrameDue(Polls polls) const {
    if (pendingLoad_ || destructionPending_) return now_;
    for (const auto& object : objects_) {
        if (object->dying) continue;
        for (const auto& behaviour : object->behaviours) {
            if (!behaviour->started_ || behaviour->WantsFrames()) return now_;
        }
    }
    std::optional<Ticks> earliest;
    for (const Step& step : steps_) {
        if (step.poll && polls == Polls::Deferred) continue;
        if (!earliest || step.due < *earliest) earliest = step.due;
    }
    return earliest;
}

void World::RunFramesTo(Ticks end, Ticks frame) {
    if (end <= now_) return;
    if (frame <= Ticks{0}) frame = kFrame;
    while (const std::optional<Ticks> due = NextFrameDue()) {
        // The first point of the grid at or after the due time, and at least one step on.
        const Ticks ahead = *due - now_;
        const std::int64_t steps = ahead <= Ticks{0} ? 1 : (ahead.count() - 1) / frame.count() + 1;
        const Ticks at = now_ + frame * steps;
        if (at >= end) break;
        RunFrame(at - now_);
    }
    RunFrame(end - now_);
}

void World::PerformLoad(int index) {
    pendingLoad_.reset();
    // Persistent objects survive with their children; everything else of the old screen goes now.
    std::vector<ObjectId> kept;  // sorted, as objects_ is by id
    for (const auto& object : objects_) {
        const bool parentKept = std::binary_search(kept.begin(), kept.end(), object->parent);
        if (!object->dying && (object->persistent || parentKept)) kept.push_back(object->id);
    }
    Erase([&](const ScreenObject& object) {
        return !std::binary_search(kept.begin(), kept.end(), object.id);
    });

    activeIndex_ = index;
    ++generation_;
    const std::size_t firstNew = objects_.size();
    Screen& screen = screens_[static_cast<std::size_t>(index)];
    Guarded("build of screen " + screen.name, [&] {
        ScreenBuilder builder(*this);
        screen.definition(builder);
    });
    EachLiveBehaviour(firstNew, [&](ScreenObject& object, Behaviour& behaviour) {
        Guarded(Describe(object, behaviour, "created"), [&] { behaviour.Created(); });
    });
}

void World::RunStarts() {
    EachLiveBehaviour(0, [&](ScreenObject& object, Behaviour& behaviour) {
        if (behaviour.started_) return;
        behaviour.started_ = true;
        Guarded(Describe(object, behaviour, "start"), [&] { behaviour.Start(); });
    });
}

void World::RunFrames() {
    EachLiveBehaviour(0, [&](ScreenObject& object, Behaviour& behaviour) {
        if (!behaviour.started_) return;  // created during this frame: starts next frame
        Guarded(Describe(object, behaviour, "frame"), [&] { behaviour.Frame(); });
    });
}

void World::EachLiveBehaviour(std::size_t firstObject,
                              const std::function<void(ScreenObject&, Behaviour&)>& call) {
    // By index, re-reading the sizes: a call may create objects (reached too, in order) or ask
    // for destructions (the object's later behaviours are then skipped).
    for (std::size_t i = firstObject; i < objects_.size(); ++i) {
        for (std::size_t b = 0; b < objects_[i]->behaviours.size(); ++b) {
            ScreenObject& object = *objects_[i];
            if (object.dying) break;
            call(object, *object.behaviours[b]);
        }
    }
}

void World::RunDueSteps() {
    // Only the steps due when the phase begins: a step asked for now waits for the next frame.
    std::vector<Step> due;
    auto firstLater = std::stable_partition(steps_.begin(), steps_.end(),
                                            [&](const Step& step) { return step.due <= now_; });
    due.assign(std::make_move_iterator(steps_.begin()), std::make_move_iterator(firstLater));
    steps_.erase(steps_.begin(), firstLater);
    std::sort(due.begin(), due.end(), [](const Step& a, const Step& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (Step& step : due) {
        const ScreenObject* owner = Find(step.owner);
        if (owner == nullptr || owner->dying) continue;
        if (step.poll) ++pollsRun_;
        Guarded(step.kind + ".timed step on '" + owner->name + "'", step.run);
    }
}

void World::FlushDestructions() {
    if (!destructionPending_) return;
    destructionPending_ = false;
    Erase([](const ScreenObject& object) { return object.dying; });
}

void World::Erase(const std::function<bool(const ScreenObject&)>& which) {
    std::vector<ObjectId> gone;
    for (const auto& object : objects_) {
        if (which(*object)) gone.push_back(object->id);
    }
    if (gone.empty()) return;
    // Ids grow in creation order, the order of objects_: `gone` is sorted, and a screen of
    // thousands of objects is erased in n log n, not n².
    auto isGone = [&](ObjectId id) { return std::binary_search(gone.begin(), gone.end(), id); };
    std::erase_if(steps_, [&](const Step& step) { return isGone(step.owner); });
    for (auto& [kind, behaviours] : byKind_) {
        std::erase_if(behaviours, [&](const Behaviour* b) { return isGone(b->Object()); });
    }
    // Move the objects out first, so that a destructor looking the world up finds them gone.
    std::vector<std::unique_ptr<ScreenObject>> doomed;
    std::erase_if(objects_, [&](std::unique_ptr<ScreenObject>& object) {
        if (!isGone(object->id)) return false;
        index_.erase(static_cast<std::uint64_t>(object->id));
        doomed.push_back(std::move(object));
        return true;
    });
    doomed.clear();
}

ObjectId World::CreateObject(std::string name, ObjectId parent, Element element, StyleRole role,
                             std::string tag) {
    auto object = std::make_unique<ScreenObject>();
    object->id = static_cast<ObjectId>(nextId_++);
    object->name = std::move(name);
    object->tag = std::move(tag);
    object->parent = parent;
    object->role = role;
    object->element = std::move(element);
    const ObjectId id = object->id;
    index_.emplace(static_cast<std::uint64_t>(id), object.get());
    objects_.push_back(std::move(object));
    return id;
}

void World::Attach(ScreenObject& object, std::unique_ptr<Behaviour> behaviour) {
    behaviour->world_ = this;
    behaviour->object_ = object.id;
    const Behaviour& added = *behaviour;
    const std::type_info& kind = typeid(added);
    behaviour->kind_ = ClassName(kind);
    byKind_[kind].push_back(behaviour.get());
    object.behaviours.push_back(std::move(behaviour));
}

void World::Destroy(ObjectId id) {
    ScreenObject* root = Find(id);
    if (root == nullptr || root->dying) return;
    root->dying = true;
    destructionPending_ = true;
    // Children go with their parent; parents always precede their children.
    for (auto& object : objects_) {
        const ScreenObject* parent = Find(object->parent);
        if (parent != nullptr && parent->dying) object->dying = true;
    }
}

void World::MarkPersistent(ObjectId id) {
    Get(id).persistent = true;
}

void World::KeepFirstPersistent(ObjectId id, std::string_view tag) {
    if (CountWithTag(tag) >= 2) Destroy(id);
    Find(id)->persistent = true;
}

ScreenObject* World::Find(ObjectId id) {
    auto it = index_.find(static_cast<std::uint64_t>(id));
    return it == index_.end() ? nullptr : it->second;
}

const ScreenObject* World::Find(ObjectId id) const {
    return const_cast<World*>(this)->Find(id);
}

ScreenObject& World::Get(ObjectId id) {
    ScreenObject* object = Find(id);
    if (object == nullptr || object->dying) {
        throw MissingObject(std::string("object ") +
                            (object ? "'" + object->name + "'"
                                    : "#" + std::to_string(static_cast<std::uint64_t>(id))) +
                            " is no longer on the screen; look it up again after a load");
    }
    return *object;
}

ObjectId World::FindByName(std::string_view name) const {
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        if (!(*it)->dying && (*it)->name == name) return (*it)->id;
    }
    return ObjectId::None;
}

std::vector<ObjectId> World::Objects() const {
    std::vector<ObjectId> ids;
    ids.reserve(objects_.size());
    for (const auto& object : objects_) {
        if (!object->dying) ids.push_back(object->id);
    }
    return ids;
}

bool World::EffectivelyShown(ObjectId id) const {
    for (const ScreenObject* object = Find(id); object != nullptr; object = Find(object->parent)) {
        if (!object->shown || object->dying) return false;
    }
    return id != ObjectId::None && Find(id) != nullptr;
}

int World::CountWithTag(std::string_view tag) const {
    int count = 0;
    for (const auto& object : objects_) {
        if (!object->dying && object->tag == tag) ++count;
    }
    return count;
}

ObjectId World::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (!object->dying && object->tag == tag) return object->id;
    }
    throw MissingObject("no object is tagged '" + std::string(tag) + "'");
}

class World::InputScope {
public:
    explicit InputScope(InputObserver* observer) : observer_(observer) {
        if (observer_ != nullptr) observer_->BeforeInput();
    }
    ~InputScope() {
        if (observer_ != nullptr) observer_->AfterInput();
    }
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;

private:
    InputObserver* observer_;
};

bool World::Press(ObjectId id) {
    const InputScope input(inputObserver_);
    const ScreenObject* object = Find(id);
    const ButtonElement* button = object ? object->ElementAs<ButtonElement>() : nullptr;
    if (button == nullptr || object->dying) {
        diagnostics_->Report(
            "press: " + (object ? "object '" + object->name + "'" : std::string("the object")) +
            " is not a button on the screen");
        return false;
    }
    if (!EffectivelyShown(id)) {
        diagnostics_->Report("press: button " + object->name + " is hidden");
        return false;
    }
    return RunPressAction(button->action, *object);
}

bool World::PressCell(std::string_view name) {
    const InputScope input(inputObserver_);
    const ObjectId id = FindByName(name);
    const ScreenObject* object = Find(id);
    const LabelElement* label = object ? object->ElementAs<LabelElement>() : nullptr;
    if (label == nullptr || !label->action) {
        diagnostics_->Report("press: no pressable cell is named '" + std::string(name) + "'");
        return false;
    }
    if (!EffectivelyShown(id)) {
        diagnostics_->Report("press: cell " + object->name + " is hidden");
        return false;
    }
    return RunPressAction(label->action, *object);
}

bool World::Close(ObjectId id) {
    const InputScope input(inputObserver_);
    const ScreenObject* object = Find(id);
    const auto* container = object ? object->ElementAs<ContainerElement>() : nullptr;
    if (container == nullptr || !container->closing || object->dying) {
        diagnostics_->Report(
            "close: " + (object ? "object '" + object->name + "'" : std::string("the object")) +
            " is not a container that closes");
        return false;
    }
    if (!EffectivelyShown(id)) {
        diagnostics_->Report("close: " + object->name + " is hidden");
        return false;
    }
    return RunPressAction(container->closing, *object);
}

Behaviour* World::ActionTarget(const Action& action) const {
    if (!action) return nullptr;
    const auto kind = byKind_.find(action.Kind());
    if (kind == byKind_.end()) return nullptr;
    for (Behaviour* behaviour : kind->second) {
        const ScreenObject* object = Find(behaviour->Object());
        if (object != nullptr && !object->dying) return behaviour;
    }
    return nullptr;
}

bool World::RunPressAction(const Action& action, const ScreenObject& pressed) {
    // The name first: the action may load a screen, and then `pressed` is gone.
    const std::string pressedName = pressed.name;
    Behaviour* target = ActionTarget(action);
    if (target == nullptr) {
        diagnostics_->Report("press: no behaviour on the screen offers the action '" +
                             action.Name() + "' of '" + pressedName + "'; add a " +
                             std::string(action.KindName()) + " to its screen");
        return false;
    }
    Guarded("action " + action.Name() + " on '" + Get(target->Object()).name + "'",
            [&] { action.Run(*target, pressedName); });
    return true;
}

void World::SetInputText(ObjectId id, std::string text) {
    const InputScope scope(inputObserver_);
    if (auto* input = Get(id).ElementAs<InputElement>()) {
        // An edit answers the failed check the field was marked for: the mark goes.
        if (!input->mark.empty() && input->text != text) InputRef(*this, id).Mark({});
        input->text = std::move(text);
        return;
    }
    throw MissingObject("object " + Get(id).name + " is not an input field");
}

bool World::RunActionOn(ObjectId id, const Action& action) {
    ScreenObject* object = Find(id);
    if (object == nullptr || object->dying || !action) return false;
    for (auto& behaviour : object->behaviours) {
        Behaviour& candidate = *behaviour;
        if (typeid(candidate) == action.Kind()) {
            action.Run(candidate, object->name);
            return true;
        }
    }
    return false;
}

bool World::Guarded(std::string_view what, const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const CallEnded& failure) {
        // The runtime's own ends: a text that does not parse, an object that is not there.
        diagnostics_->Report(std::string(what) + " ended: " + failure.what());
    } catch (const std::exception& failure) {
        diagnostics_->ReportInternalError(std::string(what) + " ended by " +
                                          TypeName(typeid(failure).name()) + ": " + failure.what());
    } catch (...) {
        diagnostics_->ReportInternalError(std::string(what) + " ended by an unknown exception");
    }
    return false;
}

void World::Schedule(ObjectId owner, std::string kind, double seconds, std::function<void()> step,
                     bool poll) {
    const ScreenObject* object = Find(owner);
    if (object == nullptr || object->dying) return;
    steps_.push_back({now_ + SecondsToTicks(seconds), nextStep_++, owner, std::move(kind),
                      std::move(step), poll});
}

std::string World::Describe(const ScreenObject& object, const Behaviour& behaviour,
                            std::string_view call) const {
    return behaviour.Kind() + "." + std::string(call) + " on '" + object.name + "'";
}

}  // namespace amort
