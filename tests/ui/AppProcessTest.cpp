// The real `amortissements` binary as a process: clicked and typed into at real screen
// coordinates under a virtual X display (Xvfb and xdotool), and started in a network namespace
// of its own to see the menu follow the device's connection. The app reports what it shows
// through its developer state file (--state). Each test skips when what it needs is missing
// (Xvfb, xdotool, root for namespaces); they poll the state file with a timeout.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* kOffline = "Erreur de connection. Impossible de se connecter au serveur.";

bool Runs(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process, killed and reaped when it goes.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
        pid_ = fork();
        if (pid_ == 0) {
            for (const auto& setting : environment) putenv(const_cast<char*>(setting.c_str()));
            std::vector<char*> args;
            for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
            args.push_back(nullptr);
            execvp(args[0], args.data());
            _exit(127);
        }
    }
    ~Child() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    pid_t Pid() const { return pid_; }
    bool Alive() { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_ = -1;
};

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "amort-ui-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path_); }
    fs::path operator/(const char* name) const { return fs::path(path_) / name; }

private:
    std::string path_;
};

// The state the app last wrote, once `ready` holds for it, within `timeout`.
std::optional<Json> PollState(const fs::path& file, const std::function<bool(const Json&)>& ready,
                              std::chrono::milliseconds timeout, Child& app) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::optional<Json> last;
    while (std::chrono::steady_clock::now() < end && app.Alive()) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        Json state = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
        if (!state.is_discarded()) {
            last = state;
            if (ready(state)) return state;
        }
        std::this_thread::sleep_for(50ms);
    }
    if (last) ADD_FAILURE() << "last state: " << last->dump().substr(0, 2000);
    return std::nullopt;
}

std::string Screen(const Json& state) {
    return state.value("screen", "");
}

// A virtual display of its own; its number comes back from Xvfb itself.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const TempDir& dir) {
        const fs::path numberFile = dir / "display";
        const std::string command =
            "exec Xvfb -displayfd 3 -screen 0 480x920x24 -nolisten tcp 3>" + numberFile.string();
        server_.emplace(std::vector<std::string>{"sh", "-c", command}, std::vector<std::string>{});
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end && server_->Alive()) {
            std::ifstream in(numberFile);
            std::string number;
            if (std::getline(in, number) && !number.empty()) {
                name_ = ":" + number;
                return;
            }
            std::this_thread::sleep_for(20ms);
        }
    }
    const std::string& Name() const { return name_; }

private:
    std::optional<Child> server_;
    std::string name_;
};

TEST(AppProcess, ClicksAndTypingAtRealCoordinatesReachTheScreens) {
    if (!Runs("command -v Xvfb") || !Runs("command -v xdotool")) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    TempDir dir;
    VirtualDisplay display(dir);
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    const fs::path script = dir / "start.script";
    std::ofstream(script) << "open Exercice1\n";
    const fs::path stateFile = dir / "state.json";
    Child app({AMORT_APP, "--script", script.string(), "--state", stateFile.string()},
              {"DISPLAY=" + display.Name(), "QT_QPA_PLATFORM=xcb"});

    auto shown = [](const char* name) {
        return [name](const Json& state) { return state["geometry"].contains(name); };
    };
    const auto ready = PollState(stateFile, shown("dam"), 20s, app);
    ASSERT_TRUE(ready);
    auto centre = [](const Json& state, const char* name) {
        const Json& box = state["geometry"][name];
        return std::to_string(box[0].get<int>() + box[2].get<int>() / 2) + " " +
               std::to_string(box[1].get<int>() + box[3].get<int>() / 2);
    };
    const std::string xdotool = "DISPLAY=" + display.Name() + " xdotool ";

    // The integer field takes only digits, as typed on the keyboard.
    ASSERT_TRUE(Runs(xdotool + "mousemove --sync " + centre(*ready, "dam") + " click 1"));
    ASSERT_TRUE(Runs(xdotool + "type --delay 30 '1a2'"));
    const auto typed = PollState(
        stateFile, [](const Json& s) { return s["fields"]["dam"] == "12"; }, 10s, app);
    EXPECT_TRUE(typed);

    ASSERT_TRUE(
        Runs(xdotool + "mousemove --sync " + centre(*ready, "PageLoad.MenuPage") + " click 1"));
    const auto menu = PollState(
        stateFile, [](const Json& s) { return Screen(s) == "MenuPage"; }, 10s, app);
    EXPECT_TRUE(menu);
}

