// The page: loads the WebAssembly module, starts the app with the browser's services and drives
// it: frames from requestAnimationFrame while the model has one due, the DOM renderer after each
// frame, input, the keys and the back button into the model, the adverts' views, the service
// worker for the offline shell.
// Every call into the module goes through `guard`, so a failure shows a message instead of a
// blank page.

import createAmortissements from "./amortissements-web.js";
import { AdViews } from "./ads.js";
import { BackButton } from "./backButton.js";
import { decimalSeparator, followOnline } from "./device.js";
import { carryOut } from "./documents.js";
import { FailureNotice } from "./failure.js";
import { FrameLoop } from "./frames.js";
import { followKeys } from "./keys.js";
import { DomRenderer } from "./renderer.js";

/** @typedef {import("./types").App} App */

/**
 * Marks (Performance API) the moment what the DOM holds now has been painted: the next frame's
 * callback runs before its paint, a message posted from it after. For the benchmarks.
 * @param {string} name
 */
export function markPainted(name) {
  requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => performance.mark(name);
    channel.port2.postMessage(null);
  });
}

/**
 * A text as the module can hold it: an unpaired surrogate (a field may hold one, UTF-8 cannot)
 * becomes U+FFFD, as the runner shows bytes that are not UTF-8. The module's own conversion would
 * merge it with the next character.
 * @param {string} text
 */
function wellFormed(text) {
  return text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, "\uFFFD");
}

const failure = new FailureNotice();

// Where each picture is: its own name on the development site; the release bundle writes the
// content-hashed names here.
const kPictures = new Map(Object.entries(/** @type {Record<string, string>} */ (/* @PICTURES@ */ {})));

/**
 * What a frame or an event leaves to draw: the screen anew after a load, else what changed; the
 * adverts when they changed; a message when an action failed inside the module.
 * @param {App} app @param {DomRenderer} renderer @param {BackButton} backButton @param {AdViews} adViews
 * @param {() => void} built  called after a screen is built
 */
function syncer(app, renderer, backButton, adViews, built) {
  let adsVersion = -1;
  let internalErrors = 0;
  let firstScreen = true;
  return () => {
    if (app.screenChanged()) {
      renderer.build(JSON.parse(app.screen()));
      backButton.screenLoaded(app.screenName(), app.hasWayBack());
      built();
      if (firstScreen) {
        firstScreen = false;
        markPainted("amort:first-screen");
      }
    } else {
      const changes = app.changes();
      if (changes !== "[]") renderer.apply(JSON.parse(changes));
    }
    if (app.adsVersion() !== adsVersion) {
      const view = JSON.parse(app.ads());
      adsVersion = view.version;
      adViews.show(view);
    }
    const errors = app.internalErrors();
    if (errors > internalErrors) {
      internalErrors = errors;
      failure.actionFailed();
    }
  };
}

/**
 * The screen's renderer, what it hears going into the model as input.
 * @param {HTMLElement} screen @param {App} app
 * @param {(call: () => void) => void} input
 * @param {<T>(call: () => T) => T | undefined} guard
 */
function rendererOf(screen, app, input, guard) {
  return new DomRenderer(screen, {
    press: (id) => input(() => app.press(id)),
    pressCell: (id) => input(() => app.pressCell(id)),
    edit: (id, text) => input(() => app.setInputText(id, wellFormed(text))),
    // A module that has stopped takes nothing more.
    checkTyping: (id, before, proposed) =>
      guard(() => JSON.parse(app.checkTyping(id, wellFormed(before), wellFormed(proposed)))) ?? {
        accepted: false,
        text: before,
        refusal: "",
      },
    enterTarget: (id) => guard(() => app.enterTarget(id)) ?? 0,
    imageUrl: (image) => kPictures.get(image) ?? `${image}.png`,
  });
}

