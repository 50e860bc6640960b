// The app for screen readers, in the browser: axe-core on every screen finds nothing serious or
// critical; each field is named by its caption, "< Menu" is "Retour au menu", the messages are
// announced (the red ones as alerts), hidden objects are out of the accessibility tree, the tables
// are tables with column headers, the splash picture has its text alternative.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";
import { Browser, kWorkedExample, named, tour } from "./app.js";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

/** @type {Browser} */
let browser;
before(async () => { browser = await Browser.start(); });
after(async () => { await browser.stop(); });

/** @typedef {import("./app.js").AppPage} AppPage */

/**
 * The violations of impact serious or critical axe-core finds on the page as it is now, each as
 * "rule: the elements".
 * @param {AppPage} app
 */
async function seriousViolations(app) {
  // Evaluated through the debugger rather than added as a script: the page's policy allows no
  // script of its own that it does not serve.
  await app.page.evaluate(axeSource);
  const violations = await app.page.evaluate(async () => {
    const axe = /** @type {any} */ (window).axe;
    const result = await axe.run(document, { resultTypes: ["violations"] });
    return result.violations.map((/** @type {any} */ v) => ({
      id: v.id, impact: v.impact, targets: v.nodes.map((/** @type {any} */ n) => n.target.join(" ")),
    }));
  });
  return violations.filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => `${v.id}: ${v.targets.join(", ")}`);
}

/** @param {AppPage} app @param {string} where */
async function assertNoSeriousViolation(app, where) {
  assert.deepEqual(await seriousViolations(app), [], where);
}

test("axe-core finds nothing serious or critical on any screen", async () => {
  for (const width of [412, 360]) {
    const app = await browser.open({ query: "?sep=,", viewport: { width, height: 800 }, toMenu: false });
    await tour(app, (stop) => assertNoSeriousViolation(app, `${stop} at ${width} px`));
    assert.deepEqual(app.errors, []);
    await app.close();
  }
});

test("fields are named by their captions, « < Menu » is « Retour au menu », messages are announced", async () => {
  const app = await browser.open();
  await app.openForm();
  const captions = await app.page.evaluate(() =>
    [...document.querySelectorAll("#screen input")].map((field) => {
      const label = /** @type {HTMLInputElement} */ (field).labels?.[0];
      return [/** @type {HTMLElement} */ (field).dataset.name, label?.dataset.name ?? "", label?.textContent ?? ""];
    }));
  assert.equal(captions.length, 6);
  for (const [field, label, caption] of captions) {
    assert.equal(label, `${field}.caption`);
    assert.ok(caption.length > 0);
    // The accessible name is the caption.
    assert.equal(await app.page.getByRole("textbox", { name: caption, exact: true }).getAttribute("data-name"), field);
  }
  assert.equal(await app.page.getByRole("button", { name: "Retour au menu", exact: true }).getAttribute("data-name"),
               "PageLoad.MenuPage");
  assert.equal(await app.page.locator(named("infosText")).getAttribute("role"), "alert");
  // The header's short title is for the eye; the page's heading is the whole title.
  assert.equal(await app.page.getByRole("heading", { level: 1 }).textContent(), "Votre tableau d'amortissement");
  assert.equal(await app.text("title"), "Votre tableau");

  await app.click("PageLoad.MenuPage");
  await app.runUntil("MenuPage");
  assert.equal(await app.page.locator(named("textErreur")).getAttribute("aria-live"), "polite");
  assert.equal(await app.page.locator("#screen").getAttribute("aria-live"), null, "the screen itself is not read out");
  await app.close();
});

test("hidden objects are out of the accessibility tree; tables have column headers; the picture its alternative", async () => {
  const app = await browser.open({ toMenu: false });
  assert.match(await app.page.getByRole("img").getAttribute("alt") ?? "", /^Logo d'Amortissements/);
  await app.runUntil("MenuPage");
  await app.run(100);
  // Online: the offline panel is hidden, and so is the advert's close button.
  assert.equal(await app.page.getByRole("heading", { name: "Pas de connexion internet" }).count(), 0);
  assert.equal(await app.page.getByRole("button", { name: "Fermer" }).count(), 0);
  assert.equal(await app.page.getByRole("dialog").count(), 0);

  await app.openForm();
  for (const [field, text] of kWorkedExample) await app.type(field, text);
  await app.click("PageLoad.Verification2");
  await app.runUntil("ResultatTabDegressif");
  assert.equal(await app.page.getByRole("table").count(), 2);
  const plan = app.page.getByRole("table").nth(1);
  assert.deepEqual(await plan.getByRole("columnheader").allTextContents(),
                   ["Période", "VO", "Taux", "Annuité", "Cumul", "VNA"]);
  // Five drawn rows of records under the header row: the six empty ones are not in the tree.
  assert.equal(await plan.getByRole("row").count(), 6);
  assert.equal(await plan.getByRole("rowheader").first().textContent(), "Du: 3/19\nAu: 12/19");
  await app.close();
});
