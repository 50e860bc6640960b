// The WebAssembly is fetched and compiled from here on, while the page and its modules load
// (app.js instantiates it). A classic script of its own, since the page's policy runs no inline
// script.
window.amortWasm = WebAssembly.compileStreaming?.(fetch("amortissements-web.wasm"));
window.amortWasm?.catch(() => {});
