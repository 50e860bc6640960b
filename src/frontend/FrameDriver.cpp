#include "frontend/FrameDriver.h"

#include "frontend/MainWindow.h"
#include "frontend/ScreenRenderer.h"
#include "platform/World.h"

namespace amort::frontend {

FrameDriver::FrameDriver(World& world, MainWindow& window) : world_(world), window_(window) {
    timer_.setInterval(16);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    // A press that opens another screen gets its frame at once (queued, so the pressed button's
    // own slot has returned before the screen it belongs to is rebuilt), instead of waiting up to
    // a whole tick.
    window_.Screen().SetOnLoadRequested([this] {
        if (timer_.isActive()) QTimer::singleShot(0, this, [this] { Tick(); });
    });
}

void FrameDriver::Start() {
    elapsed_.start();
    lastNanoseconds_ = 0;
    timer_.start();
}

void FrameDriver::Stop() {
    timer_.stop();
}

Ticks FrameDriver::TicksBetween(qint64 fromNanoseconds, qint64 toNanoseconds) {
    // A tick is 1/60 000 000 s: 60 per microsecond, 6 per 100 ns. Whole ticks since the start at
    // each end, so the part of a tick left over is counted by the next frame.
    constexpr qint64 kPer100Ns = 6;
    return Ticks{toNanoseconds / 100 * kPer100Ns - fromNanoseconds / 100 * kPer100Ns};
}

void FrameDriver::Tick() {
    const qint64 now = elapsed_.nsecsElapsed();
    const Ticks step = TicksBetween(lastNanoseconds_, now);
    lastNanoseconds_ = now;
    world_.RunFrame(step);
    // A screen that asks for another on its first frame (the form submitting the figures a table
    // screen gave back to it) is not drawn: the frame that loads the next one comes at once.
    if (world_.LoadPending() && timer_.isActive()) {
        QTimer::singleShot(0, this, [this] { Tick(); });
        return;
    }
    window_.Sync();
    if (afterFrame_) afterFrame_();
}

}  // namespace amort::frontend
