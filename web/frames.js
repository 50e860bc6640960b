// Frames from requestAnimationFrame, with the page's real time; a frame can also be run at once
// (a press that opens another screen does not wait for the next one).

export class FrameLoop {
  /** @param {(now: number) => void} step */
  constructor(step) {
    this.step = step;
    this.running = false;
    /** @type {number | null} */
    this.request = null;
    this.tick = this.tick.bind(this);
  }

  start() {
    this.running = true;
    this.request = requestAnimationFrame(this.tick);
  }

  stop() {
    this.running = false;
    if (this.request !== null) cancelAnimationFrame(this.request);
    this.request = null;
  }

  /** @param {number} now */
  tick(now) {
    if (!this.running) return;
    this.step(now);
    if (this.running) this.request = requestAnimationFrame(this.tick);
  }

  runNow() {
    if (this.running) this.step(performance.now());
  }
}
