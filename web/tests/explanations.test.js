// Explaining a cell in the browser: a click on a filled cell of either table (the grid, the rate
// header, the degressive rate columns), or Enter or Space on it from the keyboard, shows in
// `explication` the native runner's text for the same presses, in the ',' locale; a row with
// nothing in it is not in the page, so nothing there can be pressed (the model's press of an
// empty cell closes the explanation: tests/web/WebSessionTest.cpp). Each table is one tab stop
// whose filled cells the arrow keys, Home and End move between; each cell is a button named by
// its figure.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { Browser, kWorkedExample, named, nativeDumps, shown } from "./app.js";

/** @type {Browser} */
let browser;
before(async () => { browser = await Browser.start(); });
after(async () => { await browser.stop(); });

/** @typedef {import("./app.js").AppPage} AppPage */

const kForm = ["open Formulaire", ...kWorkedExample.map(([field, text]) => `type ${field} ${text}`)];

/** The worked example's table screen, in the ',' locale. @param {string} button @param {string} screen */
async function openTable(button, screen) {
  const app = await browser.open({ query: "?sep=," });
  await app.openForm();
  for (const [field, text] of kWorkedExample) await app.type(field, text);
  await app.click(button);
  await app.runUntil(screen);
  return app;
}

/** The name of the cell whose button has the focus. @param {AppPage} app */
function focusedCell(app) {
  return app.page.evaluate(() => document.activeElement?.closest("[data-name]")?.getAttribute("data-name") ?? "");
}

for (const [button, screen, cells] of [
  ["PageLoad.Verification", "ResultatTabConstant",
   ["amo1", "amo2", "cumamo2", "vna2", "vna6", "date1", "date6", "vo3", "Taux4", "textTaux"]],
  ["PageLoad.Verification2", "ResultatTabDegressif",
   ["amo1", "vna5", "textConstant[0]", "textDegressif[3]", "textARetenir[3]", "taux.annee2", "date2"]],
]) {
  test(`${screen}: a click on a cell shows the native runner's explanation of it`, async () => {
    const app = await openTable(/** @type {string} */ (button), /** @type {string} */ (screen));
    const names = /** @type {string[]} */ (cells);
    const dumps = nativeDumps([...kForm, `press ${button}`, "dump", ...names.flatMap((cell) => [`press ${cell}`, "dump"]),
                               "press ExplicationDuTableau.Fermer", "dump"], ",");
    assert.equal(dumps.length, names.length + 2);
    assert.equal(await app.text("explication"), shown(dumps[0].labels.explication), "the introduction");
    assert.equal(await app.visible("ExplicationDuTableau.Fermer"), false);
    for (const [index, cell] of names.entries()) {
      await app.click(cell);
      const expected = dumps[index + 1].labels.explication;
      assert.notEqual(expected, dumps[index].labels.explication, `${cell} changes the panel natively`);
      assert.equal(await app.text("explication"), shown(expected), cell);
    }
    assert.equal(await app.visible("ExplicationDuTableau.Fermer"), true);
    // The panel is read out when it changes: the focus stays on the cell.
    assert.equal(await app.page.locator(named("explication")).getAttribute("aria-live"), "polite");

    // A row with nothing in it is not drawn, and its cells are not in the page: no button to
    // focus or press.
    const empty = await app.page.evaluate(() => {
      const { renderer } = window.amortissements;
      return [...renderer.bound.values()].some((entry) => entry.object.name === "amo9") ||
        document.querySelector('[data-name="amo9"]') !== null;
    });
    assert.equal(empty, false, "no element of an empty row");

    await app.click(names[0]);
    await app.click("ExplicationDuTableau.Fermer");
    assert.equal(await app.text("explication"), shown(dumps[dumps.length - 1].labels.explication));
    assert.equal(await app.visible("ExplicationDuTableau.Fermer"), false);
    assert.deepEqual(app.errors, []);
    assert.equal(await app.page.evaluate(() => window.amortissements.app.internalErrors()), 0);
    await app.close();
  });
}

