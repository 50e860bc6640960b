#include "web/WebSession.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/InputRules.h"
#include "platform/ScreenKeys.h"
#include "runner/ScriptCommands.h"
#include "runner/WorldDump.h"
#include "screens/Catalogue.h"

namespace amort::web {

namespace {

constexpr double kTicksPerMillisecond = 60'000.0;

#ifdef NDEBUG
constexpr bool kEchoDiagnostics = false;
#else
constexpr bool kEchoDiagnostics = true;  // developers see the runtime's reports in the console
#endif

// The page's clock in whole runtime ticks (60 000 a millisecond), counted from its origin so that
// the part of a tick left over is counted by the next frame. Past 2^53 ticks (about 4 years of
// page time) or for a clock that is not a number, the clock stands still.
std::int64_t TicksAt(double milliseconds) {
    constexpr double kLimit = 9007199254740992.0;  // 2^53
    const double ticks = std::floor(milliseconds * kTicksPerMillisecond);
    if (!(ticks >= 0.0) || ticks >= kLimit) return -1;
    return static_cast<std::int64_t>(ticks);
}

// An object id from the page: a whole number in range, or None.
ObjectId IdFrom(double id) {
    if (!(id >= 1.0) || id >= 9007199254740992.0 || std::floor(id) != id) return ObjectId::None;
    return static_cast<ObjectId>(static_cast<std::uint64_t>(id));
}

}  // namespace

WebSession::WebSession(Timer& timer, char decimalSeparator, bool online, ProgressStore* progress)
    : reachability_(online),
      numbers_(NumberFormat::WithSeparator(decimalSeparator)),
      adLoads_(timer, kAdLoadMilliseconds),
      ads_(adLoads_, &reachability_),
      diagnostics_(kEchoDiagnostics),
      world_(Services{&reachability_, &log_, &ads_, &numbers_, &documents_, progress},
             &diagnostics_),
      mirror_(world_) {
    RegisterScreens(world_);
    world_.LoadScreen(kFirstScreen);
}

WebSession::~WebSession() = default;

void WebSession::Frame(double nowMilliseconds) {
    const std::int64_t now = TicksAt(nowMilliseconds);
    Ticks step{0};
    if (now >= 0) {
        if (started_ && now > lastTick_) step = Ticks{now - lastTick_};
        if (!started_ || now > lastTick_) lastTick_ = now;
        started_ = true;
    }
    world_.RunFrame(step);
}

double WebSession::NextFrameAt() const {
    if (!started_) return 0.0;
    const std::optional<Ticks> due = world_.NextFrameDue();
    if (!due) return -1.0;
    const Ticks wait = std::max(*due - world_.Now(), Ticks{0});
    return (static_cast<double>(lastTick_) + static_cast<double>(wait.count())) /
           kTicksPerMillisecond;
}

bool WebSession::Press(double id) {
    const ObjectId button = IdFrom(id);
    const ScreenObject* object = world_.Find(button);
    if (object == nullptr || object->dying || object->ElementAs<ButtonElement>() == nullptr) {
        return false;
    }
    return world_.Press(button);
}

bool WebSession::PressCell(double id) {
    const ObjectId cell = IdFrom(id);
    const ScreenObject* object = world_.Find(cell);
    const LabelElement* label =
        object == nullptr || object->dying ? nullptr : object->ElementAs<LabelElement>();
    // The model presses a cell by its name, which names this very label.
    if (label == nullptr || !label->action || world_.FindByName(object->name) != cell) {
        return false;
    }
    return world_.PressCell(object->name);
}

void WebSession::SetInputText(double id, const std::string& text) {
    const ObjectId field = IdFrom(id);
    const ScreenObject* object = world_.Find(field);
    if (object == nullptr || object->dying || object->ElementAs<InputElement>() == nullptr) return;
    world_.SetInputText(field, text);
}

bool WebSession::HasWayBack() const {
    return DutyButton(world_, ButtonDuty::Back) != ObjectId::None;
}

bool WebSession::GoBack() {
    const ObjectId back = DutyButton(world_, ButtonDuty::Back);
    return back != ObjectId::None && world_.Press(back);
}

bool WebSession::Escape() {
    const ObjectId open = EscapeCloses(world_);
    return open != ObjectId::None ? world_.Close(open) : GoBack();
}

const InputElement* WebSession::FieldOf(double id) const {
    const ScreenObject* object = world_.Find(IdFrom(id));
    return object == nullptr || object->dying ? nullptr : object->ElementAs<InputElement>();
}

std::string WebSession::CheckTyping(double id, const std::string& before,
                                    const std::string& proposed) const {
    TypedText typed;
    typed.text = proposed;
    if (const InputElement* field = FieldOf(id)) {
        typed = amort::CheckTyping(*field, before, proposed, numbers_.decimalSeparator);
    }
    const nlohmann::ordered_json answer = {
        {"accepted", typed.accepted}, {"text", typed.text}, {"refusal", typed.refusal}};
    // A text can hold any bytes a paste brings; invalid UTF-8 comes back as U+FFFD.
    return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

double WebSession::EnterTarget(double id) const {
    if (FieldOf(id) == nullptr) return 0.0;
    return static_cast<double>(static_cast<std::uint64_t>(amort::EnterTarget(world_, IdFrom(id))));
}

void WebSession::SetDecimalSeparator(char separator) {
    numbers_.decimalSeparator = separator;
}

std::string WebSession::Ads() const {
    const StandInAdService::View view = ads_.Snapshot();
    const nlohmann::ordered_json ads = {{"version", ads_.Version()},
                                        {"banner", view.bannerShown},
                                        {"bannerUnit", view.bannerUnit},
                                        {"interstitial", view.interstitialShown},
                                        {"interstitialUnit", view.interstitialUnit}};
    return ads.dump();
}

std::string WebSession::Dump() {
    return DumpWorld(world_, log_.Journal(), AdBook::Name(ads_.Banner()),
                     AdBook::Name(ads_.Interstitial()));
}

}  // namespace amort::web
