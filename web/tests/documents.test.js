// Export and print in the browser: "Exporter (CSV)" downloads, under the plan's default name, the
// very bytes the native runner's `export` writes for the same entries, in both locales, with
// nothing refused by the page's policy; "Imprimer / PDF" opens the browser's print on the print
// sheet, which alone shows in print: the title, the asset, the rate header, the tables and the
// chart, on one A4 page that holds every VNA of the table.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { Browser, kWorkedExample, named, nativeDump, nativeExport, shown } from "./app.js";

/** @type {Browser} */
let browser;
before(async () => { browser = await Browser.start(); });
after(async () => { await browser.stop(); });

/** Runs in the page before its scripts: counts the calls of the browser's print. */
function countPrints() {
  Object.assign(window, { amortPrints: 0 });
  window.print = () => { /** @type {any} */ (window).amortPrints += 1; };
}

/**
 * A table screen of the given entries.
 * @param {"," | "."} separator @param {string} button @param {string} screen @param {string[][]} entries
 */
async function openTable(separator, button, screen, entries) {
  const app = await browser.open({ query: `?sep=${separator}`, initScript: countPrints });
  await app.openForm();
  for (const [field, text] of entries) await app.type(field, text);
  await app.click(button);
  await app.runUntil(screen);
  return app;
}

/** @param {string[][]} entries @param {string} button */
function script(entries, button) {
  return ["open Formulaire", ...entries.map(([field, text]) => `type ${field} ${text}`), `press ${button}`];
}

for (const separator of /** @type {("," | ".")[]} */ ([",", "."])) {
  for (const [button, screen, name] of [["PageLoad.Verification", "ResultatTabConstant", "amortissement-lineaire.csv"],
                                        ["PageLoad.Verification2", "ResultatTabDegressif", "amortissement-degressif.csv"]]) {
    test(`${screen}, '${separator}' locale: the CSV downloaded is the native runner's export`, async () => {
      const app = await openTable(separator, button, screen, kWorkedExample);
      const downloaded = app.page.waitForEvent("download");
      await app.click("ExportDuTableau.Exporter");
      const download = await downloaded;
      assert.equal(download.suggestedFilename(), name);
      const bytes = readFileSync(await download.path());
      const expected = nativeExport(script(kWorkedExample, button), separator);
      assert.deepEqual(bytes, expected);
      assert.deepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], "a byte-order mark first");
      assert.ok(bytes.toString("utf8").split("\r\n")[1].includes(separator === "," ? "Période;VO" : "Période,VO"));
      assert.deepEqual(await app.violations(), []);
      assert.deepEqual(app.errors, []);
      await app.close();
    });
  }
}

/**
 * What shows of the page in print: the screen, the sheet, and the sheet's texts.
 * @param {import("./app.js").AppPage} app
 */
function printed(app) {
  return app.page.evaluate(() => {
    const sheet = document.getElementById("printSheet");
    const showing = (/** @type {Element | null} */ element) => element !== null && getComputedStyle(element).display !== "none";
    return {
      screen: showing(document.getElementById("phone")),
      sheet: showing(sheet),
      title: sheet?.querySelector("h1")?.textContent,
      paragraphs: [...sheet?.querySelectorAll("p") ?? []].map((p) => p.textContent),
      tables: [...sheet?.querySelectorAll("table") ?? []].map((table) =>
        [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent))),
      bars: sheet?.querySelectorAll(".chart .bars rect").length,
    };
  });
}

/** The number of pages of a PDF, and its text when poppler's pdftotext is there. @param {Buffer} pdf */
function pdfFacts(pdf) {
  const pages = (pdf.toString("latin1").match(/\/Type\s*\/Page(?!s)/g) ?? []).length;
  const result = spawnSync("pdftotext", ["-", "-"], { input: pdf, encoding: "utf8" });
  return { pages, text: result.status === 0 ? result.stdout : null };
}

