// What the user sees when the app itself fails: a French message above the screen, never a blank
// page. The screen stays as it was, with everything typed in it.

const kFailed =
  "Une erreur interne est survenue et l'application s'est arrêtée. Ce que vous avez saisi reste " +
  "affiché : notez-le si besoin, puis rechargez la page.";
const kActionFailed =
  "Une erreur interne a empêché cette action d'aboutir. Vous pouvez continuer ou recharger la page.";

export class FailureNotice {
  constructor() {
    this.box = /** @type {HTMLElement} */ (document.getElementById("failure"));
    this.text = /** @type {HTMLElement} */ (document.getElementById("failureText"));
    const reload = /** @type {HTMLButtonElement} */ (document.getElementById("failureReload"));
    reload.addEventListener("click", () => location.reload());
    this.stopped = false;
  }

  /** @param {string} message */
  show(message) {
    this.text.textContent = message;
    this.box.hidden = false;
  }

  /** The module failed: it stops; the screen stays. @param {unknown} error */
  failed(error) {
    console.error("amortissements:", error);
    this.stopped = true;
    this.show(kFailed);
  }

  /** The module could not be loaded at all. @param {unknown} error */
  notLoaded(error) {
    console.error("amortissements: loading failed:", error);
    this.stopped = true;
    // Nothing of the app runs: neither the splash's first frame the page holds nor its banner.
    const screen = document.getElementById("screen");
    if (screen) screen.replaceChildren();
    document.getElementById("bannerBar")?.setAttribute("hidden", "");
    // The page holds this text, so that its first script can show it before any module runs.
    this.show(this.box.dataset.notLoaded ?? "");
  }

  /** An action ended on a fault of the program; the app goes on. */
  actionFailed() {
    if (!this.stopped) this.show(kActionFailed);
  }
}
