#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Diagnostics.h"
#include "platform/NumberText.h"
#include "platform/ProgressStore.h"
#include "platform/StandInAdService.h"
#include "platform/World.h"
#include "web/BrowserServices.h"
#include "web/ScreenMirror.h"
#include "web/Timer.h"
#include "web/TimerAdDelivery.h"
#include "web/WebDocuments.h"

namespace amort::web {

// The running app as the page drives it (the view API): the browser's services, the screen
// runtime with every screen of the catalogue from the splash on, and the mirror of the active
// screen the page draws. Everything runs on the browser's main thread: frames from
// requestAnimationFrame, input from DOM events, adverts from timers, all between frames.
//
// Members are declared in the order they depend on each other, so they end in the reverse: the
// World (and the ad manager in it) before the ad service.
class WebSession {
public:
    static constexpr const char* kFirstScreen = "Splash";
    static constexpr double kAdLoadMilliseconds = 1000.0;

    // `progress`: where the exercises' progress is kept (none: nothing is kept).
    WebSession(Timer& timer, char decimalSeparator, bool online, ProgressStore* progress = nullptr);
    ~WebSession();
    WebSession(const WebSession&) = delete;
    WebSession& operator=(const WebSession&) = delete;

    // Runs one frame at `nowMilliseconds` on the page's clock (performance.now()): the runtime's
    // clock moves by the time since the previous frame (nothing before the first one).
    void Frame(double nowMilliseconds);
    // True when an action asked for another screen: the page runs a frame at once.
    bool LoadPending() const { return world_.LoadPending(); }
    // When the next frame can change anything, on the page's clock (ms, as Frame takes it): at
    // the last frame's time when the next one can, else at the earliest timed step's (the menu's
    // polls included); -1 while no frame can until an input or an event from outside (an advert,
    // the reachability). 0 before the first frame. A frame before that time changes nothing.
    double NextFrameAt() const;

    // Input, between frames; an id that names no live object of that kind is ignored (false).
    bool Press(double id);
    // A press on a table cell (a label the model makes pressable: World::PressCell); false for
    // any other object.
    bool PressCell(double id);
    void SetInputText(double id, const std::string& text);
    // The way back of the active screen ("< Menu"), as the browser's back button, Escape and
    // Alt+Left take it; false when the screen has none.
    bool GoBack();
    // Escape: closes what opened over the page (a list of accounts: ScreenKeys' EscapeCloses),
    // else takes the way back; false when it does neither.
    bool Escape();

    // What the field takes of an edit from `before` to `proposed` (platform/InputRules.h), as
    // JSON {"accepted", "text", "refusal"}: the page lets the student's typing through this rule,
    // the one the desktop's fields apply. An id that names no live field takes any text.
    std::string CheckTyping(double id, const std::string& before,
                            const std::string& proposed) const;
    // Where Enter in the field leads (platform/ScreenKeys.h): the id of the next field or of the
    // screen's main button, 0 for nowhere.
    double EnterTarget(double id) const;

    void SetOnline(bool online) { reachability_.SetOnline(online); }
    void SetDecimalSeparator(char separator);

    // What the page draws (see ScreenMirror): the screen once per load, then what changed.
    bool ScreenChanged() const { return mirror_.Stale(); }
    std::string Screen() { return mirror_.Screen(); }
    std::string Changes() { return mirror_.Changes(); }
    // The next hidden part of the screen, for the page to build while it is idle ("": none).
    std::string Ahead() { return mirror_.Ahead(); }
    const std::string& ScreenName() const { return world_.ActiveName(); }
    bool HasWayBack() const;

    // The adverts to show, as JSON {"version", "banner", "bannerUnit", "interstitial",
    // "interstitialUnit"}; the page redraws them when the version moves.
    std::uint64_t AdsVersion() const { return ads_.Version(); }
    std::string Ads() const;
    bool CloseInterstitial() { return ads_.CloseInterstitial(); }

    // What the actions asked to save or print since the last call (WebDocuments::Take); the page
    // takes them after each press.
    bool DocumentsPending() const { return documents_.Pending(); }
    std::string TakeDocuments() { return documents_.Take(); }

    // Faults of the program reported by the runtime so far (the page tells the user).
    std::size_t InternalErrors() const { return diagnostics_.InternalErrorCount(); }
    // The runner's dump of the model, for tests and developers.
    std::string Dump();

    World& world() { return world_; }
    StandInAdService& ads() { return ads_; }

private:
    // The live field `id` names, or null.
    const InputElement* FieldOf(double id) const;

    BrowserReachability reachability_;
    ConsoleLog log_;
    NumberFormat numbers_;
    TimerAdDelivery adLoads_;  // before the stand-in, which stops it as it goes
    StandInAdService ads_;
    WebDocuments documents_;
    Diagnostics diagnostics_;
    World world_;
    ScreenMirror mirror_;
    bool started_ = false;
    std::int64_t lastTick_ = 0;
};

}  // namespace amort::web
