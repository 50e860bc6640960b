// When the app itself fails: a French message in the page, never a blank page, and what was typed
// stays on screen.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { Browser, named } from "./app.js";

/** @type {Browser} */
let browser;
before(async () => { browser = await Browser.start(); });
after(async () => { await browser.stop(); });

test("a module that cannot load shows why, in French", async () => {
  const context = await browser.chromium.newContext();
  const page = await context.newPage();
  await page.route("**/*.wasm", (route) => route.abort());
  await page.goto(browser.address);
  await page.locator("#failure").waitFor({ state: "visible" });
  assert.match(await page.locator("#failureText").textContent() ?? "", /^Impossible de charger l'application\./);
  assert.equal(await page.locator("#failureReload").textContent(), "Recharger la page");
  assert.equal(await page.locator("#screen > *").count(), 0, "not the splash the page holds");
  assert.equal(await page.locator("#bannerBar").isVisible(), false);
  await context.close();
});

test("an error escaping the module stops the app and keeps the screen and what was typed", async () => {
  const app = await browser.open();
  await app.openForm();
  await app.type("inputTextvo", "700");
  // A call the view API refuses (a number where a text goes): the module throws.
  await app.page.evaluate(() => {
    const { app: module, guard } = window.amortissements;
    guard(() => module.setInputText(1, /** @type {any} */ (5)));
  });
  assert.equal(await app.page.locator("#failure").isVisible(), true);
  assert.match(await app.page.locator("#failureText").textContent() ?? "", /^Une erreur interne est survenue/);
  assert.equal(await app.page.locator(named("inputTextvo")).inputValue(), "700");
  assert.equal(await app.visible("PageLoad.Verification"), true);
  await app.close();
});

test("a module of the page that cannot be fetched shows why, in French, not « Chargement… » for good", async () => {
  const context = await browser.chromium.newContext();
  const page = await context.newPage();
  await page.route(/\/tables(\.[0-9a-f]{10})?\.js$/, (route) => route.abort());
  await page.goto(browser.address);
  await page.locator("#failure").waitFor({ state: "visible" });
  assert.match(await page.locator("#failureText").textContent() ?? "", /^Impossible de charger l'application\./);
  assert.equal(await page.locator(".loading").count(), 0);
  assert.equal(await page.locator("#screen > *").count(), 0, "not the splash the page holds");
  assert.equal(await page.locator("#bannerBar").isVisible(), false);
  await context.close();
});
