#pragma once

#include <string>

#include "platform/ElementRefs.h"
#include "platform/World.h"

namespace amort {

// What a screen definition uses to create its objects in order and bind behaviour fields to them.
// Every creator returns the new object's id; `parent` None puts the object at the screen's root.
class ScreenBuilder {
public:
    explicit ScreenBuilder(World& world) : world_(world) {}

    ObjectId Panel(std::string name, ObjectId parent = ObjectId::None, std::string tag = {});
    ObjectId Container(std::string name, ObjectId parent, Layout layout,
                       StyleRole role = StyleRole::None, int columns = 1);
    // A grid of `columns` drawn as a table (see TableHints): the header row comes first.
    ObjectId Table(std::string name, ObjectId parent, int columns, TableHints hints);
    ObjectId Label(std::string name, ObjectId parent, std::string text,
                   StyleRole role = StyleRole::Body);
    ObjectId Input(std::string name, ObjectId parent, ContentType type,
                   std::string placeholder = {}, int maxLength = 0);
    // The button runs `action` (Bind<&Class::Member>()) and is named after it, "Class.Member".
    ObjectId Button(ObjectId parent, const Action& action, std::string caption,
                    StyleRole role = StyleRole::PrimaryButton);
    // One of several buttons that run the same member, which takes the pressed button's name and
    // tells them apart by it (one per part of a list); named "Class.<key>".
    ObjectId KeyedButton(ObjectId parent, const Action& action, std::string_view key,
                         std::string caption, StyleRole role = StyleRole::PrimaryButton);
    ObjectId Picture(std::string name, ObjectId parent, std::string imageId, Rgba colour);
    ObjectId Chart(std::string name, ObjectId parent);
    // A press on the label runs `action` with the label's name, through World::PressCell.
    void Pressable(ObjectId label, const Action& action);
    // Escape, while the container is shown, runs `action` with its name (see
    // ContainerElement::closing).
    void ClosedByEscape(ObjectId container, const Action& action);

    template <class T, class... Args>
    T& Add(ObjectId object, Args&&... args) {
        return world_.AddBehaviour<T>(object, std::forward<Args>(args)...);
    }

    LabelRef LabelAt(ObjectId id) { return LabelRef(world_, id); }
    // The field `id` for `reader`, the behaviour that reads its text: noted on the field
    // (ScreenObject::reader), so that a field nothing reads shows.
    InputRef InputAt(const Behaviour& reader, ObjectId id);
    PanelRef PanelAt(ObjectId id) { return PanelRef(world_, id); }
    ChartRef ChartAt(ObjectId id) { return ChartRef(world_, id); }
    ButtonRef ButtonAt(ObjectId id) { return ButtonRef(world_, id); }

    // The element of an object just created, to set what its creator leaves at the default.
    template <class T>
    T& ElementOf(ObjectId id) {
        return std::get<T>(world_.Get(id).element);
    }

    void Hide(ObjectId id) { world_.Get(id).shown = false; }
    World& world() { return world_; }

private:
    World& world_;
};

}  // namespace amort
