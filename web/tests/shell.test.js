// The shell in the browser: the splash (its first frame in the page itself), the menu's
// connectivity message under the browser's own offline emulation, and the browser's back button
// (from a table to the filled form, from the form to the menu).
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { Browser, kWorkedExample } from "./app.js";

/** @type {Browser} */
let browser;
before(async () => { browser = await Browser.start(); });
after(async () => { await browser.stop(); });

test("the splash fades its picture in, then the menu opens", async () => {
  const app = await browser.open({ toMenu: false });
  assert.equal(await app.screen(), "Splash");
  assert.equal(await app.text("title"), "Amortissements");
  const opacity = () => app.page.locator('[data-name="image"]').evaluate((e) => Number(getComputedStyle(e).opacity));
  const first = await opacity();
  await app.run(500);
  assert.ok((await opacity()) > first, "the picture fades in");
  await app.runUntil("MenuPage");
  assert.equal(await app.text("PageLoad.VosExercices"), "Tableaux d'amortissement");
  assert.equal(await app.visible("panel"), false, "online: no offline panel");
  assert.deepEqual(app.errors, []);
  await app.close();
});

/**
 * Every element of the screen area as drawn, in order: its tag, attributes, own text, box and
 * look (the loading note apart); runs in the page.
 */
function drawnScreen() {
  return [...document.querySelectorAll("#screen *:not(.loading)")].map((element) => {
    const box = element.getBoundingClientRect();
    const style = getComputedStyle(element);
    return {
      tag: element.localName,
      attributes: [...element.attributes].filter((a) => a.name !== "id" && a.name !== "style")
        .map((a) => `${a.name}=${a.name === "class" ? a.value.replace(/\s*firstFrame/, "") : a.value}`),
      text: [...element.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.textContent).join("").trim(),
      box: [box.x, box.y, box.width, box.height],
      look: [style.opacity, style.visibility, style.color, style.backgroundColor, style.font, style.gap],
    };
  });
}

test("the page paints the splash's first frame before its app has loaded, the very one the app then draws", async () => {
  const context = await browser.chromium.newContext();
  const page = await context.newPage();
  // The page's clock stopped: the app draws its first frame and no other.
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  // The app's module held back until the page's own first frame has been looked at.
  /** @type {() => void} */
  let release = () => {};
  const held = new Promise((resolve) => { release = () => resolve(undefined); });
  await page.route(/\/app(\.[0-9a-f]{10})?\.js$/, async (route) => { await held; await route.continue(); });
  await page.goto(browser.address, { waitUntil: "commit" });
  const picture = page.locator('#screen [data-name="image"]');
  await picture.evaluate((image) => /** @type {HTMLImageElement} */ (image).decode());
  // Chromium's own capture: Playwright's waits for the page's load, which the module holds.
  const cdp = await context.newCDPSession(page);
  const screenshot = async () => Buffer.from((await cdp.send("Page.captureScreenshot", { format: "png" })).data, "base64");
  const before = await page.evaluate(drawnScreen);
  const pixels = await screenshot();
  assert.equal(await page.evaluate(() => "amortissements" in window), false, "no app yet");
  assert.equal(await page.locator(".loading").isVisible(), false, "the note waits");
  // The note shows once loading has taken a second, under the rest, which does not move.
  await page.evaluate(() => { for (const animation of document.getAnimations()) animation.finish(); });
  assert.equal(await page.locator(".loading").isVisible(), true);
  assert.deepEqual(await page.evaluate(drawnScreen), before);

  release();
  await page.waitForFunction(() => "amortissements" in window);
  assert.equal(await page.evaluate(() => window.amortissements.app.screenName()), "Splash");
  assert.equal(await page.evaluate(() => window.amortissements.renderer.builds), 1);
  assert.equal(await page.locator(".loading").count(), 0);
  assert.deepEqual(await page.evaluate(drawnScreen), before, "the same elements, texts, places and look");
  assert.ok((await screenshot()).equals(pixels), "the same pixels");
  await context.close();
});

