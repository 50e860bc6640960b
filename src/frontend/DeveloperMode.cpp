#include "frontend/DeveloperMode.h"

#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <utility>

#include "frontend/AppSession.h"
#include "frontend/FrameDriver.h"
#include "frontend/MainWindow.h"
#include "frontend/ScreenRenderer.h"
#include "runner/OutputFile.h"
#include "runner/ScriptInput.h"
#include "runner/WorldDump.h"

namespace amort::frontend {

namespace {

// The developer mode writes to the standard streams through stdio, not <iostream>: including it
// makes the program build std::cout and its kin, and with them every locale facet, at every
// start (some 300 KiB of the standard library's code made resident for a menu that prints
// nothing).
class StdioOutput : public std::streambuf {
public:
    explicit StdioOutput(std::FILE* file) : file_(file) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        return std::fputc(c, file_) == EOF ? traits_type::eof() : c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        return static_cast<std::streamsize>(
            std::fwrite(text, 1, static_cast<std::size_t>(count), file_));
    }
    int sync() override { return std::fflush(file_) == 0 ? 0 : -1; }

private:
    std::FILE* file_;
};

void SayError(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

DeveloperOptions DeveloperOptions::Parse(const std::vector<std::string>& arguments) {
    DeveloperOptions options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string* target = nullptr;
        if (arguments[i] == "--script") target = &options.script;
        if (arguments[i] == "--screenshot") target = &options.screenshot;
        if (arguments[i] == "--state") target = &options.state;
        if (target == nullptr) continue;  // Qt's own options are Qt's
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
            options.error = arguments[i] + " needs a file name";
            break;
        }
        *target = arguments[++i];
    }
    return options;
}

DeveloperOptions DeveloperOptions::Parse(const QStringList& arguments) {
    std::vector<std::string> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(QFile::encodeName(argument).toStdString());
    return Parse(bytes);
}

DeveloperMode::DeveloperMode(AppSession& app, DeveloperOptions options)
    : app_(app), options_(std::move(options)) {}

std::optional<int> DeveloperMode::RunBeforeLoop() {
    if (!options_.error.empty()) {
        SayError(options_.error);
        return 2;
    }
    // Known before anything runs or shows: a path no file can be written to.
    for (const auto& [flag, path] :
         {std::pair{"--state", &options_.state}, std::pair{"--screenshot", &options_.screenshot}}) {
        if (path->empty()) continue;
        if (const std::string refusal = OutputRefusal(*path); !refusal.empty()) {
            SayError(std::string(flag) + ' ' + *path + ": " + refusal);
            return 2;
        }
    }
    if (!options_.script.empty()) {
        if (const int status = RunScript(); status != 0) return status;
    }
    if (!options_.screenshot.empty()) {
        // With no script the window shows its first screen.
        if (app_.world().ActiveIndex() < 0) app_.world().RunFrame();
        std::string error;
        if (!Screenshot(options_.screenshot, error)) {
            SayError("cannot write the screenshot " + options_.screenshot + ": " + error);
            return 2;
        }
        return 0;
    }
    return std::nullopt;
}

int DeveloperMode::RunScript() {
    const std::string& name = options_.script;
    std::unique_ptr<DescriptorInput> input;
    if (name == "-") {
        input = std::make_unique<DescriptorInput>(STDIN_FILENO, /*owned=*/false);
    } else {
        std::string error;
        input = OpenRegularFile(name, error);
        if (input == nullptr) {
            SayError("cannot read the script " + name + ": " + error);
            return 2;
        }
    }
    std::istream script(input.get());
    app_.window().show();
    ScriptCommands commands(app_.world(), *this);
    StdioOutput outBuffer(stdout), errorBuffer(stderr);
    std::ostream out(&outBuffer), errors(&errorBuffer);
    return commands.Run(script, out, errors);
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

bool DeveloperMode::Screenshot(const std::string& path, std::string& error) {
    Settle();
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !app_.window().grab().save(&buffer, "PNG")) {
        error = "the picture could not be made";
        return false;
    }
    return ReplaceFile(
        path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())), error);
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
    ThreadAdDelivery& loads = app_.adLoads();
    const std::uint64_t before = loads.LoadedEvents();
    loads.FinishLoadingNow();
    // The script goes on once the worker's event has set the manager's flag.
    loads.WaitForLoadedEvents(before + 1, std::chrono::seconds(5));
}

