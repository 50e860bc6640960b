// The table form in the browser, typed key by key: every figure of the linear and of the
// degressive table equals the native runner's for the same entries, in both locales; a bad entry
// shows its French message; the fields refuse what the desktop's refuse.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { Browser, nativeDump, shown } from "./app.js";

/** @type {Browser} */
let browser;
before(async () => { browser = await Browser.start(); });
after(async () => { await browser.stop(); });

const kEntries = [["inputTextna", "5"], ["inputTextdaj", "15"], ["inputTextdam", "3"],
                  ["inputTextdaa", "19"], ["inputTextvo", "700"]];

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
    for (const [field, text] of kEntries) await app.type(field, text);
    await app.click(button);
    await app.runUntil(screen);
    const expected = nativeDump(["open Formulaire", ...kEntries.map(([f, t]) => `type ${f} ${t}`),
                                 `press ${button}`], /** @type {"," | "."} */ (separator));
    assert.equal(expected.screen, screen);
    const names = await app.labelNames();
    let cells = 0;
    for (const name of names) {
      assert.ok(name in expected.labels, `${name} is in the native dump`);
      assert.equal(await app.text(name), shown(expected.labels[name]), name);
      if (/^(date|vo|Taux|amo|cumamo|vna)[0-9]+$/.test(name)) cells += 1;
    }
    assert.equal(cells, 66, "every cell of the grid compared");
    assert.ok(expected.labels.vna1.includes(separator) || separator === ".");
    assert.deepEqual(app.errors, []);
    await app.close();
  });
}

test("a bad entry shows the form's French message", async () => {
  const app = await openForm(",");
  const entries = [["inputTextna", "2"], ...kEntries.slice(1)];
  for (const [field, text] of entries) await app.type(field, text);
  await app.click("PageLoad.Verification");
  const expected = nativeDump(["open Formulaire", ...entries.map(([f, t]) => `type ${f} ${t}`),
                               "press PageLoad.Verification"], ",");
  assert.equal(await app.screen(), "Formulaire");
  assert.ok(expected.labels.infosText.length > 0);
  assert.equal(await app.text("infosText"), shown(expected.labels.infosText));
  await app.close();
});

test("the fields take what the desktop's take: integers, at most 9 digits", async () => {
  const app = await openForm(",");
  await app.type("inputTextvo", "7a0.5");
  assert.equal(await app.text("inputTextvo"), "705");
  await app.type("inputTextvo", "-1234567890");
  assert.equal(await app.text("inputTextvo"), "-123456789");
  const dump = JSON.parse(await app.page.evaluate(() => window.amortissements.app.dump()));
  assert.equal(dump.fields.inputTextvo, "-123456789", "the model has what the field shows");
  assert.equal(await app.page.locator('[data-name="inputTextvo"]').getAttribute("inputmode"), "numeric");
  await app.close();
});
