// Headless Chromium for the browser tests and the screenshots: Debian's chromium (or the one a
// setting names), driven by playwright-core, against the site served on 127.0.0.1.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, "../..");
export const site = process.env.AMORT_SITE ?? path.join(root, "build/wasm/site");

/** The browser: AMORT_CHROMIUM, or chromium on PATH, or Debian's. */
function chromiumPath() {
  if (process.env.AMORT_CHROMIUM) return process.env.AMORT_CHROMIUM;
  for (const dir of (process.env.PATH ?? "").split(path.delimiter)) {
    const candidate = path.join(dir, "chromium");
    if (dir && existsSync(candidate)) return candidate;
  }
  return "/usr/bin/chromium";
}

/**
 * Starts the site's server on a free port from `port`; resolves with its address and a stop.
 * @param {number} port
 * @returns {Promise<{address: string, stop: () => Promise<void>}>}
 */
export async function serve(port = 8180) {
  const work = mkdtempSync(path.join(tmpdir(), "amort-serve-"));
  const addressFile = path.join(work, "address");
  const server = spawn("/usr/bin/python3",
    [path.join(root, "tools/web-serve"), site, "--port", String(port), "--quiet", "--address-file", addressFile],
    { stdio: ["ignore", "ignore", "inherit"] });
  for (let i = 0; i < 200 && !existsSync(addressFile); i++) {
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
  const address = readFileSync(addressFile, "utf8").trim();
  const stop = async () => {
    if (server.exitCode === null && server.signalCode === null) {
      const ended = new Promise((resolve) => server.once("exit", resolve));
      server.kill();
      await ended;
    }
    rmSync(work, { recursive: true, force: true });
  };
  return { address, stop };
}

/**
 * A headless Chromium with a fresh profile of its own and no background traffic; each context it
 * opens is a fresh visitor (no cache, no service worker). The sandbox is off only for root, where
 * Chromium will not start with it.
 */
export async function launch() {
  const asRoot = process.getuid?.() === 0;
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    chromiumSandbox: !asRoot,
    args: ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           ...(asRoot ? ["--no-sandbox"] : [])],
  });
  /** A phone-sized context. @param {{width: number, height: number}} [viewport] */
  const newContext = (viewport = { width: 412, height: 860 }) => browser.newContext({
    viewport,
    deviceScaleFactor: 1,
    locale: "fr-FR",
    serviceWorkers: "allow",
  });
  return { browser, newContext, close: () => browser.close() };
}
