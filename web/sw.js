// The service worker: caches the app shell at install, so that the app opens with no network
// (and then shows its own offline message). Cache first; a new build (a new version below, set
// when the site is assembled) replaces the old cache. It caches the shell's files and nothing
// else: every other request (another origin's, a POST, a file not in the list) goes to the
// network untouched and is never stored.
const VERSION = "@VERSION@";
// Filled in when the site is assembled: every file of the shell.
const SHELL = ["./", /* @FILES@ */];
const CACHE = `amortissements-${VERSION}`;
const SHELL_URLS = SHELL.map((name) => new URL(name, location.href));
const IN_SHELL = new Set(SHELL_URLS.map((url) => url.href));

// All of the shell or nothing: each file this origin's own answer, whole and not redirected.
async function cacheShell() {
  const foreign = SHELL_URLS.find((url) => url.origin !== location.origin);
  if (foreign) throw new Error(`not the app's own file: ${foreign}`);
  const responses = await Promise.all(SHELL_URLS.map((url) => fetch(url, { cache: "no-cache" })));
  responses.forEach((response, i) => {
    if (!response.ok || response.type !== "basic" || response.redirected) {
      throw new Error(`${SHELL_URLS[i]}: ${response.status} ${response.type}`);
    }
  });
  const cache = await caches.open(CACHE);
  await Promise.all(responses.map((response, i) => cache.put(SHELL_URLS[i], response)));
}

self.addEventListener("install", (event) => {
  event.waitUntil(cacheShell().then(() => self.skipWaiting()));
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
  if (request.method !== "GET") return;
  // The query (?sep=,) picks the separator, not another file.
  const url = new URL(request.url);
  url.search = "";
  if (!IN_SHELL.has(url.href)) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(url.href))
    .then((cached) => cached ?? fetch(request)));
});
