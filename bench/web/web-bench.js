// The web app's budgets, in headless Chromium against the Release site (build/wasm/site):
//   - transfer size, gzip, of everything the page loads up to the menu (budget 200 KB);
//   - page load to the first painted screen, against a static page of the same size that does
//     nothing, both measured in this run (budget 2x);
//   - the press of "Tableau linéaire" to the painted table, in the page, over many presses: the
//     median and the worst (budget one frame, 16.7 ms).
// usage: node bench/web/web-bench.js [--runs N] [--presses N] [--markdown]
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync, copyFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { launch, serve, site } from "../../web/tests/browser.js";

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? Number(args[at + 1]) : fallback;
};
const runs = option("--runs", 15);
const presses = option("--presses", 40);
const markdown = args.includes("--markdown");

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => (bytes / 1000).toFixed(1);

/** A page of the same files' sizes that does nothing: static text, padding where the code is. */
function staticTwin(files) {
  const dir = mkdtempSync(path.join(tmpdir(), "amort-static-"));
  const size = (name) => files.find((file) => file.name === name)?.bytes ?? 0;
  const jsBytes = files.filter((file) => file.name.endsWith(".js")).reduce((sum, file) => sum + file.bytes, 0);
  const wasmBytes = files.filter((file) => file.name.endsWith(".wasm")).reduce((sum, file) => sum + file.bytes, 0);
  let html = `<!doctype html><html lang="fr"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"><title>Amortissements</title>
<link rel="stylesheet" href="style.css"><link rel="manifest" href="manifest.webmanifest">
<link rel="preload" href="padding.bin" as="fetch" crossorigin>
<script type="module" src="padding.js"></script></head>
<body><div id="phone"><main id="screen"><p>Amortissements</p></main></div></body></html>`;
  html += `<!--${" ".repeat(Math.max(0, size("index.html") - html.length - 7))}-->`;
  writeFileSync(path.join(dir, "index.html"), html);
  writeFileSync(path.join(dir, "padding.js"), `/*${"x".repeat(Math.max(0, jsBytes - 4))}*/`);
  writeFileSync(path.join(dir, "padding.bin"), Buffer.alloc(wasmBytes, 7));
  for (const name of ["style.css", "manifest.webmanifest", "splash.png", "icon-192.png"]) {
    copyFileSync(path.join(site, name), path.join(dir, name));
  }
  return dir;
}

// When the page's first contentful paint was presented (the Paint Timing API), in ms since the
// navigation started; runs in the page.
function firstContentfulPaint() {
  return new Promise((resolve) => {
    new PerformanceObserver((list) => {
      const paint = list.getEntriesByName("first-contentful-paint")[0];
      if (paint) resolve(paint.startTime);
    }).observe({ type: "paint", buffered: true });
  });
}

