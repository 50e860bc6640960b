#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Action.h"
#include "platform/ObjectId.h"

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

// A grid that is a table: its first row of children are the column headers and every later row
// one record. The first `frozenColumns` stay in view while the others scroll sideways; a row whose
// cells after the first `labelColumns` (which only name the row, as a year number does) are all
// empty is not drawn.
struct TableHints {
    int frozenColumns = 1;
    int labelColumns = 0;
    // The columns of words (a journal's names and labels), set left as the frozen ones are; the
    // others hold figures, set right.
    std::vector<int> wordColumns = {};
    // Its texts may be drawn smaller, down to the look's compact size, when at their size the
    // table would not fit a phone (a plan whose float texts grow with the VO, six-figure amounts
    // in six columns): view/TableFit.
    bool shrinksToFit = false;

    bool IsWords(int column) const {
        return std::find(wordColumns.begin(), wordColumns.end(), column) != wordColumns.end();
    }
    // A cell reads from the left in a frozen column (it names its row) or a column of words.
    bool CellFromLeft(int column) const { return column < frozenColumns || IsWords(column); }
    // A heading is centred over its figures, but a column of words (wide, so its centre may lie
    // off a phone's screen) is headed from the left, as its cells read.
    bool HeadingFromLeft(int column) const { return IsWords(column); }
};

struct ContainerElement {
    Layout layout = Layout::Column;
    int columns = 1;  // for Layout::Grid
    int spacing = 8;
    int stretch = 0;
    std::optional<TableHints> table;  // for Layout::Grid
    // Run with the container's name by Escape while it is shown (World::Close): it closes what
    // opened over the page, a line's list of accounts, and gives the keyboard back to what opened
    // it. None: Escape takes the screen's way back.
    Action closing;
};

// How a change of a label's text reaches a screen reader: not at all, when the reader is idle, or
// at once (an error message).
enum class Announcement { None, Polite, Alert };

struct LabelElement {
    std::string text;
    Rgba colour{0.0f, 0.0f, 0.0f, 1.0f};
    Announcement announcement = Announcement::None;
    // A screen title's form for a phone's header, where the whole text would not fit one line;
    // the front end then opens the page with the whole text as its heading. Empty: none.
    std::string shortText;
    // Run when the label is pressed, with the label's name (a table cell that explains itself,
    // through World::PressCell); none: the label is not pressable.
    Action action;
};

struct InputElement {
    std::string text;
    ContentType contentType = ContentType::Text;
    // At most this many characters (digits, for a number); 0: no limit.
    int maxLength = 0;
    std::string placeholder;
    // What the field asks for: the text of the label above it, and the field's accessible name.
    std::string caption;
    // The field's accessible name when the caption alone is ambiguous on its screen (one of
    // several "Débit" fields); empty: the caption.
    std::string accessibleName;
    // Whether a number field takes a minus sign as it is typed into.
    bool signAllowed = true;
    // What the last failed check of the screen found wrong with this field, as a caption for
    // under it ("Nombre d'années : entre 3 et 10."): the field is to be outlined while it is not
    // empty. Set by the checks (InputRef::Mark), emptied when the field's text changes.
    std::string mark;
    // The label under the field that shows `mark` (`<field>.erreur`), when the screen has one.
    ObjectId markLabel = ObjectId::None;
    // The name of the button Enter in this field presses (a field that stands alone, as the
    // number of a statement with its "Afficher"); empty: Enter moves on to the next field.
    std::string enterPresses;
};

// What a button is to its screen besides its action: the one Enter in the last field presses, or
// the way back (Escape, Alt+Left, a phone's back).
enum class ButtonDuty { None, Main, Back };

// `action`: a public no-argument member function of a behaviour of the screen.
struct ButtonElement {
    std::string caption;
    Action action;
    std::string accessibleName;  // empty: the caption says it
    ButtonDuty duty = ButtonDuty::None;
};

struct PictureElement {
    std::string imageId;
    Rgba colour{1.0f, 1.0f, 1.0f, 1.0f};
    std::string description;  // the text alternative
};

// One series of a chart: a value per year of the chart (none where the series has no figure).
struct ChartSeries {
    enum class Style { Bars, Line };
    std::string name;  // the legend's words
    Style style = Style::Line;
    std::vector<std::optional<float>> values;  // finite values only
    std::vector<std::string> texts;            // the table's figures, a closing "=0" left out
    friend bool operator==(const ChartSeries&, const ChartSeries&) = default;
};

// A mark of the vertical axis, with its figure in the device's number format.
struct ChartTick {
    float value = 0.0f;
    std::string text;
    friend bool operator==(const ChartTick&, const ChartTick&) = default;
};

// A chart over years: bars and lines sharing one vertical axis from 0 to the last tick. The front
// end draws it; `summary` is its text alternative. Series are drawn in order, and take the
// front end's colours in that order.
struct ChartElement {
    std::string xTitle;
    std::string yTitle;
    std::vector<std::string> years;
    std::vector<ChartSeries> series;
    std::vector<ChartTick> ticks;
    std::string summary;
    friend bool operator==(const ChartElement&, const ChartElement&) = default;
};

// An object without an element is a plain panel (it can still be shown and hidden).
using Element = std::variant<std::monostate, ContainerElement, LabelElement, InputElement,
                             ButtonElement, PictureElement, ChartElement>;

}  // namespace amort
