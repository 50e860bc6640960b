// The browser's back button (and a phone's back gesture) goes back as the screen's way back does
// ("< Menu", or from a table "Modifier", to the filled form), and closes the full-screen advert
// first. A screen with a way back gets a history entry of
// its own when it loads (the next such screen takes its place, since "< Menu" leads to the menu
// from all of them); going back pops it and presses the way back. A screen without one (the menu)
// gives the entry up, so that back from the menu leaves the app as it would any page. The advert
// gets an entry above the screen's while it shows: back pops it and closes the advert, and an
// advert closed otherwise (its button, Escape) gives its entry up.
//
// Replacing the entry's state (the screen's name on it) is a call into the browser that takes
// from half a millisecond to over ten on a busy machine, so it waits until the new screen has been
// drawn: made after the next frame, the latest one standing for any before it. A new entry and
// the page being hidden or left write it first; a step back, the page's or the user's, leaves the
// entry it was for, and it is dropped.

export class BackButton {
  /**
   * @param {() => void} goBack       presses the active screen's way back
   * @param {() => void} closeAdvert  closes the advert shown
   */
  constructor(goBack, closeAdvert) {
    this.goBack = goBack;
    this.closeAdvert = closeAdvert;
    this.ignoredPops = 0; // pops of entries the page gave up itself
    this.advertEntry = false;
    this.screen = "";
    /** @type {object | null} the state the current entry takes after the next frame */
    this.pendingState = null;
    this.writeQueued = false;
    window.addEventListener("popstate", (event) => {
      this.pendingState = null;
      this.popped(event.state);
    });
    const writeNow = () => this.writePending();
    window.addEventListener("pagehide", writeNow);
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") writeNow();
    });
  }

  /** @param {unknown} state */
  static isInApp(state) {
    return typeof state === "object" && state !== null && "amortScreen" in state;
  }

  /**
   * A screen has loaded.
   * @param {string} name
   * @param {boolean} hasWayBack
   */
  screenLoaded(name, hasWayBack) {
    this.screen = name;
    const inApp = BackButton.isInApp(history.state);
    if (this.advertEntry) {
      // The advert's entry stays on top until the advert closes.
      this.replaceLater({ amortScreen: name, amortAdvert: true });
    } else if (hasWayBack) {
      if (inApp) {
        this.replaceLater({ amortScreen: name });
      } else {
        this.writePending();
        history.pushState({ amortScreen: name }, "");
      }
    } else if (inApp) {
      // Left by its own "< Menu": the entry goes, without pressing anything.
      this.giveUpEntry();
    }
  }

  /**
   * The advert has opened or closed.
   * @param {boolean} shown
   */
  advertChanged(shown) {
    if (shown && !this.advertEntry) {
      this.advertEntry = true;
      this.writePending();
      history.pushState({ amortScreen: this.screen, amortAdvert: true }, "");
    } else if (!shown && this.advertEntry) {
      this.advertEntry = false;
      this.giveUpEntry();
    }
  }

  giveUpEntry() {
    // What the entry was to hold goes with it.
    this.pendingState = null;
    this.ignoredPops += 1;
    history.back();
  }

  /**
   * The current entry takes `state` once the frame being made has been drawn.
   * @param {object} state
   */
  replaceLater(state) {
    this.pendingState = state;
    if (this.writeQueued) return;
    this.writeQueued = true;
    // A task queued from the frame's callback runs once that frame is painted and handed over.
    requestAnimationFrame(() =>
      setTimeout(() => {
        this.writeQueued = false;
        this.writePending();
      }),
    );
  }

  /** The state waiting for the current entry, written now. */
  writePending() {
    if (this.pendingState === null) return;
    const state = this.pendingState;
    this.pendingState = null;
    history.replaceState(state, "");
  }

  /** @param {unknown} state */
  popped(state) {
    if (this.ignoredPops > 0) {
      this.ignoredPops -= 1;
      return;
    }
    if (this.advertEntry) {
      // Its entry is already gone.
      this.advertEntry = false;
      this.closeAdvert();
      return;
    }
    if (BackButton.isInApp(state)) {
      // Forward again, onto a screen or an advert that is gone: stay where the app is.
      this.giveUpEntry();
      return;
    }
    this.goBack();
  }
}
