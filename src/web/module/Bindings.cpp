// The view API the page calls (web/app.js): one App, the running app with the browser's services.
#include <emscripten/bind.h>

#include <string>

#include "web/WebSession.h"
#include "web/module/BrowserProgressStore.h"
#include "web/module/BrowserTimer.h"

namespace amort::web {

namespace {

class App {
public:
    App(const std::string& separator, bool online)
        : session_(timer_, separator == "," ? ',' : '.', online, &progress_) {}

    void Frame(double now) { session_.Frame(now); }
    bool LoadPending() const { return session_.LoadPending(); }
    double NextFrameAt() const { return session_.NextFrameAt(); }
    bool Press(double id) { return session_.Press(id); }
    bool PressCell(double id) { return session_.PressCell(id); }
    void SetInputText(double id, const std::string& text) { session_.SetInputText(id, text); }
    bool GoBack() { return session_.GoBack(); }
    bool Escape() { return session_.Escape(); }
    std::string CheckTyping(double id, const std::string& before, const std::string& proposed) {
        return session_.CheckTyping(id, before, proposed);
    }
    double EnterTarget(double id) const { return session_.EnterTarget(id); }
    void SetOnline(bool online) { session_.SetOnline(online); }
    bool ScreenChanged() const { return session_.ScreenChanged(); }
    std::string Screen() { return session_.Screen(); }
    std::string Changes() { return session_.Changes(); }
    std::string Ahead() { return session_.Ahead(); }
    std::string ScreenName() const { return session_.ScreenName(); }
    bool HasWayBack() const { return session_.HasWayBack(); }
    double AdsVersion() const { return static_cast<double>(session_.AdsVersion()); }
    std::string Ads() const { return session_.Ads(); }
    bool CloseInterstitial() { return session_.CloseInterstitial(); }
    bool DocumentsPending() const { return session_.DocumentsPending(); }
    std::string TakeDocuments() { return session_.TakeDocuments(); }
    double InternalErrors() const { return static_cast<double>(session_.InternalErrors()); }
    std::string Dump() { return session_.Dump(); }

private:
    BrowserTimer timer_;  // first: the session's ad service cancels its timers through it
    BrowserProgressStore progress_;
    WebSession session_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(amortissements) {
    emscripten::class_<App>("App")
        .constructor<const std::string&, bool>()
        .function("frame", &App::Frame)
        .function("loadPending", &App::LoadPending)
        .function("nextFrameAt", &App::NextFrameAt)
        .function("press", &App::Press)
        .function("pressCell", &App::PressCell)
        .function("setInputText", &App::SetInputText)
        .function("goBack", &App::GoBack)
        .function("escape", &App::Escape)
        .function("checkTyping", &App::CheckTyping)
        .function("enterTarget", &App::EnterTarget)
        .function("setOnline", &App::SetOnline)
        .function("screenChanged", &App::ScreenChanged)
        .function("screen", &App::Screen)
        .function("changes", &App::Changes)
        .function("ahead", &App::Ahead)
        .function("screenName", &App::ScreenName)
        .function("hasWayBack", &App::HasWayBack)
        .function("adsVersion", &App::AdsVersion)
        .function("ads", &App::Ads)
        .function("closeInterstitial", &App::CloseInterstitial)
        .function("documentsPending", &App::DocumentsPending)
        .function("takeDocuments", &App::TakeDocuments)
        .function("internalErrors", &App::InternalErrors)
        .function("dump", &App::Dump);
}

}  // namespace amort::web
