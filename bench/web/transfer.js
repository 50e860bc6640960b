// What a phone receives, as the browser counts it (Resource Timing's transferSize: headers and
// the body as sent, compressed), from nginx serving the release bundle (build/dist,
// tools/web-nginx): a first visit up to the menu, file by file with the encoding nginx chose,
// then what the service worker's install adds, then a second visit.
// usage: node bench/web/transfer.js [--markdown] [--gzip]   (--gzip: the browser offers gzip alone)
import { launch } from "../../web/tests/browser.js";
import { received, serveBundle, totalTransfer, visitToMenu } from "./shipped.js";

const markdown = process.argv.includes("--markdown");
const gzipOnly = process.argv.includes("--gzip");
const kb = (/** @type {number} */ bytes) => (bytes / 1000).toFixed(1);

const server = await serveBundle(8480);
const chromium = await launch();
try {
  const context = await chromium.newContext();
  const { page, files: first } = await visitToMenu(context, server.address, { gzipOnly });
  await page.evaluate(async () => { await navigator.serviceWorker.ready; });
  const worker = context.serviceWorkers()[0];
  const install = worker ? await worker.evaluate(received) : [];
  await page.reload();
  await page.waitForFunction(() => window.amortissements?.app.screenName() === "MenuPage", null, { timeout: 20000 });
  const second = await page.evaluate(received);

  const sum = totalTransfer;
  const rows = first.map((entry) => [entry.name, entry.encoding, kb(entry.decoded), kb(entry.transfer)]);
  rows.push(["first visit, up to the menu", "", kb(first.reduce((total, entry) => total + entry.decoded, 0)), kb(sum(first))]);
  rows.push(["the worker's install", "", "", kb(sum(install))]);
  rows.push(["second visit, up to the menu", "", "", kb(sum(second))]);
  const header = ["file", "encoding", "KB as a file", "KB received"];
  if (markdown) {
    console.log(`| ${header.join(" | ")} |\n|${header.map(() => "---").join("|")}|`);
    for (const row of rows) console.log(`| ${row.join(" | ")} |`);
  } else {
    for (const row of [header, ...rows]) console.log(row.map((cell, i) => i === 0 ? cell.padEnd(42) : cell.padStart(12)).join(""));
  }
} finally {
  await chromium.close();
  await server.stop();
}
