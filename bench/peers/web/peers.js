// The web app's peers for bench/web/web-bench.js, written from the app's own pages in this run:
//   - the static twin: the first screen the app paints (the splash), as static HTML with the
//     same stylesheet and pictures, no script;
//   - the plain-JS page: the same DOM (the splash, the form, the linear table) built by a few
//     lines of createElement (plain.js) from trees taken from the app.
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
// The files the peers share with the app: its style sheet, manifest and pictures, under the names
// the site gives them (the release bundle's carry a digest).
const shared = /\.(css|webmanifest|png)$/;

// The body's tree, [tag, isSvg, attributes, children] with texts as strings; runs in the page.
export function bodyTree() {
  /** @param {Node} node @returns {any} */
  const tree = (node) => {
    if (node.nodeType === Node.TEXT_NODE) return node.textContent;
    const element = /** @type {Element} */ (node);
    return [element.localName, element.namespaceURI === "http://www.w3.org/2000/svg",
      [...element.attributes].map((a) => [a.name, a.value]),
      [...element.childNodes].filter((n) => n.nodeType === Node.ELEMENT_NODE || n.nodeType === Node.TEXT_NODE)
        .filter((n) => !(n instanceof HTMLScriptElement)).map(tree)];
  };
  return [...document.body.childNodes].filter((n) => n.nodeType === Node.ELEMENT_NODE || n.nodeType === Node.TEXT_NODE).map(tree);
}

// The page's head without its scripts and preloads, and with the policy's inline styles allowed
// (the twin's elements carry what the app's script set on their style).
function staticHead(site) {
  const page = readFileSync(path.join(site, "index.html"), "utf8");
  const head = page.slice(page.indexOf("<head>"), page.indexOf("</head>") + 7)
    .replace(/<script[^>]*>[^<]*<\/script>\s*/g, "")
    .replace(/<link rel="modulepreload"[^>]*>\s*/g, "")
    .replace("style-src 'self'", "style-src 'self' 'unsafe-inline'");
  return head;
}

/**
 * The shared files, and a service worker's name, which tools/web-nginx asks of a folder it
 * serves (the peers register none).
 * @param {string} dir @param {string} site
 */
function copyShared(dir, site) {
  for (const name of readdirSync(site).filter((name) => shared.test(name))) {
    copyFileSync(path.join(site, name), path.join(dir, name));
  }
  writeFileSync(path.join(dir, "sw.js"), "// The peers register no worker.\n");
}

/** The static twin of `html` (the app's document at its first screen). */
export function writeStaticTwin(site, html) {
  const dir = mkdtempSync(path.join(tmpdir(), "amort-twin-"));
  const body = html.slice(html.indexOf("<body"), html.lastIndexOf("</body>") + 7)
    .replace(/<script[^>]*>[^<]*<\/script>/g, "");
  writeFileSync(path.join(dir, "index.html"), `<!doctype html>\n<html lang="fr">\n${staticHead(site)}\n${body}\n</html>\n`);
  copyShared(dir, site);
  return dir;
}

/** The plain-JS page: the trees of the splash, the form and the linear table. */
export function writePlainPage(site, trees) {
  const dir = mkdtempSync(path.join(tmpdir(), "amort-plain-"));
  const head = staticHead(site).replace("</head>", '  <script type="module" src="plain.js"></script>\n</head>');
  writeFileSync(path.join(dir, "index.html"), `<!doctype html>\n<html lang="fr">\n${head}\n<body></body>\n</html>\n`);
  writeFileSync(path.join(dir, "tree.js"), `export const trees = ${JSON.stringify(trees)};\n`);
  copyFileSync(path.join(here, "plain.js"), path.join(dir, "plain.js"));
  copyShared(dir, site);
  return dir;
}
