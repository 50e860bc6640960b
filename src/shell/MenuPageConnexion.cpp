#include "shell/MenuPageConnexion.h"

#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/World.h"

namespace amort {

namespace {
constexpr Rgba kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Rgba kGreen{0.0f, 1.0f, 0.0f, 1.0f};
}  // namespace

bool MenuPageConnexion::Reachable() const {
    return IsReachable(services().reachability->Current());
}

void MenuPageConnexion::Start() {
    if (!Reachable()) {
        textErreur.SetColour(kRed);
        textErreur.SetText(messages::kConnexion);
        connected = false;
        panel.Show();
    }
    // Asked again: a state that changed since the first query is shown at once.
    if (Reachable()) {
        panel.Hide();
        connected = true;
    }
}

void MenuPageConnexion::Frame() {
    if (!courotineEnter) return;
    courotineEnter = false;
    UpdateTime();
}

void MenuPageConnexion::UpdateTime() {
    PollAfter(2.0, [this] {
        courotineEnter = true;
        if (Reachable() && !connected) {
            textErreur.SetColour(kGreen);
            textErreur.SetText(kConnexionReussite);
            TextTime();
            panel.Hide();
            connected = true;
        }
        // A fresh query: a loss since the first one is shown in this same step.
        if (!Reachable() && connected) {
            textErreur.SetColour(kRed);
            textErreur.SetText(messages::kConnexion);
            panel.Show();
            connected = false;
        }
    });
}

void MenuPageConnexion::TextTime() {
    // Never cancelled: it empties whatever the label shows by then, the offline message included;
    // the panel goes on showing the state.
    After(4.0, [this] { textErreur.SetText(std::string()); });
}

}  // namespace amort