void DeveloperMode::AdClosed() {
    app_.ads().CloseInterstitial();
}

std::string DeveloperMode::Dump() {
    StandInAdService& ads = app_.ads();
    return dump_.Of(app_.world(), app_.log().Journal(), StandInAdService::Name(ads.Banner()),
                    StandInAdService::Name(ads.Interstitial()));
}

bool DeveloperMode::Extra(const std::string& command, const std::string& rest) {
    if (command == "reveal") {
        if (!Reveal(QString::fromStdString(rest))) throw BadLine("no widget named '" + rest + "'");
        return true;
    }
    if (command != "screenshot") return false;
    if (rest.empty()) throw BadLine("screenshot takes a file name");
    if (std::string error; !Screenshot(rest, error)) {
        throw BadLine("cannot write " + rest + ": " + error);
    }
    return true;
}

bool DeveloperMode::Reveal(const QString& name) {
    Settle();
    QWidget* widget = app_.window().findChild<QWidget*>(name);
    if (widget == nullptr) return false;
    // The screen's page scrolls up and down: its top goes to the widget.
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        auto* scroll = qobject_cast<QScrollArea*>(up);
        if (scroll == nullptr || scroll->widget() == nullptr ||
            scroll->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            continue;
        }
        scroll->verticalScrollBar()->setValue(widget->mapTo(scroll->widget(), QPoint(0, 0)).y());
        break;
    }
    return true;
}

void DeveloperMode::AfterLine() {
    // A screenshot's rebuild and layout leave objects to deferred deletion (animations that have
    // stopped): without this they would pile up until the loop starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string DeveloperMode::State() {
    // Keys by name, not in the order they come: an ordered object looks every key up member by
    // member, and the plan screen's state holds thousands (ten writes a second).
    nlohmann::json state = nlohmann::json::parse(Dump());
    nlohmann::json geometry = nlohmann::json::object();
    MainWindow& window = app_.window();
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() || !widget->isVisible()) continue;
        const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
        geometry[widget->objectName().toStdString()] = {origin.x(), origin.y(), widget->width(),
                                                        widget->height()};
    }
    // A table's cells are drawn by its view, not by widgets of their own.
    for (const auto& [name, box] : window.Screen().ItemGeometry()) {
        geometry[name] = {box.x(), box.y(), box.width(), box.height()};
    }
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    state["window"] = {origin.x(), origin.y(), window.width(), window.height()};
    state["geometry"] = std::move(geometry);
    return state.dump();
}

void DeveloperMode::KeepStateFile(std::function<void(int)> end) {
    if (options_.state.empty()) return;
    stateTimer_.setInterval(100);  // ten times a second is plenty for a test to poll
    QObject::connect(&stateTimer_, &QTimer::timeout, [this, end = std::move(end)] {
        if (const auto status = WriteState()) {
            stateTimer_.stop();
            end(*status);
        }
    });
    stateTimer_.start();
}

std::optional<int> DeveloperMode::WriteState() {
    if (stateFailed_) return std::nullopt;
    std::string state = State();
    if (state == lastState_) return std::nullopt;
    if (std::string error; !ReplaceFile(options_.state, state, error)) {
        stateFailed_ = true;
        SayError("cannot write the state file " + options_.state + ": " + error);
        return 2;
    }
    lastState_ = std::move(state);
    return std::nullopt;
}

}  // namespace amort::frontend
