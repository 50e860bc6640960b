// The device as the browser reports it: the decimal separator of its language, and whether it is
// online (navigator.onLine, followed through the online and offline events).

/**
 * The decimal separator: a `sep` query ("?sep=," or "?sep=.") wins, for tests; otherwise the
 * browser's language's, as Intl writes 1.5.
 * @param {string} search   location.search
 * @param {string} language navigator.language
 * @returns {"," | "."}
 */
export function decimalSeparator(search, language) {
  const asked = new URLSearchParams(search).get("sep");
  if (asked === "," || asked === ".") return asked;
  try {
    const parts = new Intl.NumberFormat(language).formatToParts(1.5);
    return parts.find((part) => part.type === "decimal")?.value === "," ? "," : ".";
  } catch {
    return ".";
  }
}

/**
 * Calls `changed` with the new state at every online and offline event.
 * @param {(online: boolean) => void} changed
 */
export function followOnline(changed) {
  window.addEventListener("online", () => changed(true));
  window.addEventListener("offline", () => changed(false));
}