const server = await serve(8380);
const { newContext, close } = await launch();
const context = await newContext();
const results = {};
try {
  // Transfer: every response of a first visit up to the menu.
  const page = await context.newPage();
  const responses = new Map();
  page.on("response", async (response) => {
    if (response.url().startsWith(server.address) && response.status() === 200) {
      responses.set(response.url(), response);
    }
  });
  await page.goto(server.address);
  await page.waitForFunction(() => window.amortissements?.app.screenName() === "MenuPage", null, { timeout: 20000 });
  // The manifest is read when the app is installed, not at every load: counted all the same.
  await page.evaluate(() => fetch("manifest.webmanifest").then((response) => response.text()));
  const files = [];
  for (const [url, response] of responses) {
    const body = await response.body();
    files.push({ name: new URL(url).pathname.slice(1) || "index.html", bytes: body.length, gzip: gzipSync(body, { level: 9 }).length });
  }
  await page.close();
  files.sort((a, b) => b.gzip - a.gzip);
  results.transfer = files.reduce((sum, file) => sum + file.gzip, 0);

  // Load to the first painted screen, each run in a fresh profile-less context (no cache, no
  // service worker), the static twin in between.
  const twin = staticTwin(files);
  const twinServer = await serve(8480);
  try {
    const app = [];
    const baseline = [];
    for (let run = 0; run < runs; run++) {
      const fresh = await newContext();
      const appPage = await fresh.newPage();
      await appPage.goto(server.address);
      app.push(await appPage.evaluate(firstContentfulPaint));
      // The app paints nothing before its first screen (its loading note waits a second).
      const screenFirst = await appPage.evaluate(() =>
        performance.getEntriesByName("first-contentful-paint")[0].startTime >=
        (performance.getEntriesByName("amort:first-screen")[0]?.startTime ?? Infinity) - 20);
      if (!screenFirst) throw new Error("the app painted something before its first screen");
      await appPage.close();
      const twinPage = await fresh.newPage();
      await twinPage.goto(twinServer.address);
      baseline.push(await twinPage.evaluate(firstContentfulPaint));
      await twinPage.close();
      await fresh.close();
    }
    results.load = { app: median(app), baseline: median(baseline), appRuns: app, baselineRuns: baseline };
  } finally {
    await twinServer.stop();
    rmSync(twin, { recursive: true, force: true });
  }

  // Press of "Tableau linéaire" to the painted table, in the page, the form filled anew each time.
  const bench = await context.newPage();
  await bench.goto(server.address);
  await bench.waitForFunction(() => window.amortissements?.app.screenName() === "MenuPage", null, { timeout: 20000 });
  const measured = await bench.evaluate(async (count) => {
    const find = (name) => /** @type {HTMLElement} */ (document.querySelector(`[data-name="${name}"]`));
    // Frames counted as the browser runs them, to tell in which frame the table was painted.
    let frame = 0;
    const count_ = () => { frame += 1; requestAnimationFrame(count_); };
    requestAnimationFrame(count_);
    const painted = () => new Promise((resolve) => requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(undefined);
      channel.port2.postMessage(null);
    }));
    const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    const entries = { inputTextna: "5", inputTextdaj: "15", inputTextdam: "3", inputTextdaa: "19", inputTextvo: "700" };
    const results = [];
    for (let i = 0; i < count; i++) {
      find("PageLoad.VosExercices").click();
      find("PageLoad.LoadNextExercice").click();
      for (const [name, text] of Object.entries(entries)) {
        const field = /** @type {HTMLInputElement} */ (find(name));
        field.value = text;
        field.dispatchEvent(new Event("input"));
      }
      await painted();
      // A user presses at any moment of a frame.
      await sleep(Math.random() * 16);
      const before = frame;
      performance.mark("amort:press");
      find("PageLoad.Verification").click();  // the press, the runtime's frame, the DOM built
      performance.mark("amort:table-built");
      document.body.getBoundingClientRect();  // style and layout
      performance.mark("amort:table-laid-out");
      await painted();
      performance.mark("amort:table-painted");
      if (!find("vna1")?.textContent) throw new Error("no table");
      results.push({
        total: performance.measure("press-to-painted", "amort:press", "amort:table-painted").duration,
        work: performance.measure("press-to-laid-out", "amort:press", "amort:table-laid-out").duration,
        build: performance.measure("press-to-built", "amort:press", "amort:table-built").duration,
        frames: frame - before,
      });
      find("PageLoad.MenuPage").click();
      await painted();
    }
    return results;
  }, presses);
  await bench.close();
  const totals = measured.map((m) => m.total);
  const works = measured.map((m) => m.work);
  results.press = {
    median: median(totals), worst: Math.max(...totals), count: measured.length,
    workMedian: median(works), workWorst: Math.max(...works),
    buildMedian: median(measured.map((m) => m.build)),
    // Painted in the first frame the browser ran after the press.
    nextFrame: measured.filter((m) => m.frames <= 1).length,
  };

  const ratio = results.load.app / results.load.baseline;
  const lines = [
    ["transfer, gzip (up to the menu)", `${kb(results.transfer)} KB`, "at most 200 KB", results.transfer <= 200000],
    ["load to the first painted screen", `${results.load.app.toFixed(1)} ms (static twin ${results.load.baseline.toFixed(1)} ms, ${ratio.toFixed(2)}x)`, "within 2x", ratio <= 2],
    ["press of « Tableau linéaire » to the painted table", `${results.press.median.toFixed(1)} ms median, ${results.press.worst.toFixed(1)} ms worst (${results.press.count} presses at random moments of a frame); painted in the next frame ${results.press.nextFrame} times of ${results.press.count}`, "within 16.7 ms", results.press.worst <= 16.7 && results.press.nextFrame === results.press.count],
    ["  of which the work (press, runtime frame, DOM built, style and layout)", `${results.press.workMedian.toFixed(1)} ms median (${results.press.buildMedian.toFixed(1)} ms to the DOM built), ${results.press.workWorst.toFixed(1)} ms worst`, "", true],
  ];
  if (markdown) {
    console.log("| measure | result | budget | met |\n|---|---|---|---|");
    for (const [what, result, budget, met] of lines) console.log(`| ${what} | ${result} | ${budget} | ${met ? "yes" : "**no**"} |`);
    console.log("\n| file | bytes | gzip |\n|---|---|---|");
    for (const file of files) console.log(`| ${file.name} | ${file.bytes} | ${file.gzip} |`);
  } else {
    for (const [what, result, budget, met] of lines) console.log(`${what}: ${result} (${budget}: ${met ? "met" : "NOT met"})`);
    for (const file of files) console.log(`  ${file.name}: ${file.bytes} bytes, ${file.gzip} gzip`);
    console.log(`load runs: app ${results.load.appRuns.map((v) => v.toFixed(1)).join(" ")}; twin ${results.load.baselineRuns.map((v) => v.toFixed(1)).join(" ")}`);
  }
} finally {
  await close();
  await server.stop();
}
