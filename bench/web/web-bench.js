// The web app's budgets, in headless Chromium against the Release site (build/wasm/site; the
// release bundle from nginx with AMORT_SERVER=nginx):
//   - transfer size of everything a first visit loads up to the menu, as it ships: the release
//     bundle (build/dist) from nginx, brotli as the browser takes it (budget 200 KB), and gzip
//     alone; beside it, the development site's files each gzip -9, which is not what ships;
//   - page load to the first contentful paint, against its peers (bench/peers/web/), written in
//     this run from the app's own pages: the static twin (the splash as static HTML, no script)
//     and the plain-JS page that builds the same DOM; interleaved (targets 1.2x the twin, 1.5x
//     on 2 cores); beside it, when the app has drawn its own first screen in its place;
//   - the press of "Tableau linéaire" to the presented table, against the plain-JS page building
//     the same table's DOM, presses interleaved: the medians and the worst (targets 1.1x the
//     plain page; the worst within one frame, 16.7 ms).
// Run it under `taskset -c 0,1` for the 2-core figures (Chromium and the servers inherit it).
// usage: node bench/web/web-bench.js [--runs N] [--presses N] [--markdown] [--detail]
import { rmSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { launch, serve, site } from "../../web/tests/browser.js";
import { bodyTree, writePlainPage, writeStaticTwin } from "../peers/web/peers.js";
import { serveBundle, totalTransfer, visitToMenu } from "./shipped.js";

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? Number(args[at + 1]) : fallback;
};
const runs = option("--runs", 15);
const presses = option("--presses", 40);
const markdown = args.includes("--markdown");
const detail = args.includes("--detail");  // each press's moments

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => (bytes / 1000).toFixed(1);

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
  results.shipped = await shippedTransfer();

  // The peers, from the app's own pages: its document at its first screen (the splash), the
  // form filled as the presses fill it, and the linear table it presses to.
  const entries = { inputTextna: "5", inputTextdaj: "15", inputTextdam: "3", inputTextdaa: "19", inputTextvo: "700" };
  const source = await context.newPage();
  await source.goto(server.address);
  await source.waitForFunction(() => performance.getEntriesByName("amort:first-screen").length > 0, null, { timeout: 20000 });
  const splashHtml = await source.evaluate(() => document.documentElement.outerHTML);
  const trees = { splash: await source.evaluate(bodyTree) };
  await source.waitForFunction(() => window.amortissements?.app.screenName() === "MenuPage", null, { timeout: 20000 });
  await source.evaluate(fillForm, entries);
  trees.form = await source.evaluate(bodyTree);
  await source.evaluate(() => /** @type {HTMLElement} */ (document.querySelector('[data-name="PageLoad.Verification"]')).click());
  await source.waitForFunction(() => !!document.querySelector('[data-name="vna1"]')?.textContent);
  trees.table = await source.evaluate(bodyTree);
  await source.close();
  const twinDir = writeStaticTwin(site, splashHtml);
  const plainDir = writePlainPage(site, trees);
  const twinServer = await serve(8480, { folder: twinDir });
  const plainServer = await serve(8580, { folder: plainDir });
  try {
    // Load to the first contentful paint, each run in a fresh profile-less context (no cache, no
    // service worker), the three pages in turn.
    const load = { app: [], twin: [], plain: [], appScreen: [] };
    const pages = [["app", server.address], ["twin", twinServer.address], ["plain", `${plainServer.address}/?screen=splash`]];
    for (let run = 0; run < runs; run++) {
      const fresh = await newContext();
      // Each page first in turn: the first page of a fresh context loads in other conditions
      // than the next ones (measured: the app's start 20 to 40 ms apart on 2 cores).
      for (const [key, address] of [...pages.slice(run % 3), ...pages.slice(0, run % 3)]) {
        const page = await fresh.newPage();
        await page.goto(address);
        load[key].push(await page.evaluate(firstContentfulPaint));
        if (key === "app") {
          // The page paints the splash's first frame it holds (web/index.html), which the app's
          // own first screen then replaces with the same pixels (web/tests/shell.test.js).
          await page.waitForFunction(() => performance.getEntriesByName("amort:first-screen").length > 0, null, { timeout: 20000 });
          load.appScreen.push(await page.evaluate(() => performance.getEntriesByName("amort:first-screen")[0].startTime));
        }
        await page.close();
      }
      await fresh.close();
    }
    results.load = { app: median(load.app), twin: median(load.twin), plain: median(load.plain), appScreen: median(load.appScreen), runs: load };

    // Press of "Tableau linéaire" to the presented table, the app and the plain page in turn.
    const appBench = await context.newPage();
    await appBench.goto(server.address);
    await appBench.waitForFunction(() => window.amortissements?.app.screenName() === "MenuPage", null, { timeout: 20000 });
    const plainBench = await context.newPage();
    await plainBench.goto(`${plainServer.address}/?screen=form`);
    for (const page of [appBench, plainBench]) await page.evaluate(instrumentPress);
    const measured = { app: [], plain: [] };
    for (let i = 0; i < presses; i++) {
      // Every other press from a script instead (the button's click(), at a random moment of a
      // frame): the page's own path, without the browser's input pipeline.
      const byScript = i % 2 === 1;
      await appBench.evaluate(fillForm, entries);
      measured.app.push(await pressOnce(appBench, byScript));
      await appBench.evaluate(() => /** @type {HTMLElement} */ (document.querySelector('[data-name="PageLoad.MenuPage"]')).click());
      await plainBench.evaluate(() => window.plainShowForm());
      measured.plain.push(await pressOnce(plainBench, byScript));
      if (detail) console.error(JSON.stringify({ app: measured.app.at(-1), plain: measured.plain.at(-1) }, (key, value) => typeof value === "number" ? Number(value.toFixed(1)) : value));
    }
    await appBench.close();
    await plainBench.close();
    for (const side of ["app", "plain"]) {
      results[side] = { press: summary(measured[side].filter((m) => !m.byScript)), script: summary(measured[side].filter((m) => m.byScript)), all: summary(measured[side]) };
    }
  } finally {
    await twinServer.stop();
    await plainServer.stop();
    rmSync(twinDir, { recursive: true, force: true });
    rmSync(plainDir, { recursive: true, force: true });
  }
  report(files);
} finally {
  await close();
  await server.stop();
}