test("from the keyboard: a table is one tab stop, the arrows move between its cells, Enter and Space explain", async () => {
  const app = await openTable("PageLoad.Verification2", "ResultatTabDegressif");
  // One tab stop a table: its first filled cell.
  const stops = await app.page.evaluate(() =>
    [...document.querySelectorAll(".table")].map((table) =>
      [...table.querySelectorAll("button")].filter((button) => button.tabIndex === 0)
        .map((button) => button.closest("[data-name]")?.getAttribute("data-name"))));
  assert.deepEqual(stops, [["taux.annee1"], ["date1"]]);

  await app.page.locator(`${named("date1")} button`).focus();
  /** @type {[string, string][]} */
  const moves = [["ArrowRight", "vo1"], ["End", "vna1"], ["ArrowDown", "vna2"], ["ArrowRight", "vna2"],
                 ["ArrowLeft", "cumamo2"], ["Home", "date2"], ["ArrowUp", "date1"], ["ArrowUp", "date1"]];
  for (const [key, cell] of moves) {
    await app.page.keyboard.press(key);
    assert.equal(await focusedCell(app), cell, `${key} to ${cell}`);
  }
  // The last row of the plan is the fifth: below it nothing is drawn.
  for (let i = 0; i < 6; i++) await app.page.keyboard.press("ArrowDown");
  assert.equal(await focusedCell(app), "date5");

  const dumps = nativeDumps([...kForm, "press PageLoad.Verification2", "press date5", "dump", "press amo5", "dump"], ",");
  await app.page.keyboard.press("Enter");
  await app.run(50);
  assert.equal(await app.text("explication"), shown(dumps[0].labels.explication));
  for (const key of ["ArrowRight", "ArrowRight", "ArrowRight"]) await app.page.keyboard.press(key);
  assert.equal(await focusedCell(app), "amo5");
  await app.page.keyboard.press("Space");
  await app.run(50);
  assert.equal(await app.text("explication"), shown(dumps[1].labels.explication));
  // Tab leaves the table from the cell that had the focus, and Shift+Tab comes back to it.
  await app.page.keyboard.press("Tab");
  assert.notEqual(await focusedCell(app), "amo5");
  await app.page.keyboard.press("Shift+Tab");
  assert.equal(await focusedCell(app), "amo5");
  assert.deepEqual(app.errors, []);
  await app.close();
});

test("a cell is a button named by its figure, inside its cell; the rate header a button in its heading", async () => {
  const app = await openTable("PageLoad.Verification", "ResultatTabConstant");
  const plan = app.page.getByRole("table");
  assert.equal(await plan.getByRole("columnheader").count(), 6, "the column headers are no buttons");
  assert.equal(await plan.getByRole("cell", { name: "583,3333" }).getByRole("button", { name: "583,3333" }).count(), 1);
  assert.equal(await plan.getByRole("rowheader").first().getByRole("button").textContent(), "Du: 3/19\nAu: 12/19");
  const rate = app.page.getByRole("heading", { name: /^Le Taux/ });
  assert.equal(await rate.getByRole("button").count(), 1);
  assert.equal(await rate.getAttribute("data-name"), "textTaux");
  await app.close();
});

test("the cell pressed is filled, as the desktop fills its selection, until another is pressed", async () => {
  const app = await openTable("PageLoad.Verification", "ResultatTabConstant");
  const fill = (/** @type {string} */ name) => app.page.locator(named(name)).evaluate((cell) => getComputedStyle(cell).backgroundColor);
  const before = await fill("amo2");
  await app.click("amo2");
  assert.equal(await fill("amo2"), "rgb(211, 227, 251)");
  await app.click("vna3");
  assert.equal(await fill("vna3"), "rgb(211, 227, 251)");
  assert.equal(await fill("amo2"), before);
  await app.close();
});
