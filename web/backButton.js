// The browser's back button (and a phone's back gesture) goes back as the screen's own "< Menu"
// does. A screen with a way back gets a history entry of its own when it loads (the next such
// screen takes its place, since "< Menu" leads to the menu from all of them); going back pops it
// and presses the way back. A screen without one (the menu) gives the entry up, so that back from
// the menu leaves the app as it would any page.

export class BackButton {
  /** @param {() => void} goBack  presses the active screen's way back */
  constructor(goBack) {
    this.goBack = goBack;
    this.ignoreNextPop = false;
    window.addEventListener("popstate", (event) => this.popped(event.state));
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
    const inApp = BackButton.isInApp(history.state);
    if (hasWayBack) {
      if (inApp) history.replaceState({ amortScreen: name }, "");
      else history.pushState({ amortScreen: name }, "");
    } else if (inApp) {
      // Left by its own "< Menu": the entry goes, without pressing anything.
      this.ignoreNextPop = true;
      history.back();
    }
  }

  /** @param {unknown} state */
  popped(state) {
    if (this.ignoreNextPop) {
      this.ignoreNextPop = false;
      return;
    }
    if (BackButton.isInApp(state)) {
      // Forward again, onto a screen that is gone: stay where the app is.
      this.ignoreNextPop = true;
      history.back();
      return;
    }
    this.goBack();
  }
}
