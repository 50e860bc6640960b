// "Écritures" in the browser at a phone's sizes: a line's button opens the accounts under its
// entry, in view; the account chosen shows on the line; Escape closes the list; the entries judged
// line by line, the verdict scrolled into view above the banner; Enter in the statement's number
// shows it.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { Browser, named } from "./app.js";

/** @type {Browser} */
let browser;
before(async () => { browser = await Browser.start(); });
after(async () => { await browser.stop(); });

/**
 * The element's box lies within the page's scrolling body, which ends above the banner, and is
 * no wider than the screen.
 * @param {import("./app.js").AppPage} app
 * @param {string} name
 */
async function expectInView(app, name) {
  const box = await app.page.locator(named(name)).boundingBox();
  const body = await app.page.locator(".scroll.body").first().boundingBox();
  const banner = await app.page.locator("#bannerBar").boundingBox();
  const viewport = app.page.viewportSize();
  assert.ok(box && body && banner && viewport, `${name}, page, banner and viewport all have boxes`);
  assert.ok(box.y >= body.y - 0.5, `${name} top ${box.y} below the page's top ${body.y}`);
  assert.ok(box.y + box.height <= Math.min(body.y + body.height, banner.y) + 0.5,
            `${name} bottom ${box.y + box.height} within the page and above the banner at ${banner.y}`);
  assert.ok(box.x >= 0 && box.x + box.width <= viewport.width + 0.5, `${name} within the screen's width`);
}

async function openEntries(/** @type {import("./app.js").AppPage} */ app) {
  await app.click("PageLoad.ExercicePassePartout");
  await app.runUntil("ExercicesForAll");
  await app.click("EcrituresEntry.Open");
  await app.runUntil("Ecritures");
}

for (const viewport of [{ width: 412, height: 860 }, { width: 360, height: 740 }]) {
  test(`an entry's accounts and its verdict are in view at ${viewport.width} × ${viewport.height}`, async () => {
    const app = await browser.open({ query: "?sep=,", viewport });
    await openEntries(app);
    assert.equal(await app.visible("e1.comptes"), false);
    await app.click("Ecritures.e1.l0");
    assert.equal(await app.visible("e1.comptes"), true);
    // The list from its first account, which has the focus; whole where the page has room.
    await expectInView(app, "Ecritures.e1.compte.0");
    if (viewport.height >= 860) await expectInView(app, "Ecritures.e1.compte.9");
    // The longest caption of the course's list fits the screen.
    await expectInView(app, "Ecritures.e1.compte.6");
    await app.click("Ecritures.e1.compte.2");
    assert.equal(await app.visible("e1.comptes"), false);
    assert.match(await app.text("Ecritures.e1.l0"), /^3481 Créances sur cessions\s+d'immobilisations$/);
    await app.type("e1.l0.debit", "72 000 DH");
    await app.click("Ecritures.e1.l1");
    await app.click("Ecritures.e1.compte.9");
    await app.type("e1.l1.credit", "72 000 DH");
    await app.click("Ecritures.CheckAnswers");
    assert.match(await app.text("e1.l0.retour"), /C'est le prix TTC/);
    assert.equal(await app.text("bilan"), "0 écriture juste sur 3.");
    await expectInView(app, "bilan");
    assert.deepEqual(app.errors, []);
    await app.close();
  });
}

/** The object name of the element with the keyboard focus. @param {import("./app.js").AppPage} app */
function focused(app) {
  return app.page.evaluate(() => document.activeElement?.getAttribute("data-name") ?? null);
}

for (const viewport of [{ width: 412, height: 860 }, { width: 360, height: 740 }]) {
  test(`by the keyboard, the focus goes to the accounts and back to the line at ${viewport.width} × ${viewport.height}`, async () => {
    const app = await browser.open({ query: "?sep=,", viewport });
    await openEntries(app);
    await app.page.locator(named("Ecritures.e1.l1")).focus();
    await app.page.keyboard.press("Enter");
    await app.run(50);
    assert.equal(await focused(app), "Ecritures.e1.compte.0");
    await expectInView(app, "Ecritures.e1.compte.0");
    await app.page.keyboard.press("Tab");
    assert.equal(await focused(app), "Ecritures.e1.compte.1");
    await app.page.keyboard.press("Space");
    await app.run(50);
    assert.equal(await app.visible("e1.comptes"), false);
    assert.equal(await focused(app), "Ecritures.e1.l1");
    await expectInView(app, "Ecritures.e1.l1");
    // Tab goes on to the line's amounts.
    await app.page.keyboard.press("Tab");
    assert.equal(await focused(app), "e1.l1.debit");
    assert.deepEqual(app.errors, []);
    await app.close();
  });
}

test("Escape closes the open list, the focus back on its line, then goes back to the menu", async () => {
  const app = await browser.open({ query: "?sep=," });
  await openEntries(app);
  await app.page.locator(named("Ecritures.e1.l0")).focus();
  await app.page.keyboard.press("Enter");
  await app.run(50);
  assert.equal(await app.visible("e1.comptes"), true);
  assert.equal(await focused(app), "Ecritures.e1.compte.0");
  await app.page.keyboard.press("Escape");
  await app.run(50);
  assert.equal(await app.visible("e1.comptes"), false);
  assert.equal(await app.screen(), "Ecritures");
  assert.equal(await focused(app), "Ecritures.e1.l0");
  assert.equal(await app.text("Ecritures.e1.l0"), "Ligne 1 : choisir un compte");
  await app.page.keyboard.press("Escape");
  await app.runUntil("MenuPage");
  assert.deepEqual(app.errors, []);
  await app.close();
});

test("each line's controls are named with their entry and line, the visible texts kept", async () => {
  const app = await browser.open({ query: "?sep=," });
  await openEntries(app);
  const { page } = app;
  await assert.doesNotReject(page.getByRole("textbox", { name: "Écriture 1, ligne 2, débit", exact: true }).waitFor());
  assert.equal(await page.getByRole("textbox", { name: "Écriture 3, ligne 3, crédit", exact: true }).getAttribute("data-name"),
               "e2.l2.credit");
  assert.equal(await page.getByRole("textbox", { name: /débit$/ }).count(), 9);
  assert.equal(await app.text("e0.l1.debit.caption"), "Débit");
  const line = page.getByRole("button", { name: "Écriture 2, ligne 1 : choisir un compte", exact: true });
  assert.equal(await line.getAttribute("data-name"), "Ecritures.e1.l0");
  assert.equal(await app.text("Ecritures.e1.l0"), "Ligne 1 : choisir un compte");
  await app.click("Ecritures.e1.l0");
  await app.click("Ecritures.e1.compte.2");
  assert.equal(await page.locator(named("Ecritures.e1.l0")).getAttribute("aria-label"),
               "Écriture 2, ligne 1 : 3481 Créances sur cessions d'immobilisations");
  assert.deepEqual(app.errors, []);
  await app.close();
});

test("Enter in the statement's number shows that statement", async () => {
  const app = await browser.open({ query: "?sep=." });
  await openEntries(app);
  await app.type("numeroEnonce", "16");
  await app.page.locator(named("numeroEnonce")).press("Enter");
  await app.run(50);
  assert.equal(await app.text("numero"), "Énoncé n° 16");
  assert.match(await app.text("e1.titre"), /amortissement dérogatoire/);
  assert.deepEqual(app.errors, []);
  await app.close();
});
