// The web app's budgets, in headless Chromium against the Release site (build/wasm/site):
//   - transfer size, gzip, of everything the page loads up to the menu (budget 200 KB);
//   - page load to the first painted screen, against a static page of the same size that does
//     nothing, both measured in this run (budget 2x);
//   - the press of "Tableau linéaire" to the painted table, in the page, over many presses: the
//     median and the worst (budget one frame, 16.7 ms).
// usage: node bench/web/web-bench.js [--runs N] [--presses N] [--markdown] [--detail]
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
const detail = args.includes("--detail");  // each press's moments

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
  // The press is a real one through the browser's input (the button held 60 ms, as a finger
  // does, then released: the click), timed from the click event's own time stamp. "Painted" is
  // when the frame that first showed the table was presented (Element Timing's renderTime of its
  // first cell); beside it, the moment the main thread had handed that frame over (a message
  // posted from its animation frame callback). The bench adds no frames of its own: an idle page
  // stays idle.
  const bench = await context.newPage();
  await bench.goto(server.address);
  await bench.waitForFunction(() => window.amortissements?.app.screenName() === "MenuPage", null, { timeout: 20000 });
  await bench.evaluate(() => {
    /** @type {Record<string, number>} */
    const press = {};
    Object.assign(window, { benchPress: press });
    addEventListener("click", (event) => {
      if (!(event.target instanceof Element) || event.target.closest("[data-name]")?.getAttribute("data-name") !== "PageLoad.Verification") return;
      press.at = event.timeStamp;
      press.start = performance.now();
      press.idle = window.amortissements.frames.request === null ? 1 : 0;
    }, { capture: true });
    addEventListener("click", () => {
      if (press.start === undefined || press.built !== undefined) return;
      press.built = performance.now();  // the press, the runtime's frame, the DOM built
      document.body.getBoundingClientRect();
      press.laidOut = performance.now();  // style and layout
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => { press.handedOver = performance.now(); };
        channel.port2.postMessage(null);
      });
    });
    // The table's first cell is marked for Element Timing as it is inserted, before its paint:
    // the element that holds its text, the button a pressable cell puts it in.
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
  });
  const entries = { inputTextna: "5", inputTextdaj: "15", inputTextdam: "3", inputTextdaa: "19", inputTextvo: "700" };
  const measured = [];
  for (let i = 0; i < presses; i++) {
    await bench.evaluate((fields) => {
      const find = (name) => /** @type {HTMLElement} */ (document.querySelector(`[data-name="${name}"]`));
      find("PageLoad.VosExercices").click();
      find("PageLoad.LoadNextExercice").click();
      for (const [name, text] of Object.entries(fields)) {
        const field = /** @type {HTMLInputElement} */ (find(name));
        field.value = text;
        field.dispatchEvent(new Event("input"));
      }
      for (const key of Object.keys(window.benchPress)) delete window.benchPress[key];
    }, entries);
    // Every other press from a script instead (the button's click(), at a random moment of a
    // frame): the page's own path, without the browser's input pipeline.
    const byScript = i % 2 === 1;
    await bench.waitForTimeout(100 + Math.random() * 17);  // the form's frames have ended
    if (byScript) {
      await bench.evaluate(() => setTimeout(() => /** @type {HTMLElement} */ (document.querySelector('[data-name="PageLoad.Verification"]')).click(), Math.random() * 16.7));
    } else {
      const button = bench.locator('[data-name="PageLoad.Verification"]');
      await button.scrollIntoViewIfNeeded();
      const box = await button.boundingBox();
      if (!box) throw new Error("no button");
      await bench.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
      await bench.mouse.down();
      await bench.waitForTimeout(60);
      await bench.mouse.up();
    }
    await bench.waitForFunction(() => window.benchPress.presented !== undefined && window.benchPress.handedOver !== undefined, null, { timeout: 5000 });
    const press = await bench.evaluate(() => ({ ...window.benchPress }));
    if (await bench.evaluate(() => !document.querySelector('[data-name="vna1"]')?.textContent)) throw new Error("no table");
    measured.push({
      total: press.presented - press.at,
      handedOver: press.handedOver - press.at,
      wait: press.start - press.at,
      work: press.laidOut - press.start,
      build: press.built - press.start,
      idle: press.idle,
      byScript,
    });
    if (detail) console.error(JSON.stringify(measured.at(-1), (key, value) => typeof value === "number" ? Number(value.toFixed(1)) : value));
    await bench.evaluate(() => /** @type {HTMLElement} */ (document.querySelector('[data-name="PageLoad.MenuPage"]')).click());
  }
  await bench.close();
  /** @param {typeof measured} series */
  const summary = (series) => ({
    median: median(series.map((m) => m.total)), worst: Math.max(...series.map((m) => m.total)), count: series.length,
    handedOverMedian: median(series.map((m) => m.handedOver)), handedOverWorst: Math.max(...series.map((m) => m.handedOver)),
    waitMedian: median(series.map((m) => m.wait)),
    workMedian: median(series.map((m) => m.work)), workWorst: Math.max(...series.map((m) => m.work)),
    buildMedian: median(series.map((m) => m.build)),
    idle: series.filter((m) => m.idle).length,
  });
  results.press = summary(measured.filter((m) => !m.byScript));
  results.scriptPress = summary(measured.filter((m) => m.byScript));

  const ratio = results.load.app / results.load.baseline;
  const lines = [
    ["transfer, gzip (up to the menu)", `${kb(results.transfer)} KB`, "at most 200 KB", results.transfer <= 200000],
    ["load to the first painted screen", `${results.load.app.toFixed(1)} ms (static twin ${results.load.baseline.toFixed(1)} ms, ${ratio.toFixed(2)}x)`, "within 2x", ratio <= 2],
    ["press of « Tableau linéaire » to the painted table (the browser's input)", `${results.press.median.toFixed(1)} ms median, ${results.press.worst.toFixed(1)} ms worst (${results.press.count} presses, the page idle at ${results.press.idle}); the frame handed over ${results.press.handedOverMedian.toFixed(1)} ms median, ${results.press.handedOverWorst.toFixed(1)} ms worst`, "within 16.7 ms", results.press.worst <= 16.7],
    ["  the same, pressed by a script", `${results.scriptPress.median.toFixed(1)} ms median, ${results.scriptPress.worst.toFixed(1)} ms worst (${results.scriptPress.count} presses, the page idle at ${results.scriptPress.idle}); the frame handed over ${results.scriptPress.handedOverMedian.toFixed(1)} ms median, ${results.scriptPress.handedOverWorst.toFixed(1)} ms worst`, "within 16.7 ms", results.scriptPress.worst <= 16.7],
    ["  of which the work (press, runtime frame, DOM built, style and layout)", `${results.press.workMedian.toFixed(1)} ms median (${results.press.buildMedian.toFixed(1)} ms to the DOM built), ${results.press.workWorst.toFixed(1)} ms worst; the click reached the page ${results.press.waitMedian.toFixed(1)} ms after its time stamp`, "", true],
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
