#pragma once

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Elements.h"
#include "platform/ObjectId.h"
#include "view/ScreenChanges.h"

class QVBoxLayout;

namespace amort {
class World;
struct NumberFormat;
struct ScreenObject;
}  // namespace amort

namespace amort::frontend {

// The screen area: builds the widgets of the active screen from its drawn tree (view/DrawnTree.h),
// one builder a kind (containers with their layout hints, labels, input fields, buttons,
// pictures, charts, plain panels), and applies the tree's changes after each frame
// (view/ScreenChanges.h). Each widget bears its object's name. Clicks and
// edits go back to the runtime as World::Press, World::PressCell (a pressable label: a table
// cell) and World::SetInputText, on the main thread.
//
// Sync() runs after every frame; it rebuilds after a screen load and otherwise touches a widget
// only where the tree says a value changed (texts, colours, shown flags, opacity), so an idle
// screen costs next to nothing. Persistent objects have no element
// and so no widget. A hidden container's children are built when the model first shows it, or
// ahead of that while the event loop is idle after the screen's first paint.
class ScreenRenderer : public QWidget {
public:
    ScreenRenderer(World& world, const NumberFormat& numbers, QWidget* parent = nullptr);
    ~ScreenRenderer() override;

    void Sync();
    // The widget of an object of the active screen, or nullptr (a table's cells have none).
    QWidget* WidgetOf(ObjectId id) const;
    // The screen rectangles of the named objects drawn without a widget of their own: the cells
    // and headers of the tables shown.
    std::vector<std::pair<std::string, QRect>> ItemGeometry() const;
    // Clicks the screen's way back, as Escape and Alt+Left do; false when it has none shown.
    bool PressBack();
    // Closes what Escape closes first, a list opened over the page (EscapeCloses); false when
    // nothing such is open.
    bool CloseOpen();
    // Moves the page a screenful down (`pages` > 0) or up.
    void ScrollPage(int pages);
    std::uint64_t Rebuilds() const { return rebuilds_; }

private:
    struct Bound {
        ObjectId id{};
        view::DrawnKind kind = view::DrawnKind::Panel;
        QWidget* widget = nullptr;
        bool shown = true;   // the model's flag
        bool empty = false;  // a label without text, which takes no room
        bool visible = true;
        StyleRole role = StyleRole::None;
        Announcement announcement = Announcement::None;
        QWidget* refusal = nullptr;  // a field's caption for the keystrokes it refuses
    };
    struct Slot;

    void Rebuild();
    void Place(const view::DrawnObject& drawn, Slot& parent,
               std::unordered_map<std::uint64_t, Slot>& slots);
    QWidget* Create(const view::DrawnObject& drawn, QWidget* parent, Bound& bound, Slot& own);
    QWidget* CreateContainer(const view::DrawnObject& drawn, QWidget* parent, Slot& own);
    QWidget* CreateScroll(const view::DrawnObject& drawn, QWidget* parent, Slot& own);
    QWidget* CreateLabel(const view::DrawnObject& drawn, QWidget* parent, Bound& bound);
    QWidget* CreateInput(const view::DrawnObject& drawn, QWidget* parent, Bound& bound);
    QWidget* CreateButton(const view::DrawnObject& drawn, QWidget* parent);
    void FinishPage(std::unordered_map<std::uint64_t, Slot>& slots);
    // The containers' end stretches, and their layouts told they hold their children.
    void SettleSlots(std::unordered_map<std::uint64_t, Slot>& slots);
    void SetBuddies(const std::vector<view::DrawnObject>& tree);
    // A deferred container shown for the first time: its children built into it
    // (view::ViewChange::built).
    void BuildDeferred(ObjectId id, const std::vector<view::DrawnObject>& built);
    // The hidden parts of the screen built ahead while the event loop is idle, one at a time,
    // from `milliseconds` on (view::ScreenChanges::GiveAhead): the model shows them without a
    // build of their widgets then (a plan's tables at « Calculer le plan », its comparison).
    void BuildAheadAfter(int milliseconds);
    void Apply(Bound& bound, view::ViewChange& change);
    void ApplyText(Bound& bound, const std::string& text);
    // Scrolls the page to an object the model asked to bring into view, and has it read again
    // when its text did not change.
    void Reveal(const Bound& bound, bool announced);
    // Gives the widget the keyboard focus (World::Focus), in view: after a reveal of the same
    // frame, the least more scroll (the start of a list too long for the page, not its end).
    void Focus(const Bound& bound);
    bool Click(ObjectId button);
    // A page that widens takes a wide window's width, its tables in the wide size; back to a
    // phone's measure below it.
    void FitWidth();

protected:
    // Enter in a field moves to the next one or presses the main button; on a button, presses it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    World& world_;
    const NumberFormat& numbers_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* page_ = nullptr;
    view::ScreenChanges changes_;
    std::vector<std::unique_ptr<Bound>> bound_;
    std::unordered_map<std::uint64_t, Bound*> byId_;
    std::vector<const Bound*> tables_;
    // Where the children of each deferred container go, until they come.
    std::unordered_map<std::uint64_t, std::unique_ptr<Slot>> deferred_;
    QWidget* wideColumn_ = nullptr;  // the column of a page that widens (DrawnObject::widens)
    bool wide_ = false;              // and whether it is wide now
    char separator_ = '.';
    std::uint64_t rebuilds_ = 0;
};

}  // namespace amort::frontend
