// The table form in the browser, typed key by key: every figure of the linear and of the
// degressive table equals the native runner's for the same entries, in both locales; a bad entry
// shows its French message; the tables are real tables that fit a phone, their period staying in
// place when the figures scroll.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { Browser, kWorkedExample, named, nativeDump, shown } from "./app.js";

/** @type {Browser} */
let browser;
before(async () => { browser = await Browser.start(); });
after(async () => { await browser.stop(); });

/** @param {"," | "."} separator */
async function openForm(separator) {
  const app = await browser.open({ query: `?sep=${separator}` });
  await app.openForm();
  return app;
}

for (const [separator, button, screen] of [[",", "PageLoad.Verification", "ResultatTabConstant"],
                                           [",", "PageLoad.Verification2", "ResultatTabDegressif"],
                                           [".", "PageLoad.Verification", "ResultatTabConstant"]]) {
  test(`${screen} in the '${separator}' locale shows the native runner's figures`, async () => {
    const app = await openForm(/** @type {"," | "."} */ (separator));
    for (const [field, text] of kWorkedExample) await app.type(field, text);
    await app.click(button);
    await app.runUntil(screen);
    const expected = nativeDump(["open Formulaire", ...kWorkedExample.map(([f, t]) => `type ${f} ${t}`),
                                 `press ${button}`], /** @type {"," | "."} */ (separator));
    assert.equal(expected.screen, screen);
    const names = await app.labelNames();
    let cells = 0;
    for (const name of names) {
      assert.ok(name in expected.labels, `${name} is in the native dump`);
      assert.equal(await app.text(name), shown(expected.labels[name]), name);
      if (/^(date|vo|Taux|amo|cumamo|vna)[0-9]+$/.test(name)) cells += 1;
    }
    // The page holds the cells of the rows drawn, those with a figure; an empty row has none.
    const stems = ["date", "vo", "Taux", "amo", "cumamo", "vna"];
    const drawn = Array.from({ length: 11 }, (_, k) => k + 1)
      .filter((k) => stems.some((stem) => expected.labels[`${stem}${k}`] !== ""));
    assert.ok(drawn.length >= 5 && drawn.length < 11);
    assert.equal(cells, 6 * drawn.length, "every cell of the rows drawn compared");
    assert.ok(expected.labels.vna1.includes(separator) || separator === ".");
    assert.equal(await app.visible("ExportDuTableau.Exporter"), true);
    assert.equal(await app.visible("ExportDuTableau.Imprimer"), true);
    assert.deepEqual(app.errors, []);
    await app.close();
  });
}

test("a bad entry shows the form's French message", async () => {
  const app = await openForm(",");
  const entries = [["inputTextna", "2"], ...kWorkedExample.slice(1)];
  for (const [field, text] of entries) await app.type(field, text);
  await app.click("PageLoad.Verification");
  const expected = nativeDump(["open Formulaire", ...entries.map(([f, t]) => `type ${f} ${t}`),
                               "press PageLoad.Verification"], ",");
  assert.equal(await app.screen(), "Formulaire");
  assert.ok(expected.labels.infosText.length > 0);
  assert.equal(await app.text("infosText"), shown(expected.labels.infosText));
  await app.close();
});

/**
 * The table screen of the worked example (or with another VO) on a phone `width` px wide.
 * @param {string} button @param {string} screen @param {number} width @param {string} [vo]
 */
async function openTable(button, screen, width, vo = "700") {
  const app = await browser.open({ query: "?sep=,", viewport: { width, height: 860 } });
  await app.openForm();
  for (const [field, text] of kWorkedExample) await app.type(field, field === "inputTextvo" ? vo : text);
  await app.click(button);
  await app.runUntil(screen);
  return app;
}

/**
 * What the page shows of a table: its box's widths, its header cells, which rows are shown, and
 * where its cells of the first and the last column are.
 * @param {import("./app.js").AppPage} app @param {string} name
 */
