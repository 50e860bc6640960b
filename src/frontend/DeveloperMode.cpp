#include "frontend/DeveloperMode.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QSaveFile>
#include <QWidget>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "frontend/AppSession.h"
#include "frontend/FrameDriver.h"
#include "frontend/MainWindow.h"

namespace amort::frontend {

DeveloperOptions DeveloperOptions::Parse(const QStringList& arguments) {
    DeveloperOptions options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString* target = nullptr;
        if (arguments[i] == QLatin1String("--script")) target = &options.script;
        if (arguments[i] == QLatin1String("--screenshot")) target = &options.screenshot;
        if (arguments[i] == QLatin1String("--state")) target = &options.state;
        if (target == nullptr) continue;  // Qt's own options are Qt's
        if (i + 1 >= arguments.size()) {
            options.error = arguments[i] + QStringLiteral(" needs a file name");
            break;
        }
        *target = arguments[++i];
    }
    return options;
}

DeveloperMode::DeveloperMode(AppSession& app, DeveloperOptions options)
    : app_(app), options_(std::move(options)) {}

std::optional<int> DeveloperMode::RunBeforeLoop() {
    if (!options_.error.isEmpty()) {
        std::cerr << options_.error.toStdString() << '\n';
        return 2;
    }
    if (!options_.script.isEmpty()) {
        std::ifstream script(options_.script.toStdString());
        if (!script) {
            std::cerr << "cannot read the script " << options_.script.toStdString() << '\n';
            return 2;
        }
        app_.window().show();
        ScriptCommands commands(app_.world(), *this);
        if (const int status = commands.Run(script, std::cout, std::cerr); status != 0) {
            return status;
        }
    }
    if (!options_.screenshot.isEmpty()) {
        // With no script the window shows its first screen.
        if (app_.world().ActiveIndex() < 0) app_.world().RunFrame();
        return Screenshot(options_.screenshot) ? 0 : 1;
    }
    return std::nullopt;
}

void DeveloperMode::Settle() {
    app_.window().show();
    app_.window().Sync();
    // Twice: a rebuilt screen's layouts settle in the events its first layout pass posts.
    for (int i = 0; i < 2; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

bool DeveloperMode::Screenshot(const QString& path) {
    Settle();
    const QPixmap picture = app_.window().grab();
    if (!picture.save(path, "PNG")) {
        std::cerr << "cannot write the screenshot " << path.toStdString() << '\n';
        return false;
    }
    return true;
}

void DeveloperMode::SetDecimalSeparator(char separator) {
    app_.numbers().decimalSeparator = separator;
}

void DeveloperMode::SetReachability(Reachability state) {
    app_.reachability().Override(state);
}

void DeveloperMode::AdLoaded() {
    StandInAdService& ads = app_.ads();
    if (ads.Interstitial() != StandInAdService::InterstitialState::Loading) return;
    const std::uint64_t before = ads.LoadedEvents();
    ads.FinishLoadingNow();
    // The script goes on once the worker's event has set the manager's flag.
    ads.WaitForLoadedEvents(before + 1, std::chrono::seconds(5));
}

void DeveloperMode::AdClosed() {
    app_.ads().CloseInterstitial();
}

std::string DeveloperMode::Dump() {
    StandInAdService& ads = app_.ads();
    return DumpWorld(app_.world(), app_.log().Lines(), StandInAdService::Name(ads.Banner()),
                     StandInAdService::Name(ads.Interstitial()));
}

bool DeveloperMode::Extra(const std::string& command, const std::string& rest) {
    if (command != "screenshot") return false;
    if (rest.empty()) throw BadLine("screenshot takes a file name");
    if (!Screenshot(QString::fromStdString(rest))) throw BadLine("cannot write " + rest);
    return true;
}

std::string DeveloperMode::State() {
    nlohmann::ordered_json state = nlohmann::ordered_json::parse(Dump());
    nlohmann::ordered_json geometry = nlohmann::ordered_json::object();
    MainWindow& window = app_.window();
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || !widget->isVisible()) continue;
        const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
        geometry[widget->objectName().toStdString()] = {origin.x(), origin.y(), widget->width(),
                                                        widget->height()};
    }
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    state["window"] = {origin.x(), origin.y(), window.width(), window.height()};
    state["geometry"] = std::move(geometry);
    return state.dump();
}

void DeveloperMode::KeepStateFile() {
    if (options_.state.isEmpty()) return;
    stateTimer_.setInterval(100);  // ten times a second is plenty for a test to poll
    QObject::connect(&stateTimer_, &QTimer::timeout, [this] { WriteState(); });
    stateTimer_.start();
}

void DeveloperMode::WriteState() {
    std::string state = State();
    if (state == lastState_) return;
    // Written whole and renamed into place, so a reader never sees half a file.
    QSaveFile file(options_.state);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(state.data(), static_cast<qint64>(state.size()));
    if (file.commit()) lastState_ = std::move(state);
}

}  // namespace amort::frontend
