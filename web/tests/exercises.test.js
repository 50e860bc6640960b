// The run of exercises in the browser: each kind solved in turn, its solution the native
// runner's for the same figures (one of them in the ',' locale, with a decimal sale price), then
// a bad entry's French message.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { Browser, kExercises, nativeDump, shown } from "./app.js";

/** @type {Browser} */
let browser;
before(async () => { browser = await Browser.start(); });
after(async () => { await browser.stop(); });


test("each exercise solved in turn shows the native runner's solution", async () => {
  const app = await browser.open({ query: "?sep=," });
  await app.click("PageLoad.ExercicePassePartout");
  await app.runUntil("ExercicesForAll");
  await app.click("PageLoad.LoadNextExercice");
  for (const [screen, check, entries] of kExercises) {
    await app.runUntil(/** @type {string} */ (screen));
    assert.equal(await app.visible("image"), false);
    for (const [field, text] of /** @type {string[][]} */ (entries)) await app.type(field, text);
    await app.click(/** @type {string} */ (check));
    const expected = nativeDump([`open ${screen}`, ...(/** @type {string[][]} */ (entries)).map(([f, t]) => `type ${f} ${t}`),
                                 `press ${check}`], ",");
    assert.ok(expected.labels.resultatExercice.length > 0, `${screen} is solved natively`);
    assert.equal(await app.text("resultatExercice"), shown(expected.labels.resultatExercice), screen);
    assert.equal(await app.visible("image"), true);
    assert.equal(await app.visible("exercice"), false);
    await app.click(screen === "Exercice4" ? "PageLoad.MenuPage" : "PageLoad.LoadNextExercice");
    // The interstitial the run prepared may show at the next check: close it as a user would.
    if (await app.page.locator("#interstitial").isVisible()) await app.page.click("#interstitialClose");
  }
  await app.runUntil("MenuPage");
  assert.deepEqual(app.errors, []);
  await app.close();
});

test("an exercise with an entry missing shows its French message", async () => {
  const app = await browser.open({ query: "?sep=." });
  await app.click("PageLoad.ExercicePassePartout");
  await app.runUntil("ExercicesForAll");
  await app.click("PageLoad.LoadNextExercice");
  await app.runUntil("Exercice1");
  const entries = /** @type {string[][]} */ (kExercises[0][2]).filter(([field]) => field !== "mtVente");
  for (const [field, text] of entries) await app.type(field, text);
  await app.click("KeyboardInput.Verification");
  const expected = nativeDump(["open Exercice1", ...entries.map(([f, t]) => `type ${f} ${t}`),
                               "press KeyboardInput.Verification"], ".");
  assert.ok(expected.labels.textError.length > 0);
  assert.equal(await app.text("textError"), shown(expected.labels.textError));
  assert.equal(await app.visible("image"), false);
  // Either separator typed in the decimal field enters the device's.
  await app.type("mtVente", "12,5");
  assert.equal(await app.text("mtVente"), "12.5");
  await app.type("mtVente", "12.5");
  assert.equal(await app.text("mtVente"), "12.5");
  const dump = JSON.parse(await app.page.evaluate(() => window.amortissements.app.dump()));
  assert.equal(dump.fields.mtVente, "12.5", "the model reads what the field shows");
  await app.close();
});
