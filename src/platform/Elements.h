#pragma once

#include <string>
#include <variant>

namespace amort {

// Colour with alpha, each component in 0..1.
struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// How the front end styles an object; the model itself never looks at it.
enum class StyleRole {
    None,
    Title,
    Heading,
    Body,
    Caption,
    Error,
    PrimaryButton,
    SecondaryButton,
    TableHeader,
    TableCell,
    BannerSpace,
};

// The name front ends style a role by (a style sheet's property, a CSS class): "title",
// "heading", ..., "" for None.
const char* StyleRoleName(StyleRole role);

enum class Layout { Column, Row, Grid, Scroll };

enum class ContentType { Integer, Decimal, Text };

struct ContainerElement {
    Layout layout = Layout::Column;
    int columns = 1;  // for Layout::Grid
    int spacing = 8;
    int stretch = 0;
};

struct LabelElement {
    std::string text;
    Rgba colour{0.0f, 0.0f, 0.0f, 1.0f};
};

struct InputElement {
    std::string text;
    ContentType contentType = ContentType::Text;
    int maxLength = 0;  // 0: no limit
    std::string placeholder;
};

// `action` is "Class.Action": a public no-argument operation of a behaviour of the screen.
struct ButtonElement {
    std::string caption;
    std::string action;
};

struct PictureElement {
    std::string imageId;
    Rgba colour{1.0f, 1.0f, 1.0f, 1.0f};
};

// An object without an element is a plain panel (it can still be shown and hidden).
using Element = std::variant<std::monostate, ContainerElement, LabelElement, InputElement,
                             ButtonElement, PictureElement>;

}  // namespace amort
