// The page's first script, a classic one of its own, since the page's policy runs no inline
// script. The WebAssembly is fetched and compiled from here on, while the page and its modules
// load (app.js instantiates it).
window.amortWasm = WebAssembly.compileStreaming?.(fetch("amortissements-web.wasm"));
window.amortWasm?.catch(() => {});

// The page's module (app.js, with all it imports) that cannot be fetched (the network lost
// while the page loads) would leave the splash's first frame and "Chargement…" on the screen
// for good: the page says why instead, as the app does when its WebAssembly cannot load.
// Scripts added later are not the app's start.
window.addEventListener(
  "error",
  (event) => {
    const script = event.target;
    if (!(script instanceof HTMLScriptElement) || script.type !== "module" || script.parentElement !== document.head)
      return;
    const box = document.getElementById("failure");
    const text = document.getElementById("failureText");
    if (!box || !text) return;
    text.textContent = box.dataset.notLoaded ?? "";
    box.hidden = false;
    // The modules that would answer the button may be the ones missing.
    document.getElementById("failureReload")?.addEventListener("click", () => location.reload(), { once: true });
    document.getElementById("screen")?.replaceChildren();
    document.getElementById("bannerBar")?.setAttribute("hidden", "");
  },
  true,
);
