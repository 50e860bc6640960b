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
  await app.openExercises();
  for (const exercise of kExercises) {
    await app.runUntil(exercise[0]);
    assert.equal(await app.visible("image"), false);
    await app.solveAsNative(exercise, ",");
    assert.equal(await app.visible("image"), true);
    assert.equal(await app.visible("exercice"), false);
    await app.leaveExercise(exercise[0]);
  }
  await app.runUntil("MenuPage");
  assert.deepEqual(app.errors, []);
  await app.close();
});

test("an exercise with an entry missing shows its French message", async () => {
  const app = await browser.open({ query: "?sep=." });
  await app.openExercises();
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