function tableView(app, name) {
  return app.page.locator(named(name)).evaluate((box) => {
    const table = /** @type {HTMLTableElement} */ (box.querySelector("table"));
    const rows = [...table.tBodies[0].rows];
    const left = (/** @type {Element} */ cell) => cell.getBoundingClientRect().left;
    return {
      scrollWidth: box.scrollWidth,
      clientWidth: box.clientWidth,
      boxLeft: box.getBoundingClientRect().left,
      boxRight: box.getBoundingClientRect().right,
      headers: [...table.tHead?.rows[0].cells ?? []].map((cell) => ({ tag: cell.tagName, scope: cell.getAttribute("scope"),
                                                                        text: cell.textContent })),
      rowHeaders: rows.map((row) => `${row.cells[0].tagName} ${row.cells[0].getAttribute("scope")}`),
      shown: rows.map((row) => !row.hidden && row.getBoundingClientRect().height > 0),
      firstLeft: rows.map((row) => left(row.cells[0])),
      lastRight: rows.map((row) => row.cells[row.cells.length - 1].getBoundingClientRect().right),
      position: getComputedStyle(rows[0].cells[0]).position,
      tabIndex: box.tabIndex,
      role: box.getAttribute("role"),
    };
  });
}

for (const vo of ["700", "1234567"]) {
  test(`at 412 px both plans show all six columns for VO ${vo}, their empty rows left out`, async () => {
    for (const [button, screen, drawn] of [["PageLoad.Verification", "ResultatTabConstant", 6],
                                           ["PageLoad.Verification2", "ResultatTabDegressif", 5]]) {
      const app = await openTable(/** @type {string} */ (button), /** @type {string} */ (screen), 412, vo);
      const plan = await tableView(app, "tableau.grille");
      assert.ok(plan.scrollWidth <= plan.clientWidth, `${screen}: ${plan.scrollWidth} px in ${plan.clientWidth}`);
      assert.deepEqual(plan.headers.map((cell) => [cell.tag, cell.scope, cell.text]),
                       ["Période", "VO", "Taux", "Annuité", "Cumul", "VNA"].map((text) => ["TH", "col", text]));
      // The rows drawn, each named by its period; the empty ones are not in the page.
      assert.deepEqual(plan.rowHeaders, Array(drawn).fill("TH row"));
      assert.deepEqual(plan.shown, Array(drawn).fill(true));
      assert.equal(plan.position, "sticky");
      assert.deepEqual(await fontSizes(app), { period: "12px", figure: "12px" }, "the tables' size");
      assert.equal(plan.tabIndex, -1, "nothing to scroll: no tab stop");
      assert.equal(await app.page.locator(named("tableau.grille")).evaluate((box) => box.classList.contains("moreRight")),
                   false, "nothing beyond the edge: no fade");
      if (screen === "ResultatTabDegressif") {
        const rates = await tableView(app, "taux.grille");
        assert.ok(rates.scrollWidth <= rates.clientWidth);
        assert.deepEqual(rates.headers.map((cell) => cell.text),
                         ["Année", "Taux linéaire restant", "Taux dégressif", "Taux retenu"]);
        // The year numbers only name their rows: a year without rates is not drawn.
        assert.deepEqual(rates.shown, Array(5).fill(true));
      }
      await app.close();
    }
  });
}

/**
 * The font sizes of the plan's first period and first annuity.
 * @param {import("./app.js").AppPage} app
 */
async function fontSizes(app) {
  const size = (/** @type {string} */ name) =>
    app.page.locator(named(name)).evaluate((cell) => getComputedStyle(cell).fontSize);
  return { period: await size("date1"), figure: await size("amo1") };
}

