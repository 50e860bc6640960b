#include "platform/ScreenBuilder.h"

namespace amort {

ObjectId ScreenBuilder::Panel(std::string name, ObjectId parent, std::string tag) {
    return world_.CreateObject(std::move(name), parent, {}, StyleRole::None, std::move(tag));
}

ObjectId ScreenBuilder::Container(std::string name, ObjectId parent, Layout layout, StyleRole role,
                                  int columns) {
    ContainerElement container;
    container.layout = layout;
    container.columns = columns;
    return world_.CreateObject(std::move(name), parent, container, role);
}

ObjectId ScreenBuilder::Table(std::string name, ObjectId parent, int columns, TableHints hints) {
    ContainerElement container;
    container.layout = Layout::Grid;
    container.columns = columns;
    container.table = hints;
    return world_.CreateObject(std::move(name), parent, container, StyleRole::None);
}

ObjectId ScreenBuilder::Label(std::string name, ObjectId parent, std::string text, StyleRole role) {
    LabelElement label;
    label.text = std::move(text);
    return world_.CreateObject(std::move(name), parent, std::move(label), role);
}

ObjectId ScreenBuilder::Input(std::string name, ObjectId parent, ContentType type,
                              std::string placeholder, int maxLength) {
    InputElement input;
    input.contentType = type;
    input.placeholder = std::move(placeholder);
    input.maxLength = maxLength;
    return world_.CreateObject(std::move(name), parent, std::move(input), StyleRole::Body);
}

ObjectId ScreenBuilder::Button(ObjectId parent, const Action& action, std::string caption,
                               StyleRole role) {
    ButtonElement button;
    button.caption = std::move(caption);
    button.action = action;
    return world_.CreateObject(action.Name(), parent, std::move(button), role);
}

ObjectId ScreenBuilder::KeyedButton(ObjectId parent, const Action& action, std::string_view key,
                                    std::string caption, StyleRole role) {
    ButtonElement button;
    button.caption = std::move(caption);
    button.action = action;
    return world_.CreateObject(std::string(action.KindName()) + "." + std::string(key), parent,
                               std::move(button), role);
}

ObjectId ScreenBuilder::Picture(std::string name, ObjectId parent, std::string imageId,
                                Rgba colour) {
    PictureElement picture;
    picture.imageId = std::move(imageId);
    picture.colour = colour;
    return world_.CreateObject(std::move(name), parent, std::move(picture), StyleRole::None);
}

ObjectId ScreenBuilder::Chart(std::string name, ObjectId parent) {
    return world_.CreateObject(std::move(name), parent, ChartElement{}, StyleRole::None);
}

void ScreenBuilder::Pressable(ObjectId label, const Action& action) {
    if (auto* element = world_.Get(label).ElementAs<LabelElement>()) {
        element->action = action;
        return;
    }
    throw MissingObject("object '" + world_.Get(label).name + "' is not a label to press");
}

void ScreenBuilder::ClosedByEscape(ObjectId container, const Action& action) {
    if (auto* element = world_.Get(container).ElementAs<ContainerElement>()) {
        element->closing = action;
        return;
    }
    throw MissingObject("object '" + world_.Get(container).name + "' is not a container to close");
}

InputRef ScreenBuilder::InputAt(const Behaviour& reader, ObjectId id) {
    ScreenObject& field = world_.Get(id);
    if (field.ElementAs<InputElement>() == nullptr) {
        throw MissingObject("object '" + field.name + "' is not an input field");
    }
    // The first reader: the exercises' practice reads the component's fields too.
    if (field.reader == ObjectId::None) field.reader = reader.Object();
    return InputRef(world_, id);
}

}  // namespace amort
