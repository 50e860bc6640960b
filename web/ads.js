// The views of the ad stand-in: the banner bar at the bottom and the full-screen interstitial
// above everything, drawn from the module's ad state; the interstitial's button closes it.

/** @typedef {import("./types").AdsView} AdsView */

export class AdViews {
  /** @param {() => void} close  the user closes the interstitial */
  constructor(close) {
    this.banner = /** @type {HTMLElement} */ (document.getElementById("bannerBar"));
    this.bannerUnit = /** @type {HTMLElement} */ (document.getElementById("bannerUnit"));
    this.overlay = /** @type {HTMLElement} */ (document.getElementById("interstitial"));
    this.overlayUnit = /** @type {HTMLElement} */ (document.getElementById("interstitialUnit"));
    this.closeButton = /** @type {HTMLButtonElement} */ (document.getElementById("interstitialClose"));
    this.closeButton.addEventListener("click", close);
  }

  /** @param {AdsView} view */
  show(view) {
    this.bannerUnit.textContent = view.bannerUnit;
    this.banner.hidden = !view.banner;
    this.overlayUnit.textContent = view.interstitialUnit;
    const opening = view.interstitial && this.overlay.hidden;
    this.overlay.hidden = !view.interstitial;
    if (opening) this.closeButton.focus();
  }
}