// A nine-digit VO: its float texts ("1,666667E+08") at the smaller size the view decides fit a
// 412 px phone, the whole table at that size; at 360 px they scroll behind the fade.
for (const [button, screen] of [["PageLoad.Verification", "ResultatTabConstant"],
                                ["PageLoad.Verification2", "ResultatTabDegressif"]]) {
  test(`${screen}: a nine-digit VO's table fits 412 px in smaller texts, and scrolls at 360 px`, async () => {
    for (const [width, fits] of [[412, true], [360, false]]) {
      const app = await openTable(button, screen, /** @type {number} */ (width), "999999999");
      assert.match(await app.text("amo1"), /^[0-9],[0-9]+E\+08$/);
      assert.deepEqual(await fontSizes(app), { period: "9px", figure: "9px" });
      const plan = await tableView(app, "tableau.grille");
      const fade = await app.page.locator(named("tableau.grille")).evaluate((box) => box.classList.contains("moreRight"));
      if (fits) {
        assert.ok(plan.scrollWidth <= plan.clientWidth, `${plan.scrollWidth} px in ${plan.clientWidth}`);
        assert.equal(fade, false, "nothing beyond the edge: no fade");
      } else {
        assert.ok(plan.scrollWidth > plan.clientWidth, "wider than the screen");
        assert.equal(fade, true, "a fade at the right edge");
      }
      assert.deepEqual(app.errors, []);
      await app.close();
    }
  });
}

test("at 360 px the period stays in place while the figures scroll sideways", async () => {
  const app = await openTable("PageLoad.Verification", "ResultatTabConstant", 360, "1234567");
  const before = await tableView(app, "tableau.grille");
  assert.ok(before.scrollWidth > before.clientWidth, "wider than the screen");
  // Its cells are what the keyboard reaches; the box itself is no tab stop.
  assert.equal(before.tabIndex, -1);
  assert.equal(before.role, null);
  // The horizontal wheel and Shift with the wheel scroll it, as a swipe does.
  const box = app.page.locator(named("tableau.grille"));
  const scrollLeft = () => box.evaluate((element) => element.scrollLeft);
  // The table fades out at its right edge: the sign that more lies that way.
  const fades = () => box.evaluate((element) => element.classList.contains("moreRight") &&
    getComputedStyle(element).getPropertyValue("mask-image") !== "none");
  assert.equal(await fades(), true, "a fade at the right edge");
  await box.hover();
  await app.page.mouse.wheel(40, 0);
  await app.page.waitForFunction((name) => /** @type {HTMLElement} */ (document.querySelector(`[data-name="${name}"]`)).scrollLeft > 0,
                                 "tableau.grille");
  await box.evaluate((element) => { element.scrollLeft = 0; });
  await app.page.keyboard.down("Shift");
  await app.page.mouse.wheel(0, 40);
  await app.page.keyboard.up("Shift");
  await app.page.waitForFunction((name) => /** @type {HTMLElement} */ (document.querySelector(`[data-name="${name}"]`)).scrollLeft > 0,
                                 "tableau.grille");
  await box.evaluate((element) => { element.scrollLeft = element.scrollWidth; });
  const after = await tableView(app, "tableau.grille");
  assert.ok(await scrollLeft() > 0);
  await app.page.waitForFunction((name) => !document.querySelector(`[data-name="${name}"]`)?.classList.contains("moreRight"),
                                 "tableau.grille");
  assert.equal(await fades(), false, "scrolled to its end, no fade");
  assert.deepEqual(after.firstLeft, before.firstLeft, "the period has not moved");
  // The last column has come into view, up to the box's edge.
  const shownRows = after.shown.map((shown, row) => [shown, row]).filter(([shown]) => shown).map(([, row]) => Number(row));
  for (const row of shownRows) assert.ok(after.lastRight[row] <= after.boxRight);

  // From the keyboard: the focus on the period of the first year, End takes it to its VNA,
  // scrolled into view.
  await box.evaluate((element) => { element.scrollLeft = 0; });
  await app.page.locator(`${named("date1")} button`).focus();
  await app.page.keyboard.press("End");
  assert.equal(await app.page.evaluate(() => document.activeElement?.parentElement?.dataset.name), "vna1");
  const vna = await app.page.locator(named("vna1")).evaluate((cell) => cell.getBoundingClientRect().right);
  const left = await scrollLeft();
  assert.ok(left > 0 && vna <= after.boxRight + 0.5, `the VNA scrolled into view: ${left}, ${vna} in ${after.boxRight}`);
  assert.deepEqual(app.errors, []);
  await app.close();
});
