#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "platform/Clock.h"

namespace amort {
class World;
}

namespace amort::frontend {

class MainWindow;

// Drives the runtime from the Qt event loop: about 60 frames a second, the runtime clock moved by
// the time measured since the last frame, then the window brought in step.
class FrameDriver : public QObject {
public:
    FrameDriver(World& world, MainWindow& window);

    void Start();
    void Stop();
    // Runs after every frame's sync (the developer state file).
    void SetAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }

    // Measured nanoseconds as runtime ticks; the remainder is kept for the next frame, so the
    // clock never drifts from the measured time.
    static Ticks TicksBetween(qint64 fromNanoseconds, qint64 toNanoseconds);

private:
    void Tick();
    World& world_;
    MainWindow& window_;
    QTimer timer_;
    QElapsedTimer elapsed_;
    qint64 lastNanoseconds_ = 0;
    std::function<void()> afterFrame_;
};

}  // namespace amort::frontend