// A long plan: the page still holds both its tables and the chart.
const kTenYears = [["inputTextna", "10"], ...kWorkedExample.slice(1)];

for (const [button, screen, entries, title, years] of [
  ["PageLoad.Verification", "ResultatTabConstant", kWorkedExample, "Tableau linéaire", 5],
  ["PageLoad.Verification2", "ResultatTabDegressif", kWorkedExample, "Tableau dégressif", 5],
  ["PageLoad.Verification2", "ResultatTabDegressif", kTenYears, "Tableau dégressif", 10],
]) {
  test(`${screen}, ${years} years: "Imprimer / PDF" prints the sheet alone, on one A4 page`, async () => {
    const lines = /** @type {string[][]} */ (entries);
    const app = await openTable(",", /** @type {string} */ (button), /** @type {string} */ (screen), lines);
    const expected = nativeDump(script(lines, /** @type {string} */ (button)), ",");
    let rows = 0;
    while (rows < 11 && expected.labels[`date${rows + 1}`] !== "") rows += 1;
    assert.ok(rows >= /** @type {number} */ (years));
    await app.click("ExportDuTableau.Imprimer");
    assert.equal(await app.page.evaluate(() => /** @type {any} */ (window).amortPrints), 1, "the print opens once");
    const onScreen = await printed(app);
    assert.equal(onScreen.screen, true);
    assert.equal(onScreen.sheet, false, "the sheet is for print only");

    await app.page.emulateMedia({ media: "print" });
    const sheet = await printed(app);
    assert.equal(sheet.screen, false);
    assert.equal(sheet.sheet, true);
    assert.equal(sheet.title, title);
    assert.match(sheet.paragraphs[0] ?? "", /^Amortissement (linéaire|dégressif) — Durée : (5|10) ans — Acquisition : 15\/03\/19 — VO : 700$/);
    const grid = sheet.tables[sheet.tables.length - 1];
    assert.deepEqual(grid[0], ["Période", "VO", "Taux", "Annuité", "Cumul", "VNA"]);
    assert.equal(grid.length, rows + 1);
    for (let r = 1; r < grid.length; r++) {
      assert.deepEqual(grid[r], ["date", "vo", "Taux", "amo", "cumamo", "vna"].map((stem) => shown(expected.labels[`${stem}${r}`])));
    }
    if (screen === "ResultatTabDegressif") {
      assert.equal(sheet.tables.length, 2);
      assert.deepEqual(sheet.tables[0][0], ["Année", "Taux linéaire restant", "Taux dégressif", "Taux retenu"]);
      assert.equal(sheet.tables[0][1][3], expected.labels["textARetenir[0]"]);
    } else {
      assert.equal(sheet.paragraphs[1], shown(expected.labels.textTaux));
    }
    assert.equal(sheet.bars, rows);

    const facts = pdfFacts(await app.page.pdf({ preferCSSPageSize: true }));
    assert.equal(facts.pages, 1, "one A4 page");
    if (facts.text !== null) {
      for (let r = 1; r <= rows; r++) {
        assert.ok(facts.text.includes(expected.labels[`vna${r}`].replace(/=0$/, "")), `vna${r} is on the page`);
      }
      assert.ok(facts.text.includes(title));
    }
    await app.page.emulateMedia({ media: "screen" });
    await app.page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    assert.equal(await app.page.locator("#printSheet").count(), 0, "gone once printed");
    assert.equal(await app.visible("ExportDuTableau.Imprimer"), true);
    assert.deepEqual(await app.violations(), []);
    assert.deepEqual(app.errors, []);
    await app.close();
  });
}

test("a print from the browser's own menu, with no sheet, shows the screen without its advert", async () => {
  const app = await openTable(",", "PageLoad.Verification", "ResultatTabConstant", kWorkedExample);
  await app.page.emulateMedia({ media: "print" });
  assert.equal(await app.page.locator("#bannerBar").isVisible(), false);
  assert.equal(await app.visible("vna1"), true);
  await app.close();
});