/**
 * What a first visit up to the menu receives of the release bundle from nginx, brotli as the
 * browser takes it and gzip alone, each visit in a fresh context.
 */
async function shippedTransfer() {
  const bundle = await serveBundle(8680);
  try {
    const visit = async (/** @type {boolean} */ gzipOnly) => {
      const fresh = await newContext();
      const { files } = await visitToMenu(fresh, bundle.address, { gzipOnly });
      await fresh.close();
      return files;
    };
    // Now and then Chromium takes a file in gzip where it offered brotli (seen on the page and
    // on the WebAssembly, cause not found): such a visit is made again.
    let brotli = await visit(false);
    for (let again = 0; again < 3 && brotli.some((file) => file.encoding === "gzip"); again++) brotli = await visit(false);
    const gzip = await visit(true);
    brotli.sort((a, b) => b.transfer - a.transfer);
    const inGzip = brotli.filter((file) => file.encoding === "gzip").map((file) => file.name);
    return { files: brotli, brotli: totalTransfer(brotli), gzip: totalTransfer(gzip), inGzip };
  } finally {
    await bundle.stop();
  }
}

/** The form filled anew from the menu; runs in the app's page. @param {Record<string, string>} fields */
function fillForm(fields) {
  const find = (name) => /** @type {HTMLElement} */ (document.querySelector(`[data-name="${name}"]`));
  find("PageLoad.VosExercices").click();
  find("PageLoad.LoadNextExercice").click();
  for (const [name, text] of Object.entries(fields)) {
    const field = /** @type {HTMLInputElement} */ (find(name));
    field.value = text;
    field.dispatchEvent(new Event("input"));
  }
}