test("offline on the menu: the red message and the panel; back online: green, cleared after 4 s", async () => {
  const app = await browser.open();
  const context = app.page.context();
  // The screen is patched, not built again: the message keeps its element.
  await app.page.evaluate(() => {
    Object.assign(window, { messageBefore: document.querySelector('[data-name="textErreur"]'),
                            buildsBefore: window.amortissements.renderer.builds });
  });
  await context.setOffline(true);
  await app.page.waitForFunction(() => !navigator.onLine);
  await app.run(2100);
  assert.equal(await app.text("textErreur"), "Erreur de connection. Impossible de se connecter au serveur.");
  // The model's pure red, in the darker shade of it that reads at 4.5 to 1 on the page.
  assert.equal(await app.colour("textErreur"), "rgb(227, 0, 0)");
  assert.equal(await app.visible("panel"), true);
  assert.equal(await app.page.evaluate(() =>
    window.messageBefore === document.querySelector('[data-name="textErreur"]') &&
    window.buildsBefore === window.amortissements.renderer.builds), true);

  await context.setOffline(false);
  await app.page.waitForFunction(() => navigator.onLine);
  await app.run(2100);
  assert.equal(await app.text("textErreur"), "Connexion Reussite.");
  assert.equal(await app.colour("textErreur"), "rgb(0, 130, 0)");
  assert.equal(await app.visible("panel"), false);
  await app.run(4000);
  assert.equal(await app.text("textErreur"), "");
  assert.equal(await app.takesRoom("textErreur"), false);
  await app.close();
});

test("the back button goes back to the menu as « < Menu » does", async () => {
  const app = await browser.open();
  await app.openForm();
  await app.page.goBack();
  await app.runUntil("MenuPage");
  // Again, leaving by the screen's own button: the entry it had goes with it.
  const entries = await app.page.evaluate(() => history.length);
  await app.click("PageLoad.ExercicePassePartout");
  await app.runUntil("ExercicesForAll");
  await app.click("PageLoad.MenuPage");
  await app.runUntil("MenuPage");
  await app.run(100);
  assert.equal(await app.page.evaluate(() => history.state), null);
  assert.ok((await app.page.evaluate(() => history.length)) >= entries);
  await app.close();
});

test("the back button from a table goes to the form as it was filled, and from it to the menu", async () => {
  const app = await browser.open();
  await app.openForm();
  for (const [field, text] of kWorkedExample) await app.type(field, text);
  await app.click("PageLoad.Verification");
  await app.runUntil("ResultatTabConstant");
  // An advert shown over the table takes the first back.
  if (await app.page.locator("#interstitial").isVisible()) {
    await app.page.goBack();
    await app.run(50);
  }
  await app.page.goBack();
  await app.runUntil("Formulaire");
  for (const [field, text] of kWorkedExample) assert.equal(await app.text(field), text, field);
  await app.page.goBack();
  await app.runUntil("MenuPage");
  assert.deepEqual(app.errors, []);
  await app.close();
});

test("a screen's entry takes its name once the screen is drawn; a back press before that goes back all the same", async () => {
  const app = await browser.open();
  await app.openForm();
  const state = () => app.page.evaluate(() => history.state);
  assert.deepEqual(await state(), { amortScreen: "Formulaire" });
  for (const [field, text] of kWorkedExample) await app.type(field, text);
  // The page's time stands still but as the test runs it: no frame comes on its own.
  await app.page.clock.pauseAt((await app.page.evaluate(() => Date.now())) + 1);
  const press = () => app.page.evaluate(() => {
    /** @type {HTMLElement} */ (document.querySelector('[data-name="PageLoad.Verification"]')).click();
    return [window.amortissements.app.screenName(), history.state];
  });
  // The press draws the table at once; the entry's state waits for the frame.
  assert.deepEqual(await press(), ["ResultatTabConstant", { amortScreen: "Formulaire" }]);
  await app.run(50);
  assert.deepEqual(await state(), { amortScreen: "ResultatTabConstant" });

  // Back before the frame: the state meant for the entry left is dropped, not written on the one
  // gone back to, and the table's way back leads to the filled form.
  await app.page.goBack();
  await app.runUntil("Formulaire");
  assert.deepEqual((await press())[0], "ResultatTabConstant");
  await app.page.goBack();
  await app.runUntil("Formulaire");
  await app.run(100);
  assert.deepEqual(await state(), { amortScreen: "Formulaire" });
  for (const [field, text] of kWorkedExample) assert.equal(await app.text(field), text, field);
  // The entry gone back to kept its own state: back from the form is the menu.
  await app.page.goBack();
  await app.runUntil("MenuPage");
  assert.equal(await state(), null);
  assert.deepEqual(app.errors, []);
  await app.close();
});
