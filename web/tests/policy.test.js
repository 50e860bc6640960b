// The page's Content-Security-Policy: only the app's own scripts, styles and pictures, its
// WebAssembly, requests to its own origin, no framing by another site. The app runs whole under
// it with nothing refused; what an injected text would need (an inline script or handler, an
// inline style, eval, a script from elsewhere) is refused.
import assert from "node:assert/strict";
import { createServer } from "node:http";
import { after, before, test } from "node:test";
import { Browser, kWorkedExample } from "./app.js";

/** @type {Browser} */
let browser;
before(async () => { browser = await Browser.start(); });
after(async () => { await browser.stop(); });

const kPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
  "img-src 'self'; connect-src 'self'; object-src 'none'; base-uri 'none'";

test("the page and its server state the policy; the app runs under it with nothing refused", async () => {
  const context = await browser.chromium.newContext();
  const response = await context.request.get(browser.address);
  assert.equal(response.headers()["content-security-policy"], `${kPolicy}; frame-ancestors 'none'`);
  const worker = await context.request.get(`${browser.address}sw.js`);
  assert.equal(worker.headers()["content-security-policy"], `${kPolicy}; frame-ancestors 'none'`);

  // Nothing inline in the page: no script, no style, no handler.
  const page = await response.text();
  assert.doesNotMatch(page, /<script(?![^>]*\ssrc=)|<style|\sstyle=|\son[a-z]+=/i);

  const app = await browser.open({ query: "?sep=," });
  assert.equal(await app.page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute("content"), kPolicy);
  await app.openForm();
  for (const [field, text] of kWorkedExample) await app.type(field, text);
  await app.click("PageLoad.Verification");
  await app.runUntil("ResultatTabConstant");
  assert.notEqual(await app.text("vna1"), "");
  await app.click("PageLoad.MenuPage");
  await app.runUntil("MenuPage");
  assert.deepEqual(await app.violations(), []);
  assert.deepEqual(app.errors, []);
  await app.close();
  await context.close();
});

test("an inline script or handler, an inline style, eval and a script from elsewhere are refused", async () => {
  const app = await browser.open();
  const foreign = browser.address.replace("127.0.0.1", "localhost");
  const outcome = await app.page.evaluate(async (foreignScript) => {
    const ran = /** @type {any} */ (window);
    const script = document.createElement("script");
    script.textContent = "window.inlineRan = true;";
    document.body.append(script);
    const handler = document.createElement("img");
    handler.setAttribute("onerror", "window.handlerRan = true");
    const failed = new Promise((resolve) => handler.addEventListener("error", resolve));
    handler.src = "missing.png";
    document.body.append(handler);
    await failed;
    const styled = document.createElement("p");
    styled.setAttribute("style", "color: rgb(1, 2, 3)");
    document.body.append(styled);
    let evaluated = true;
    try {
      (0, eval)("1");
    } catch {
      evaluated = false;
    }
    const elsewhere = document.createElement("script");
    elsewhere.src = `${foreignScript}frames.js`;
    const loaded = await new Promise((resolve) => {
      elsewhere.onload = () => resolve(true);
      elsewhere.onerror = () => resolve(false);
      document.body.append(elsewhere);
    });
    await new Promise((resolve) => setTimeout(resolve, 0));
    return { inline: ran.inlineRan === true, handler: ran.handlerRan === true, evaluated, loaded,
             colour: getComputedStyle(styled).color };
  }, foreign);
  await app.run(100);
  assert.deepEqual(outcome, { inline: false, handler: false, evaluated: false, loaded: false,
                              colour: await app.page.evaluate(() => getComputedStyle(document.body).color) });
  const refused = (await app.violations()).map((violation) => violation.split(":")[0]).sort();
  assert.deepEqual([...new Set(refused)],
                   ["script-src", "script-src-attr", "script-src-elem", "style-src-attr"]);
  // The app itself goes on.
  await app.click("PageLoad.VosExercices");
  await app.runUntil("YourExercices");
  await app.close();
});

test("another site cannot show the app in a frame", async () => {
  // Another origin on this machine (another port): a page that frames the app.
  const framing = createServer((request, response) => {
    response.writeHead(200, { "Content-Type": "text/html" });
    response.end(`<!doctype html><iframe src="${browser.address}"></iframe>`);
  });
  await new Promise((resolve) => framing.listen(0, "127.0.0.1", () => resolve(undefined)));
  const context = await browser.chromium.newContext();
  try {
    const page = await context.newPage();
    const port = /** @type {import("node:net").AddressInfo} */ (framing.address()).port;
    await page.goto(`http://127.0.0.1:${port}/`);
    const frame = await (await page.locator("iframe").elementHandle())?.contentFrame();
    await frame?.waitForLoadState("load");
    // Refused: the frame holds the browser's error page, not the app.
    assert.notEqual(frame?.url(), browser.address);
    assert.equal(await frame?.evaluate(() => "amortissements" in window), false);
  } finally {
    await context.close();
    framing.close();
  }
});