// The press's moments, taken in the page (the app's or the plain one): the click event's time
// stamp; the press's work (the page's own handler, the DOM built, style and layout); the frame
// handed over by the main thread (a message posted from its animation frame callback); and
// "presented", the frame that first showed the table (Element Timing's renderTime of its first
// cell, marked as it is inserted). The bench adds no frames of its own: an idle page stays idle.
function instrumentPress() {
  /** @type {Record<string, number>} */
  const press = {};
  Object.assign(window, { benchPress: press });
  addEventListener("click", (event) => {
    if (!(event.target instanceof Element) || event.target.closest("[data-name]")?.getAttribute("data-name") !== "PageLoad.Verification") return;
    press.at = event.timeStamp;
    press.start = performance.now();
  }, { capture: true });
  addEventListener("click", () => {
    if (press.start === undefined || press.built !== undefined) return;
    press.built = performance.now();  // the press, the page's work, the DOM built
    document.body.getBoundingClientRect();
    press.laidOut = performance.now();  // style and layout
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => { press.handedOver = performance.now(); };
      channel.port2.postMessage(null);
    });
  });
  // The element that holds the first cell's text, the button a pressable cell puts it in.
  new MutationObserver(() => {
    const cell = document.querySelector('[data-name="vna1"]');
    const holder = cell?.querySelector("button") ?? cell;
    if (holder && !holder.hasAttribute("elementtiming")) holder.setAttribute("elementtiming", "amort:table");
  }).observe(document.body, { childList: true, subtree: true });
  new PerformanceObserver((list) => {
    for (const entry of /** @type {any[]} */ (list.getEntries())) {
      if (entry.identifier === "amort:table") press.presented = entry.renderTime;
    }
  }).observe({ type: "element" });
}

/** One press on a page showing the filled form: a real one through the browser's input (held
 * 60 ms, as a finger does), or the button's click() from a script. */
async function pressOnce(page, byScript) {
  await page.bringToFront();  // a page behind another is not painted
  await page.evaluate(() => { for (const key of Object.keys(window.benchPress)) delete window.benchPress[key]; });
  await page.waitForTimeout(100 + Math.random() * 17);  // the form's frames have ended
  if (byScript) {
    await page.evaluate(() => setTimeout(() => /** @type {HTMLElement} */ (document.querySelector('[data-name="PageLoad.Verification"]')).click(), Math.random() * 16.7));
  } else {
    const button = page.locator('[data-name="PageLoad.Verification"]');
    await button.scrollIntoViewIfNeeded();
    const box = await button.boundingBox();
    if (!box) throw new Error("no button");
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.waitForTimeout(60);
    await page.mouse.up();
  }
  await page.waitForFunction(() => window.benchPress.presented !== undefined && window.benchPress.handedOver !== undefined, null, { timeout: 5000 })
    .catch(async (error) => { console.error(JSON.stringify(await page.evaluate(() => [window.benchPress, document.querySelector('[data-name="vna1"]')?.outerHTML]))); throw error; });
  const press = await page.evaluate(() => ({ ...window.benchPress }));
  if (await page.evaluate(() => !document.querySelector('[data-name="vna1"]')?.textContent)) throw new Error("no table");
  return {
    total: press.presented - press.at,
    handedOver: press.handedOver - press.at,
    wait: press.start - press.at,
    work: press.laidOut - press.start,
    build: press.built - press.start,
    byScript,
  };
}

/** @param {Array<{total: number, handedOver: number, wait: number, work: number, build: number}>} series */
function summary(series) {
  return {
    median: median(series.map((m) => m.total)), worst: Math.max(...series.map((m) => m.total)), count: series.length,
    handedOverMedian: median(series.map((m) => m.handedOver)), handedOverWorst: Math.max(...series.map((m) => m.handedOver)),
    waitMedian: median(series.map((m) => m.wait)),
    workMedian: median(series.map((m) => m.work)), workWorst: Math.max(...series.map((m) => m.work)),
    buildMedian: median(series.map((m) => m.build)),
  };
}

