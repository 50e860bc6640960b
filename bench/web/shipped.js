// What a phone receives of the release bundle (build/dist, tools/build-web) from nginx with the
// repository's configuration (tools/web-nginx), as the browser counts it: Resource Timing's
// transferSize, headers and the body as sent, compressed. For bench/web/transfer.js and
// bench/web/web-bench.js.
import { existsSync } from "node:fs";
import path from "node:path";
import { root, serve } from "../../web/tests/browser.js";

export const dist = process.env.AMORT_DIST ?? path.join(root, "build/dist");

/** nginx on the bundle, from `port`. @param {number} port */
export function serveBundle(port) {
  if (!existsSync(path.join(dist, "index.html"))) {
    throw new Error(`no release bundle in ${dist}: run tools/build-web (or tools/run-web-tests) first`);
  }
  return serve(port, { kind: "nginx", folder: dist });
}

/** Runs in the page or the worker: what each request took so far. */
export function received() {
  const entries = /** @type {PerformanceResourceTiming[]} */ ([
    ...performance.getEntriesByType("navigation"), ...performance.getEntriesByType("resource")]);
  return entries.map((entry) => ({
    name: new URL(entry.name).pathname.slice(1) || "./",
    transfer: entry.transferSize,
    body: entry.encodedBodySize,
    decoded: entry.decodedBodySize,
  }));
}

/**
 * A first visit in `context` (a fresh one: no cache, no worker) up to the menu: the page left
 * open and each file received, with the encoding nginx chose for it. (The manifest comes with
 * the worker's install, which starts once the page has loaded.)
 * @param {import("playwright-core").BrowserContext} context @param {string} address
 * @param {{gzipOnly?: boolean}} [options]  the browser offers gzip alone
 */
export async function visitToMenu(context, address, options = {}) {
  if (options.gzipOnly) await context.setExtraHTTPHeaders({ "Accept-Encoding": "gzip" });
  const page = await context.newPage();
  /** @type {Map<string, string>} */
  const encodings = new Map();
  page.on("response", async (response) => {
    const name = new URL(response.url()).pathname.slice(1) || "./";
    if (!encodings.has(name)) encodings.set(name, (await response.allHeaders())["content-encoding"] ?? "none");
  });
  await page.goto(address);
  await page.waitForFunction(() => window.amortissements?.app.screenName() === "MenuPage", null, { timeout: 20000 });
  const files = (await page.evaluate(received)).map((file) => ({ ...file, encoding: encodings.get(file.name) ?? "?" }));
  return { page, files };
}

/** @param {{transfer: number}[]} files */
export const totalTransfer = (files) => files.reduce((total, file) => total + file.transfer, 0);
