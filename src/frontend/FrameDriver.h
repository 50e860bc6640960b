#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Clock.h"
#include "platform/World.h"

namespace amort::frontend {

class MainWindow;

// Drives the runtime from the Qt event loop, with frames only when something can change: a
// frame runs when the model says one is due (a load, a behaviour that wants frames such as the
// splash fade, the earliest timed step), at most one per 16 ms, and at once after an input or
// an ad event; in between the process sleeps. Each frame moves the runtime clock by the time
// measured since the last one, running the frames that fell due meanwhile at their own times on
// the 1/60 s grid (World::RunFramesTo), then brings the window in step.
//
// The menu's reachability polls change nothing while the reachability stands still, so they do
// not wake the process: they run late, at their own clock times, when it next wakes for another
// reason. A change of the reachability (ReachabilityChanging, before the new state is seen)
// catches them up first; from then on the polls fall due on time until one has read the change.
class FrameDriver : public QObject, private InputObserver {
public:
    // The monotonic time in nanoseconds; a test drives it by hand.
    using Clock = std::function<qint64()>;

    FrameDriver(World& world, MainWindow& window, Clock clock = {});
    ~FrameDriver() override;

    // Runs the first frame at once, so the first screen is there before the window is first
    // shown, then the frames as they fall due.
    void Start();
    void Stop();
    // From any thread (the ad service's): what the window shows may have changed; a frame runs
    // soon on the main thread. Async-signal-safe: one byte into a pipe the main thread watches,
    // so nothing allocated on the calling thread crosses to the main one.
    void Wake();
    // On the main thread, just before the reachability the model reads changes.
    void ReachabilityChanging();

    // What the timer runs: the frames due by now, then the window's sync.
    void RunDue();
    // When RunDue is to run next, on the clock; none while nothing is due.
    std::optional<qint64> NextFrameAt() const { return nextAt_; }

    // Measured nanoseconds as runtime ticks; the remainder is kept for the next frame, so the
    // clock never drifts from the measured time.
    static Ticks TicksBetween(qint64 fromNanoseconds, qint64 toNanoseconds);

    static constexpr qint64 kMinFrameNanoseconds = 16'000'000;

private:
    void BeforeInput() override;
    void AfterInput() override;
    // Brings the model to the time measured now.
    void CatchUp();
    void Plan();
    void Woken();

    World& world_;
    MainWindow& window_;
    Clock clock_;
    QElapsedTimer elapsed_;
    QTimer timer_;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    QSocketNotifier* wakeNotifier_ = nullptr;
    bool running_ = false;
    bool wakeAsked_ = false;
    qint64 lastNanoseconds_ = 0;
    std::optional<qint64> nextAt_;
    bool reachabilityChanged_ = false;  // and no poll has read it yet
    std::uint64_t pollsAtChange_ = 0;
};

}  // namespace amort::frontend
