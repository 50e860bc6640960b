// Installed and offline: once the page has loaded, its service worker holds the app shell, so
// the app opens with the server gone and the network off, and then says it is offline.
import assert from "node:assert/strict";
import { test } from "node:test";
import { Browser } from "./app.js";

test("the app opens from the service worker with the network off", async () => {
  const browser = await Browser.start();
  try {
    const page = await (await browser.chromium.newContext()).newPage();
    await page.goto(browser.address);
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    // A page loaded once the worker is active goes through it.
    await page.reload();
    assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
    const manifest = await page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
    assert.equal(manifest.name, "Amortissements");
    assert.equal(manifest.lang, "fr");

    await browser.server?.stop();
    await page.context().setOffline(true);
    await page.clock.install({ time: 0 });
    await page.reload();
    await page.waitForFunction(() => "amortissements" in window);
    for (let i = 0; i < 60 && await page.evaluate(() => window.amortissements.app.screenName()) !== "MenuPage"; i++) {
      await page.clock.runFor(100);
    }
    await page.clock.runFor(100);
    assert.equal(await page.locator('[data-name="textErreur"]').textContent(),
                 "Erreur de connection. Impossible de se connecter au serveur.");
    assert.equal(await page.locator('[data-name="panel"]').isVisible(), true);
    assert.equal(await page.locator("#failure").isVisible(), false);
  } finally {
    await browser.stop();
  }
});
