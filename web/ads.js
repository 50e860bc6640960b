// The views of the ad stand-in: the banner bar at the bottom and the full-screen interstitial
// above everything, drawn from the module's ad state; the interstitial's button closes it. The
// banner is a clean "Publicité de démonstration" bar, its unit in its tooltip. While the
// interstitial shows, it alone takes the keyboard and the screen reader (the page behind is
// inert); once closed, the focus goes back where it was.

/** @typedef {import("./types").AdsView} AdsView */

export class AdViews {
  /**
   * @param {() => void} close  the user closes the interstitial
   * @param {(shown: boolean) => void} changed  the interstitial has opened or closed
   */
  constructor(close, changed) {
    this.changed = changed;
    this.banner = /** @type {HTMLElement} */ (document.getElementById("bannerBar"));
    this.phone = /** @type {HTMLElement} */ (document.getElementById("phone"));
    this.overlay = /** @type {HTMLElement} */ (document.getElementById("interstitial"));
    this.overlayUnit = /** @type {HTMLElement} */ (document.getElementById("interstitialUnit"));
    this.closeButton = /** @type {HTMLButtonElement} */ (document.getElementById("interstitialClose"));
    this.closeButton.addEventListener("click", close);
    /** @type {Element | null} */
    this.focusBefore = null;
  }

  get interstitialShown() {
    return !this.overlay.hidden;
  }

  /** @param {AdsView} view */
  show(view) {
    this.banner.title = view.bannerUnit;
    this.banner.hidden = !view.banner;
    this.overlayUnit.textContent = view.interstitialUnit;
    if (view.interstitial === this.interstitialShown) return;
    this.overlay.hidden = !view.interstitial;
    this.phone.inert = view.interstitial;
    if (view.interstitial) {
      this.focusBefore = document.activeElement;
      this.closeButton.focus();
    } else if (this.focusBefore instanceof HTMLElement && this.focusBefore.isConnected) {
      this.focusBefore.focus();
    } else {
      document.getElementById("screen")?.focus({ preventScroll: true });
    }
    this.changed(view.interstitial);
  }
}