// The menu, started in a network namespace with no default route, shows the offline panel and
// message; a default route added in that namespace while it runs brings "Connexion Reussite."
// within the menu's two-second poll, and taking it away brings the offline message back.
TEST(AppProcess, TheMenuFollowsTheDefaultRouteOfItsNetworkNamespace) {
    if (geteuid() != 0) GTEST_SKIP() << "network namespaces need root";
    if (!Runs("unshare -n true") || !Runs("command -v nsenter") || !Runs("command -v ip")) {
        GTEST_SKIP() << "needs unshare, nsenter and ip with namespace rights";
    }
    TempDir dir;
    const fs::path stateFile = dir / "state.json";
    Child app({"unshare", "-n", "--", AMORT_APP, "--state", stateFile.string()},
              {"QT_QPA_PLATFORM=offscreen"});

    const auto offline = PollState(
        stateFile,
        [](const Json& s) {
            return Screen(s) == "MenuPage" && s["labels"]["textErreur"] == kOffline;
        },
        20s, app);
    ASSERT_TRUE(offline) << "the menu did not show the offline message";
    EXPECT_EQ((*offline)["shown"]["panel"], true);

    const std::string inside = "nsenter -t " + std::to_string(app.Pid()) + " -n ";
    for (const char* step :
         {"ip link add v0 type veth peer name v1", "ip addr add 10.9.0.1/24 dev v0",
          "ip link set v0 up", "ip link set v1 up", "ip route add default via 10.9.0.2"}) {
        ASSERT_TRUE(Runs(inside + step)) << step;
    }
    // The confirmation stays four seconds, so a loaded machine's late poll still sees it.
    const auto online = PollState(
        stateFile, [](const Json& s) { return s["labels"]["textErreur"] == "Connexion Reussite."; },
        10s, app);
    ASSERT_TRUE(online) << "no confirmation after the default route came";
    EXPECT_EQ((*online)["shown"]["panel"], false);

    ASSERT_TRUE(Runs(inside + "ip route del default"));
    const auto lost = PollState(
        stateFile, [](const Json& s) { return s["labels"]["textErreur"] == kOffline; }, 10s, app);
    ASSERT_TRUE(lost) << "the lost route was not seen";
    EXPECT_EQ((*lost)["shown"]["panel"], true);
}

// The real app, run twice with a configuration folder of the test's own: the status the first
// run leaves is in the list at the next start, and a progress file the app cannot make sense of is
// taken as no progress without stopping it.
std::string RunAppScript(const TempDir& dir, const std::string& script) {
    const fs::path file = dir / "run.script";
    std::ofstream(file) << script;
    const std::string command = "XDG_CONFIG_HOME=" + (dir / "config").string() +
                                " QT_QPA_PLATFORM=offscreen " + AMORT_APP + " --script " +
                                file.string() + " --screenshot " + (dir / "shot.png").string() +
                                " 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    return out;
}

Json ListStatuses(const TempDir& dir) {
    const std::string out = RunAppScript(dir, "open ExercicesForAll\ndump\n");
    const Json dump = Json::parse(out, nullptr, /*allow_exceptions=*/false);
    if (dump.is_discarded()) {
        ADD_FAILURE() << "no dump: " << out;
        return Json::array();
    }
    Json statuses = Json::array();
    for (int i = 1; i <= 4; ++i) {
        statuses.push_back(dump["labels"]["exercice" + std::to_string(i) + ".statut"]);
    }
    return statuses;
}

TEST(AppProcess, ProgressIsKeptAcrossRestartsAndADamagedFileIsNoProgress) {
    TempDir dir;
    const Json none = {"à faire", "à faire", "à faire", "à faire"};
    EXPECT_EQ(ListStatuses(dir), none);

    RunAppScript(dir,
                 "open Exercice1\ntype dam 4\ntype daa 15\ntype mtAquis 120\n"
                 "type dureeAnnee 5\ntype dvm 9\ntype dva 18\ntype mtVente 50\n"
                 "type reponseResultat 14\npress ExercisePractice.CheckAnswer\n"
                 "open Exercice3\ntype mAquis 4\ntype aAquis 15\ntype dureeAnnee 5\n"
                 "type mVNA 12\ntype aVNA 17\ntype mtVNA 54\ntype mVendus 9\n"
                 "type aVendus 18\ntype mtVendus 50\npress Keyboard4.Verification\n");
    const fs::path settings = dir / "config" / "Amortissements" / "Amortissements.ini";
    ASSERT_TRUE(fs::exists(settings)) << "the progress is kept in the user's configuration";
    EXPECT_EQ(ListStatuses(dir), Json({"réussi", "à faire", "corrigé", "à faire"}));

    std::ofstream(settings, std::ios::trunc) << "\xff\xfe[progression\nexercices=reussi ok\n\0\0";
    EXPECT_EQ(ListStatuses(dir), none);
}

}  // namespace
