// The service worker: caches the app shell at install, so that the app opens with no network
// (and then shows its own offline message). Cache first; a new build (a new version below, set
// when the site is assembled) replaces the old cache.
const VERSION = "@VERSION@";
// Filled in when the site is assembled: every file of the shell.
const SHELL = ["./", /* @FILES@ */];
const CACHE = `amortissements-${VERSION}`;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHELL)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key.startsWith("amortissements-") && key !== CACHE)
        .map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  // The query (?sep=,) picks the separator, not another page.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(request)));
});