/** @param {import("./types").AmortissementsModule} module @param {App} app */
function run(module, app) {
  const screen = /** @type {HTMLElement} */ (document.getElementById("screen"));

  /** @template T @param {() => T} call @returns {T | undefined} */
  function guard(call) {
    if (failure.stopped) return undefined;
    try {
      return call();
    } catch (error) {
      frames.stop();
      failure.failed(error);
      return undefined;
    }
  }

  /** @param {number} now */
  function step(now) {
    guard(() => {
      app.frame(now);
      sync();
    });
  }

  // An input into the model, at the time it comes (the frames of an idle page have stopped).
  // After it, what the press asked to save or print is done, the press over; a press that asked
  // for another screen gets its frame at once; anything else is drawn at the next frame.
  /** @param {() => void} call */
  function input(call) {
    guard(() => {
      frames.catchUp();
      if (failure.stopped) return;
      call();
      if (app.documentsPending()) carryOut(JSON.parse(app.takeDocuments()));
      if (app.loadPending()) frames.runNow();
      else frames.wake();
    });
  }

  const renderer = rendererOf(screen, app, input, guard);
  const closeAdvert = () =>
    input(() => {
      app.closeInterstitial();
      sync();
    });
  const goBack = () => input(() => app.goBack());
  const escape = () => input(() => app.escape());
  const adViews = new AdViews(closeAdvert, (shown) => backButton.advertChanged(shown));
  const backButton = new BackButton(goBack, closeAdvert);
  // A screen's hidden parts, built while the page is idle, one at a time (the module's ahead()):
  // the model shows them then without a build of their elements (a plan's tables, its
  // comparison). A new screen stops it.
  const idle = (/** @type {() => void} */ call) =>
    "requestIdleCallback" in window ? requestIdleCallback(call, { timeout: 1000 }) : setTimeout(call, 100);
  const buildAhead = () => {
    const screenBuilt = renderer.builds;
    const next = () => {
      if (renderer.builds !== screenBuilt || failure.stopped) return;
      const part = guard(() => app.ahead());
      if (!part) return;
      guard(() => renderer.apply([JSON.parse(part)]));
      idle(next);
    };
    idle(next);
  };
  // The DOM in step with the model after a frame or an event.
  const sync = syncer(app, renderer, backButton, adViews, buildAhead);
  followKeys({
    advertShown: () => adViews.interstitialShown,
    closeAdvert,
    goBack,
    escape,
    page: () => screen.querySelector(".scroll.body"),
  });
  const frames = new FrameLoop(step, () => guard(() => app.nextFrameAt()) ?? -1);
  // What the module's timers change (an advert loaded) is drawn at the next frame.
  module.wakeFrames = () => frames.wake();
  followOnline((online) => input(() => app.setOnline(online)));

  // For tests and developers: the model's dump and the renderer, as the desktop's developer mode
  // gives them.
  Object.assign(window, { amortissements: { app, renderer, guard, frames } });
  // The first screen at once, not a frame later.
  step(performance.now());
  frames.start();
}

async function start() {
  const separator = decimalSeparator(location.search, navigator.language);
  /** @type {import("./types").AmortissementsModule} */
  let module;
  // The page's head has started compiling the WebAssembly; the module instantiates that.
  const compiled = window.amortWasm;
  try {
    module = await createAmortissements({
      onAbort: (/** @type {unknown} */ reason) => failure.failed(reason),
      instantiateWasm:
        compiled &&
        ((imports, receive) => {
          compiled
            .then((wasm) => WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm)))
            .catch((error) => failure.notLoaded(error));
          return {};
        }),
    });
  } catch (error) {
    failure.notLoaded(error);
    return;
  }
  try {
    run(module, new module.App(separator, navigator.onLine));
  } catch (error) {
    failure.failed(error);
  }
}

// The app shell is cached so that the app opens with no network (and then says it is offline).
// Registered once the page has loaded, so that caching the shell does not slow the first screen.
if ("serviceWorker" in navigator) {
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("service worker:", error));
  });
}
start();
