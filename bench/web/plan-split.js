// Where the plan screen's presses spend the page's own time: each call into the module (its
// press, its frame, the screen's tree or its changes as JSON, with their sizes) and the
// renderer's build or apply of them, in headless Chromium against the Release site
// (AMORT_SITE for another), three rounds of the three presses of bench/web/plan-bench.js.
// usage: node bench/web/plan-split.js
import { launch, serve } from "../../web/tests/browser.js";
const server = await serve(8690);
const { newContext, close } = await launch();
const click = (page, n) => page.evaluate((n) => document.querySelector(`[data-name="${n}"]`).click(), n);
try {
  const context = await newContext();
  const page = await context.newPage();
  await page.setViewportSize({ width: 412, height: 860 });
  await page.goto(server.address);
  await page.waitForFunction(() => window.amortissements?.app.screenName() === "MenuPage", null, { timeout: 20000 });
  await page.evaluate(() => {
    const { app, renderer } = window.amortissements;
    window.split = [];
    const wrap = (o, name) => { const f = o[name].bind(o); o[name] = (...a) => { const t = performance.now(); const r = f(...a); window.split.push([name, performance.now() - t, typeof r === "string" ? r.length : 0]); return r; }; };
    for (const n of ["frame", "press", "screen", "changes"]) wrap(app, n);
    for (const n of ["build", "apply"]) wrap(renderer, n);
  });
  for (let round = 0; round < 3; round++) {
    await click(page, "PageLoad.MenuPage").catch(() => {});
    await page.waitForFunction(() => window.amortissements.app.screenName() === "MenuPage");
    await click(page, "PageLoad.VosExercices");
    await page.waitForFunction(() => window.amortissements.app.screenName() === "YourExercices");
    await page.waitForTimeout(200);
    for (const [button, ready] of [["PageLoad.PlanComptable", null], ["PlanComptable.Calculer", "type"], ["ComparaisonDesPlans.Comparer", null]]) {
      if (ready) {
        await page.evaluate(() => { for (const [name, text] of [["valeurOrigine", "1 500 000"], ["miseEnService", "15/03/2019"], ["duree", "30"]]) { const f = document.querySelector(`[data-name="${name}"]`); f.value = text; f.dispatchEvent(new Event("input")); } });
      }
      await page.waitForTimeout(200);
      await page.evaluate(() => { window.split = []; });
      await click(page, button);
      await page.waitForTimeout(300);
      const s = await page.evaluate(() => window.split.filter(([, t]) => t > 0.05).map(([n, t, l]) => `${n} ${t.toFixed(2)}${l ? " (" + l + " B)" : ""}`).join(", "));
      console.log(`${button}: ${s}`);
    }
  }
} finally { await close(); await server.stop(); }
