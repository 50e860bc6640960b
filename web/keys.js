// The keys every screen answers, wherever the focus is: Escape and Alt+Left close the advert shown,
// or else do what the screen's way back does ("< Menu"), Escape closing before that what opened
// over the page, when something has (a list of accounts); Page Up and Page Down move the page,
// whose scroll area is no tab stop of its own. Enter in a field and on a button is theirs (fields.js, and the browser's
// own for a <button>).

/**
 * @typedef {object} KeyHooks
 * @property {() => boolean} advertShown
 * @property {() => void} closeAdvert
 * @property {() => void} goBack         presses the screen's way back, if it has one
 * @property {() => void} escape         closes what opened over the page, else goes back
 * @property {() => HTMLElement | null} page  the screen's scroll area
 */

/** On a Mac, Option+Left moves the caret a word back in a field: not a way back there. */
const kMac = /^Mac/.test(navigator.platform);

/** @param {KeyHooks} hooks */
export function followKeys(hooks) {
  document.addEventListener("keydown", (event) => {
    if (event.defaultPrevented || event.isComposing) return;
    const plain = !event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey;
    const inField = event.target instanceof HTMLInputElement;
    const altLeft =
      event.key === "ArrowLeft" &&
      event.altKey &&
      !event.ctrlKey &&
      !event.metaKey &&
      !event.shiftKey &&
      !(kMac && inField);
    if ((event.key === "Escape" && plain) || altLeft) {
      // Also keeps the browser's own Alt+Left from leaving the page.
      event.preventDefault();
      if (hooks.advertShown()) hooks.closeAdvert();
      else if (altLeft) hooks.goBack();
      else hooks.escape();
      return;
    }
    if ((event.key === "PageDown" || event.key === "PageUp") && plain && !hooks.advertShown()) {
      const page = hooks.page();
      // From inside the page the browser moves it itself.
      if (!page || page.contains(/** @type {Node | null} */ (event.target))) return;
      event.preventDefault();
      page.scrollBy({ top: (event.key === "PageDown" ? 0.9 : -0.9) * page.clientHeight });
    }
  });
}
