#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Failures.h"
#include "platform/ScreenObject.h"
#include "platform/Services.h"
#include "platform/TypeName.h"

namespace amort {

class World;
class ScreenBuilder;

// Creates the objects of a screen, in definition order, and binds behaviour fields to elements.
using ScreenDefinition = std::function<void(ScreenBuilder&)>;

// Told of every input from outside the frames (a press, a text set), on the main thread: a front
// end that runs frames only when they are due brings the model up to the time of the input
// first, and looks again after it.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void BeforeInput() = 0;
    virtual void AfterInput() = 0;
};

// The screen runtime of one running app: screens in build order, the live objects, the clock and
// the timed steps. Single-threaded: everything here runs on the main thread.
//
// Frame order: (1) a pending load, (2) start calls, (3) frame calls in definition order, (4) timed
// steps that have come due, in the order they fell due, (5) destructions requested meanwhile.
class World {
public:
    explicit World(Services services, Diagnostics* diagnostics = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- screens ---
    void RegisterScreen(std::string name, ScreenDefinition definition);
    int ScreenCount() const { return static_cast<int>(screens_.size()); }
    const std::string& ScreenName(int index) const;
    std::optional<int> ScreenIndex(std::string_view name) const;
    // Deferred to the start of the next frame; an unknown screen leaves the current one.
    void LoadScreen(std::string_view name);
    void LoadScreen(std::int64_t buildIndex);
    bool LoadPending() const { return pendingLoad_.has_value(); }
    int ActiveIndex() const { return activeIndex_; }  // -1 before the first load
    const std::string& ActiveName() const;
    // Grows by one at every load, so a front end can tell when to rebuild.
    std::uint64_t ScreenGeneration() const { return generation_; }

    // --- the loop ---
    void RunFrame(Ticks elapsed = kFrame);
    Ticks Now() const { return now_; }

    // --- frames only when due ---
    // Whether the reachability polls (Behaviour::PollAfter) count as due.
    enum class Polls { Due, Deferred };
    // The earliest clock time at which a frame can change anything: Now() when the next frame
    // can (a load, a start or a destruction pending, a behaviour that wants frames), otherwise
    // the earliest timed step; none while no frame can until something comes from outside (an
    // input, an ad event, a change of the reachability). A frame before that time does nothing.
    std::optional<Ticks> NextFrameDue(Polls polls = Polls::Due) const;
    // Moves the clock to `end` with only the frames that can change anything: the frames of the
    // grid of whole `frame` steps from Now() that fall at or after a due time, each given the
    // time since the last, then a last frame at `end`. The model then holds what a frame at every
    // point of the grid would have left (exactly so when `end` is on the grid). Nothing when
    // `end` is not after Now().
    void RunFramesTo(Ticks end, Ticks frame = kFrame);
    // How many reachability polls have run: a front end sees when one has read a change.
    std::uint64_t PollsRun() const { return pollsRun_; }
    std::uint64_t FramesRun() const { return framesRun_; }
    void SetInputObserver(InputObserver* observer) { inputObserver_ = observer; }

    // --- objects ---
    ObjectId CreateObject(std::string name, ObjectId parent = ObjectId::None, Element element = {},
                          StyleRole role = StyleRole::None, std::string tag = {});
    template <class T, class... Args>
    T& AddBehaviour(ObjectId id, Args&&... args);
    void Destroy(ObjectId id);  // deferred to the end of the frame; harmless twice
    void MarkPersistent(ObjectId id);
    // The one-per-tag rule of the persistent services: when two or more live objects bear `tag`,
    // this one destroys itself, so the first one and its values stay; in every case it is then
    // marked persistent (a destroyed duplicate is gone at the end of the frame all the same).
    void KeepFirstPersistent(ObjectId id, std::string_view tag);

    ScreenObject* Find(ObjectId id);
    const ScreenObject* Find(ObjectId id) const;
    ScreenObject& Get(ObjectId id);  // throws MissingObject
    // The live object of that name (the newest when several share it), or None.
    ObjectId FindByName(std::string_view name) const;
    // Live objects, in creation order.
    std::vector<ObjectId> Objects() const;
    // Shown only if it and all its ancestors are shown.
    bool EffectivelyShown(ObjectId id) const;

    int CountWithTag(std::string_view tag) const;
    ObjectId FindWithTag(std::string_view tag) const;  // throws MissingObject
    template <class T>
    T* Component(ObjectId id);
    // The single live behaviour of that type; throws MissingObject when there is none.
    template <class T>
    T& Single();
    // Throws, as Single does, when no live behaviour of that type is on the screen: a call that
    // cannot go on without one ends here.
    template <class T>
    void RequireOnScreen() {
        static_cast<void>(Single<T>());
    }
    // The live behaviour an action runs on: the first added of exactly its class; nullptr when
    // none is on the screen (or the action is none).
    Behaviour* ActionTarget(const Action& action) const;

    // --- input, between frames ---
    // Runs the action bound to the button, inside the guard. Returns false (and reports) when the
    // object is not a button or its action does not resolve.
    bool Press(ObjectId button);
    // Runs the action of the pressable label of that name (a table cell: see
    // LabelElement::action), as Press does a button's. The one entry of a cell press for every
    // front end. False (and reported) when no shown pressable label bears the name.
    bool PressCell(std::string_view name);
    // Runs the closing action of the shown container (ContainerElement::closing), as Press does a
    // button's: what Escape does to a list opened over the page (ScreenKeys' EscapeCloses). False
    // (and reported) when the object is no shown container that closes.
    bool Close(ObjectId container);
    // Runs, within the calling action, `action` on the object's live behaviour of its class: a
    // behaviour forwards a press to another it was given. A failure inside it ends the caller
    // too. False when the object has no such behaviour.
    bool RunActionOn(ObjectId object, const Action& action);
    void SetInputText(ObjectId field, std::string text);

    // --- what the front ends bring to the student ---
    // Asks the front ends to scroll the object into view, clear of the banner, and to have a
    // screen reader read it: a message written in answer to a press, perhaps far below the button.
    // Every request has a serial of its own, so the same object asked for twice is seen twice.
    struct RevealRequest {
        ObjectId id = ObjectId::None;
        std::uint64_t serial = 0;
    };
    void Reveal(ObjectId id) { reveal_ = {id, reveal_.serial + 1}; }
    RevealRequest LastReveal() const { return reveal_; }
    // Asks the front ends to give the keyboard focus to the object once this frame is drawn: the
    // first choice of a list just opened, or the button that opened it once it closes (the focus
    // would otherwise be lost with the hidden button pressed). Serials as for Reveal.
    using FocusRequest = RevealRequest;
    void Focus(ObjectId id) { focus_ = {id, focus_.serial + 1}; }
    FocusRequest LastFocus() const { return focus_; }

    const Services& services() const { return services_; }
    Diagnostics& diagnostics() { return *diagnostics_; }

    // Runs `call` inside the failure guard; `what` names it in the diagnostics.
    bool Guarded(std::string_view what, const std::function<void()>& call);

private:
    friend class Behaviour;
    struct Screen {
        std::string name;
        ScreenDefinition definition;
    };
    struct Step {
        Ticks due;
        std::uint64_t sequence;
        ObjectId owner;
        std::string kind;  // the behaviour that asked for it
        std::function<void()> run;
        bool poll = false;  // a reachability poll (Behaviour::PollAfter)
    };
    // Tells the input observer before and after one input.
    class InputScope;

    void Schedule(ObjectId owner, std::string kind, double seconds, std::function<void()> step,
                  bool poll);
    // Runs the action on its target (ActionTarget), for a press on `pressed`; false (and
    // reported) when there is none.
    bool RunPressAction(const Action& action, const ScreenObject& pressed);
    void PerformLoad(int index);
    void RunStarts();
    void RunFrames();
    void EachLiveBehaviour(std::size_t firstObject,
                           const std::function<void(ScreenObject&, Behaviour&)>& call);
    void RunDueSteps();
    void FlushDestructions();
    void Erase(const std::function<bool(const ScreenObject&)>& which);
    std::string Describe(const ScreenObject& object, const Behaviour& behaviour,
                         std::string_view call) const;
    void Attach(ScreenObject& object, std::unique_ptr<Behaviour> behaviour);

    Services services_;
    std::unique_ptr<Diagnostics> ownDiagnostics_;
    Diagnostics* diagnostics_;
    std::vector<Screen> screens_;
    std::optional<int> pendingLoad_;
    int activeIndex_ = -1;
    std::uint64_t generation_ = 0;
    Ticks now_{0};
    std::uint64_t nextId_ = 1;
    std::uint64_t nextStep_ = 1;
    std::vector<std::unique_ptr<ScreenObject>> objects_;
    std::unordered_map<std::uint64_t, ScreenObject*> index_;  // every object of objects_ by id
    std::vector<Step> steps_;
    // Every behaviour by its class, in the order they were added: what an action runs on.
    std::unordered_map<std::type_index, std::vector<Behaviour*>> byKind_;
    bool destructionPending_ = false;
    RevealRequest reveal_;
    FocusRequest focus_;
    std::uint64_t pollsRun_ = 0;
    std::uint64_t framesRun_ = 0;
    InputObserver* inputObserver_ = nullptr;
};

template <class T, class... Args>
T& World::AddBehaviour(ObjectId id, Args&&... args) {
    auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *behaviour;
    Attach(Get(id), std::move(behaviour));
    return ref;
}

template <class T>
T* World::Component(ObjectId id) {
    ScreenObject* object = Find(id);
    if (object == nullptr || object->dying) return nullptr;
    for (auto& behaviour : object->behaviours) {
        if (auto* typed = dynamic_cast<T*>(behaviour.get())) return typed;
    }
    return nullptr;
}

template <class T>
T& World::Single() {
    for (auto& object : objects_) {
        if (object->dying) continue;
        for (auto& behaviour : object->behaviours) {
            if (auto* typed = dynamic_cast<T*>(behaviour.get())) return *typed;
        }
    }
    throw MissingObject("no live behaviour of type " + TypeName(typeid(T).name()) +
                        " on the screen; add it to the screen's definition (or to every screen, "
                        "for a persistent service)");
}

}  // namespace amort
