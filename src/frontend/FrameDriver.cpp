#include "frontend/FrameDriver.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "frontend/MainWindow.h"

namespace amort::frontend {

namespace {
// Ticks are 1/60 000 000 s: 6 in 100 ns.
constexpr qint64 kTicksPer100Ns = 6;
// A delay longer than this is planned again when it ends.
constexpr Ticks kLongestPlan{3600LL * 60'000'000};
}  // namespace

FrameDriver::FrameDriver(World& world, MainWindow& window, Clock clock)
    : world_(world), window_(window), clock_(std::move(clock)) {
    if (!clock_) {
        elapsed_.start();
        clock_ = [this] { return elapsed_.nsecsElapsed(); };
    }
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { RunDue(); });
    if (std::array<int, 2> ends{}; pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead_ = ends[0];
        wakeWrite_ = ends[1];
        wakeNotifier_ = new QSocketNotifier(wakeRead_, QSocketNotifier::Read, this);
        QObject::connect(wakeNotifier_, &QSocketNotifier::activated, this, [this] { Woken(); });
    }
    world_.SetInputObserver(this);
}

FrameDriver::~FrameDriver() {
    world_.SetInputObserver(nullptr);
    delete wakeNotifier_;
    if (wakeRead_ >= 0) close(wakeRead_);
    if (wakeWrite_ >= 0) close(wakeWrite_);
}

void FrameDriver::Start() {
    running_ = true;
    lastNanoseconds_ = clock_();
    world_.RunFrame(Ticks{0});
    window_.Sync();
    Plan();
}

void FrameDriver::Stop() {
    running_ = false;
    timer_.stop();
    nextAt_.reset();
}

Ticks FrameDriver::TicksBetween(qint64 fromNanoseconds, qint64 toNanoseconds) {
    // Whole ticks since the start at each end, so the part of a tick left over is counted by
    // the next frame.
    return Ticks{toNanoseconds / 100 * kTicksPer100Ns - fromNanoseconds / 100 * kTicksPer100Ns};
}

void FrameDriver::Wake() {
    if (wakeWrite_ < 0) return;
    const char byte = 1;
    // A full pipe already holds a wake that has not been seen: nothing is lost.
    [[maybe_unused]] const ssize_t written = write(wakeWrite_, &byte, 1);
}

void FrameDriver::Woken() {
    std::array<char, 64> drained{};
    while (read(wakeRead_, drained.data(), drained.size()) > 0) {
    }
    if (!running_) return;
    wakeAsked_ = true;
    Plan();
}

void FrameDriver::CatchUp() {
    const qint64 now = clock_();
    const Ticks end = world_.Now() + TicksBetween(lastNanoseconds_, now);
    lastNanoseconds_ = now;
    if (end > world_.Now()) world_.RunFramesTo(end, kFrame);
}

void FrameDriver::RunDue() {
    if (!running_) return;
    wakeAsked_ = false;
    const std::uint64_t frames = world_.FramesRun();
    CatchUp();
    // A wake within the same 100 ns still gets its frame: a press may have asked for a load.
    if (world_.FramesRun() == frames) world_.RunFrame(Ticks{0});
    // A screen that asks for another on its first frame (the form submitting the figures a table
    // screen gave back to it) is not drawn: the frame that loads the next one comes at once.
    if (world_.LoadPending()) {
        wakeAsked_ = true;
        Plan();
        return;
    }
    window_.Sync();
    if (reachabilityChanged_ && world_.PollsRun() > pollsAtChange_) reachabilityChanged_ = false;
    Plan();
}

void FrameDriver::ReachabilityChanging() {
    if (!running_) return;
    // The polls deferred so far run on the state they would have read.
    RunDue();
    reachabilityChanged_ = true;
    pollsAtChange_ = world_.PollsRun();
    Plan();
}

void FrameDriver::BeforeInput() {
    if (!running_) return;
    // Between regular frames an input finds the model at most a frame behind. Here it may be
    // further behind by deferred polls only, which change nothing the input could see: they run
    // now, so an input that reads the clock reads the time it came. When anything else has come
    // due, its frame is about to run and the input comes first, as between regular frames.
    const Ticks now = world_.Now() + TicksBetween(lastNanoseconds_, clock_());
    const std::optional<Ticks> due = world_.NextFrameDue(World::Polls::Deferred);
    if (due && *due <= now) return;
    CatchUp();
}

void FrameDriver::AfterInput() {
    if (!running_) return;
    // Queued: the input's own slot (a button of the screen) returns before any rebuild.
    wakeAsked_ = true;
    Plan();
}

void FrameDriver::Plan() {
    if (!running_) return;
    const qint64 now = clock_();
    if (wakeAsked_) {
        nextAt_ = now;
        timer_.start(0);
        return;
    }
    const std::optional<Ticks> due =
        world_.NextFrameDue(reachabilityChanged_ ? World::Polls::Due : World::Polls::Deferred);
    if (!due) {
        nextAt_.reset();
        timer_.stop();
        return;
    }
    const Ticks wait = std::clamp(*due - world_.Now(), Ticks{0}, kLongestPlan);
    // Rounded up to whole 100 ns, so the frame finds the step due.
    const qint64 waitNanoseconds = (wait.count() + kTicksPer100Ns - 1) / kTicksPer100Ns * 100;
    nextAt_ = lastNanoseconds_ + std::max(waitNanoseconds, kMinFrameNanoseconds);
    const qint64 remaining = *nextAt_ - now;
    timer_.start(remaining <= 0 ? 0 : static_cast<int>((remaining + 999'999) / 1'000'000));
}

}  // namespace amort::frontend