/** @param {Array<{name: string, bytes: number, gzip: number}>} files */
function report(files) {
  const { load, app, plain, shipped } = results;
  const x = (a, b) => `${(a / b).toFixed(2)}x`;
  const over = shipped.brotli > 200000 ? `, ${kb(shipped.brotli - 200000)} KB over` : "";
  const press = (s) => `${s.median.toFixed(1)} ms median, ${s.worst.toFixed(1)} ms worst (${s.count}); handed over ${s.handedOverMedian.toFixed(1)} ms; work ${s.workMedian.toFixed(1)} ms (${s.buildMedian.toFixed(1)} to the DOM built)`;
  const lines = [
    ["transfer as shipped (up to the menu; the release bundle from nginx, brotli)", `${kb(shipped.brotli)} KB${over}${shipped.inGzip.length > 0 ? ` (taken in gzip: ${shipped.inGzip.join(", ")})` : ""}`, "at most 200 KB", shipped.brotli <= 200000],
    ["  the same, gzip alone", `${kb(shipped.gzip)} KB`, "", true],
    ["  the development site's files, each gzip -9 (not what ships)", `${kb(results.transfer)} KB`, "", true],
    ["load to the first contentful paint, against the static twin", `${load.app.toFixed(1)} ms (twin ${load.twin.toFixed(1)} ms, ${x(load.app, load.twin)})`, "within 1.2x (1.5x on 2 cores)", load.app / load.twin <= 1.2],
    ["  against the plain-JS page", `${load.app.toFixed(1)} ms (plain ${load.plain.toFixed(1)} ms, ${x(load.app, load.plain)})`, "", true],
    ["  the app's own first screen drawn (its splash, in place of the page's)", `${load.appScreen.toFixed(1)} ms`, "", true],
    ["press → presented, every press, against the plain-JS page", `${app.all.median.toFixed(1)} ms (plain ${plain.all.median.toFixed(1)} ms, ${x(app.all.median, plain.all.median)}); worst ${app.all.worst.toFixed(1)} ms (plain ${plain.all.worst.toFixed(1)})`, "within 1.1x; worst within 16.7 ms", app.all.median / plain.all.median <= 1.1 && app.all.worst <= 16.7],
    ["  app, the browser's input", press(app.press), "", true],
    ["  plain page, the browser's input", press(plain.press), "", true],
    ["  app, pressed by a script", press(app.script), "", true],
    ["  plain page, pressed by a script", press(plain.script), "", true],
  ];
  if (markdown) {
    console.log("| measure | result | target | met |\n|---|---|---|---|");
    for (const [what, result, budget, met] of lines) console.log(`| ${what} | ${result} | ${budget} | ${budget ? (met ? "yes" : "**no**") : ""} |`);
    console.log("\n| file as shipped | bytes | received | encoding |\n|---|---|---|---|");
    for (const file of shipped.files) console.log(`| ${file.name} | ${file.decoded} | ${file.transfer} | ${file.encoding} |`);
    console.log("\n| file of the development site | bytes | gzip -9 |\n|---|---|---|");
    for (const file of files) console.log(`| ${file.name} | ${file.bytes} | ${file.gzip} |`);
  } else {
    for (const [what, result, budget, met] of lines) console.log(`${what}: ${result}${budget ? ` (${budget}: ${met ? "met" : "NOT met"})` : ""}`);
    console.log("as shipped:");
    for (const file of shipped.files) console.log(`  ${file.name}: ${file.decoded} bytes, ${file.transfer} received (${file.encoding})`);
    console.log("the development site:");
    for (const file of files) console.log(`  ${file.name}: ${file.bytes} bytes, ${file.gzip} gzip`);
    const list = (values) => values.map((v) => v.toFixed(1)).join(" ");
    console.log(`load runs: app ${list(load.runs.app)}; twin ${list(load.runs.twin)}; plain ${list(load.runs.plain)}; the app's own first screen ${list(load.runs.appScreen)}`);
  }
}
