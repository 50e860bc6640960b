// Builds the DOM of the active screen from the model the way the desktop renderer builds its
// widgets: once per screen load, each object an element carrying the object's name (data-name),
// its style role a CSS class; then after every frame only what changed is touched. Input edits
// and presses go back to the model. Texts go in with textContent only.
//
// What the model says beyond texts is drawn as the browser's own: a grid that is a table as a
// <table> (tables.js), a field's caption as its <label>, a button's spoken name as its
// aria-label, a message's announcement as a live region, a title's short form in the header
// with the whole title heading the page, the picture's text alternative as its alt, a label a
// press explains (a table cell) as a button inside it, a chart as inline SVG (chart.js) named by
// the heading above it and described by its summary.

import { drawChart } from "./chart.js";
import { createField, describeField, fieldId } from "./fields.js";
import { makeReachable, reachableNeeded } from "./scrolling.js";
import { TableView } from "./tables.js";

/** @typedef {import("./types").ScreenObject} ScreenObject */
/** @typedef {import("./types").Change} Change */
/** @typedef {import("./types").TypedText} TypedText */

/**
 * The wide screens of the stylesheet (its `--wide-screen`, the look's token), where a page that
 * widens takes the width; null when the stylesheet does not say.
 * @returns {MediaQueryList | null}
 */
function wideScreens() {
  const from = getComputedStyle(document.documentElement).getPropertyValue("--wide-screen").trim();
  return from ? matchMedia(`(min-width: ${from})`) : null;
}

/**
 * Brings an element the model asked for into the page's view, whole where it fits, within the
 * scrolling body (which ends above the banner), and no further than needed.
 * @param {HTMLElement} element
 */
function reveal(element) {
  if (element.hidden) return;
  element.scrollIntoView({ block: "nearest", inline: "nearest" });
}

/**
 * CSS colour of a label's colour as the model's view sends it ([r, g, b, a] in 0..255, already
 * readable on the page), or "" for the role's own.
 * @param {number[] | null | undefined} colour
 */
export function cssColour(colour) {
  if (!colour) return "";
  const [r, g, b, a] = colour;
  return `rgba(${r}, ${g}, ${b}, ${(a / 255).toFixed(3)})`;
}

/**
 * @typedef {object} Callbacks
 * @property {(id: number) => void} press       a button was pressed
 * @property {(id: number) => void} pressCell   a label that explains itself was pressed
 * @property {(id: number, text: string) => void} edit  a field's text was edited
 * @property {(id: number, before: string, proposed: string) => TypedText} checkTyping
 *           what the field takes of an edit
 * @property {(id: number) => number} enterTarget  where Enter in the field leads (0: nowhere)
 * @property {(image: string) => string} imageUrl   where a picture's image is
 */

/**
 * Where the children of an object go.
 * @typedef {object} Slot
 * @property {HTMLElement} element
 * @property {boolean} scrolls      it or a box round it scrolls
 * @property {string} layout
 * @property {TableView} [table]    the children are the cells of this table
 */

/**
 * An object's element; `after`, an element of its own that follows it (a field's refusal caption);
 * `text`, where a label's text goes when it is not the element itself (a pressable label's
 * button); `inTable`, the table the label is a cell of.
 * @typedef {{element: HTMLElement, object: ScreenObject, table?: TableView, after?: HTMLElement,
 *            text?: HTMLElement, inTable?: TableView}} Bound
 */

/**
 * A screen while it is built: its page, its tables, its scrolling body, the fields by the id of
 * their caption, where each container's children go, the latest heading (which names a table or
 * a chart under it), and the heading before each deferred container, whose objects come when it
 * is first shown (they are built then, from that heading on).
 * @typedef {{page: HTMLElement, tables: TableView[], body: {box: HTMLElement, heading: HTMLElement | null} | null,
 *            captioned: Map<number, ScreenObject>, slots: Map<number, Slot>, heading: HTMLElement | null,
 *            deferred: Map<number, HTMLElement | null>}} Building
 */

/**
 * A pressable label's text in its button; an empty one takes no focus and says nothing.
 * @param {HTMLElement} button @param {string} text
 */
function setPressableText(button, text) {
  button.textContent = text;
  button.hidden = text === "";
}

/**
 * What a builder is given: the object, whether it lies in a scroll area, the field it is the
 * caption of (a label), and the latest heading before it (which names a table or a chart).
 * @typedef {{object: ScreenObject, inScroll: boolean, field?: ScreenObject, heading: HTMLElement | null}} Place
 * @typedef {{element: HTMLElement, table?: TableView, after?: HTMLElement, text?: HTMLElement}} Built
 */

/** A layout box: a column, a row, a plain grid or a panel. @param {DomRenderer} _ @param {Place} place @returns {Built} */
function buildBox(_, { object }) {
  const element = document.createElement("div");
  element.className = `box ${object.kind}`;
  if (object.spacing !== undefined) element.style.gap = `${object.spacing}px`;
  if (object.kind === "grid") element.style.gridTemplateColumns = `repeat(${object.columns ?? 1}, auto)`;
  if (object.stretch) element.style.flexGrow = String(object.stretch);
  return { element };
}

/**
 * The page scrolls up and down; a scroll area inside it only sideways (a text wider than the
 * screen), its height following its content. The page keys move the page from anywhere (keys.js).
 * @param {DomRenderer} _ @param {Place} place @returns {Built}
 */
function buildScroll(_, { object, inScroll }) {
  const element = document.createElement("div");
  element.className = inScroll ? "scroll sideways" : "scroll body";
  // A page with a table or a chart takes a wide screen's width (the stylesheet's wide rules).
  if (object.widens) element.classList.add("widens");
  const content = document.createElement("div");
  content.className = "box column scrollContent";
  if (object.spacing !== undefined) content.style.gap = `${object.spacing}px`;
  element.append(content);
  return { element };
}

/** A label: a field's <label>, a heading, or a text. @param {DomRenderer} renderer @param {Place} place @returns {Built} */
function buildLabel(renderer, { object, field }) {
  /** @type {HTMLElement} */
  let element;
  if (field) {
    const label = document.createElement("label");
    label.htmlFor = fieldId(field.id);
    element = label;
  } else if (object.role === "title") {
    // The header's title is the page's heading, unless the page opens with the whole one.
    element = document.createElement(object.shortened ? "div" : "h1");
    if (object.shortened) element.setAttribute("aria-hidden", "true");
  } else {
    element = document.createElement(object.role === "heading" ? "h2" : "div");
  }
  const text = renderer.fillLabel(element, object);
  if (object.announcement === "alert") element.setAttribute("role", "alert");
  else if (object.announcement === "polite") element.setAttribute("aria-live", "polite");
  if (object.announcement) element.classList.add("live");
  return { element, text };
}

/**
 * Outlines a field a failed check is about (the words are in the label under it, read out as
 * they change, and the field's description while it is marked), or takes the outline away.
 * @param {HTMLInputElement} field @param {boolean} marked
 */
function markField(field, marked) {
  field.classList.toggle("marked", marked);
  if (marked) field.setAttribute("aria-invalid", "true");
  else if (!field.classList.contains("refused")) field.removeAttribute("aria-invalid");
  describeField(field);
}

/** The element id of the label that shows a field's mark. @param {number} label */
function markLabelId(label) {
  return `mark-${label}`;
}

/** A field and its refusal caption after it. @param {DomRenderer} renderer @param {Place} place @returns {Built} */
function buildInput(renderer, { object }) {
  const { field, refusal } = createField(object, {
    checkTyping: renderer.callbacks.checkTyping,
    edit: renderer.callbacks.edit,
    enter: (id) => renderer.enter(id),
  });
  // Named by the caption above it (its <label>), or by its caption alone; by its own name where
  // the caption is one of several alike on the screen (each entry's "Débit").
  if (object.accessibleName) field.setAttribute("aria-label", object.accessibleName);
  else if (object.caption && object.captionedBy === undefined) field.setAttribute("aria-label", object.caption);
  if (object.markLabel !== undefined) field.dataset.mark = markLabelId(object.markLabel);
  markField(field, object.marked ?? false);
  return { element: field, after: refusal };
}

/** @param {DomRenderer} renderer @param {Place} place @returns {Built} */
function buildButton(renderer, { object }) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "button";
  button.textContent = object.text ?? "";
  if (object.accessibleName) button.setAttribute("aria-label", object.accessibleName);
  const id = object.id;
  button.addEventListener("click", () => renderer.callbacks.press(id));
  return { element: button };
}

/** @param {DomRenderer} renderer @param {Place} place @returns {Built} */
function buildPicture(renderer, { object }) {
  const image = document.createElement("img");
  image.className = "picture";
  image.alt = object.description ?? "";
  image.src = renderer.callbacks.imageUrl(object.image ?? "");
  image.style.opacity = String(object.opacity ?? 1);
  return { element: image };
}

/** @param {DomRenderer} renderer @param {Place} place @returns {Built} */
function buildChart(renderer, { object, heading }) {
  const element = document.createElement("div");
  element.className = "chartBox";
  element.append(renderer.drawChart(object, heading));
  return { element };
}

/** A grid that is a table, named by the heading above it. @param {DomRenderer} _ @param {Place} place @returns {Built} */
function buildTable(_, { object, heading }) {
  const table = new TableView(object, heading);
  return { element: table.box, table };
}

/** The kinds of object that hold others. */
const kContainers = new Set(["column", "row", "grid", "scroll", "panel"]);

/** One builder a kind of object. @type {Record<string, (renderer: DomRenderer, place: Place) => Built>} */
const kBuilders = {
  table: buildTable,
  grid: buildBox,
  column: buildBox,
  row: buildBox,
  panel: buildBox,
  scroll: buildScroll,
  label: buildLabel,
  input: buildInput,
  button: buildButton,
  picture: buildPicture,
  chart: buildChart,
};

export class DomRenderer {
  /**
   * @param {HTMLElement} root      the screen area
   * @param {Callbacks} callbacks
   */
  constructor(root, callbacks) {
    this.root = root;
    this.callbacks = callbacks;
    /** @type {Map<number, Bound>} */
    this.bound = new Map();
    this.builds = 0;
    /** @type {ResizeObserver | null} */
    this.sizes = null;
    /** @type {HTMLElement | null} the box re-observed to lay out again (refitAfterLayout) */
    this.watched = null;
    /** @type {TableView[]} the screen's tables, laid out again at each change of size */
    this.tables = [];
    /** @type {Building | null} the screen built, kept for its deferred containers */
    this.building = null;
    this.refit = () => {};
    // The page shown holds a table or a chart (the model's `widens`): on a wide screen its
    // charts are drawn in their wide layout, and drawn again when the screen changes.
    this.widePage = false;
    /** @type {MediaQueryList | null | undefined} */
    this.wideScreens = undefined;
    // The screen area takes the focus when a screen is built (not a tab stop), so that Tab then
    // starts at the top of the new screen.
    this.root.tabIndex = -1;
    // The labels a press explains, by their buttons: one listener for them all, rather than one
    // each (a plan's tables have hundreds).
    /** @type {WeakMap<Element, number>} */
    this.cellIds = new WeakMap();
    this.root.addEventListener("click", (event) => {
      const button = event.target instanceof Element ? event.target.closest(".cellPress") : null;
      const id = button ? this.cellIds.get(button) : undefined;
      if (id !== undefined) this.callbacks.pressCell(id);
    });
  }

  /**
   * The element of an object of the active screen by its name, or null.
   * @param {string} name
   * @returns {HTMLElement | null}
   */
  element(name) {
    for (const { element, object } of this.bound.values()) {
      if (object.name === name) return element;
    }
    return null;
  }

  /**
   * Builds the screen anew from the model's description of it.
   * @param {ScreenObject[]} objects  parents before children; kept, and changed as the model's
   *   changes come
   */
  build(objects) {
    this.builds += 1;
    this.bound.clear();
    this.sizes?.disconnect();
    this.widePage = objects.some((object) => object.widens === true);
    if (this.wideScreens === undefined) {
      this.wideScreens = wideScreens();
      this.wideScreens?.addEventListener("change", () => {
        if (this.widePage) this.redrawCharts();
      });
    }
    const page = document.createElement("div");
    page.className = "page";
    /** @type {Building} */
    const building = {
      page,
      tables: [],
      body: null,
      captioned: new Map(),
      slots: new Map(),
      heading: null,
      deferred: new Map(),
    };
    this.building = building;
    // A field's caption is its <label>.
    for (const object of objects)
      if (object.captionedBy !== undefined) building.captioned.set(object.captionedBy, object);
    for (const object of objects) this.place(building, object);
    for (const table of building.tables) table.rove();
    this.describeCharts();
    this.nameMarks();
    const focusInScreen =
      document.activeElement === document.body ||
      document.activeElement === null ||
      this.root.contains(document.activeElement);
    // Read before the new page goes in: set, or read, after it, the scroll position lays the new
    // page out there and then, in the middle of the press.
    const scrolled = this.root.scrollTop !== 0;
    this.root.replaceChildren(page);
    // A new screen starts at its top, and so does the keyboard (unless it is elsewhere: the
    // advert's button).
    if (scrolled) this.root.scrollTop = 0;
    if (focusInScreen) this.root.focus({ preventScroll: true });
    this.observeSizes(building.tables, building.body);
  }

  /**
   * Builds the objects of a deferred container shown for the first time into it, as build()
   * would have (from the heading before it), before it shows; or a table's cells of the rows it
   * draws for the first time.
   * @param {number} id @param {ScreenObject[]} objects  parents before children
   */
  buildDeferred(id, objects) {
    const building = this.building;
    if (!building || !building.slots.has(id)) return;
    const after = building.heading;
    building.heading = building.deferred.get(id) ?? null;
    building.tables = [];
    for (const object of objects)
      if (object.captionedBy !== undefined) building.captioned.set(object.captionedBy, object);
    for (const object of objects) this.place(building, object);
    building.heading = after;
    for (const table of building.tables) {
      table.rove();
      this.tables.push(table);
      this.sizes?.observe(table.box);
      this.sizes?.observe(table.table);
    }
    this.describeCharts();
    this.nameMarks();
  }

  /**
   * Builds one object into its parent's element (a table's cell into its table), and keeps where
   * its children go.
   * @param {Building} building @param {ScreenObject} object
   */
  place(building, object) {
    const parent =
      object.parent === 0
        ? { element: building.page, scrolls: false, layout: "column" }
        : building.slots.get(object.parent);
    if (!parent) return;
    /** @type {Bound} */
    let bound;
    if (parent.table) {
      const [record, column] = object.cell ?? [-1, 0];
      const cell = parent.table.addCell(record, column);
      const text = this.fillLabel(cell, object);
      if (text) parent.table.addPressable(text, record, column);
      bound = { element: cell, object, text, inTable: parent.table };
    } else {
      bound = this.create(object, parent.scrolls, building.captioned.get(object.id), building.heading);
      if (parent.layout === "row") bound.element.classList.add("inRow");
      parent.element.append(bound.element);
      if (bound.after) parent.element.append(bound.after);
    }
    const { element } = bound;
    if (!object.shown) element.hidden = true;
    if (object.deferred) building.deferred.set(object.id, building.heading);
    this.bound.set(object.id, bound);
    if (object.kind === "label" && (element.tagName === "H1" || element.tagName === "H2")) {
      element.id ||= `heading-${object.id}`;
      building.heading = element;
    }
    if (bound.table) {
      building.tables.push(bound.table);
      building.slots.set(object.id, { element, scrolls: parent.scrolls, layout: "table", table: bound.table });
    } else if (kContainers.has(object.kind)) {
      const content = object.kind === "scroll" ? /** @type {HTMLElement} */ (element.firstElementChild) : element;
      if (object.pageTitle) {
        // The header shows the title's short form; the whole title heads the page.
        const title = document.createElement("h1");
        title.className = "pageTitle";
        title.id = "pageTitle";
        title.textContent = object.pageTitle;
        content.append(title);
        building.heading = title;
      }
      if (object.kind === "scroll" && !parent.scrolls) building.body ??= { box: element, heading: building.heading };
      building.slots.set(object.id, {
        element: content,
        scrolls: parent.scrolls || object.kind === "scroll",
        layout: object.kind,
      });
    }
  }

  /**
   * Laid out again at every change of size and of what shows: what scrolls and what has to be
   * reachable.
   * @param {TableView[]} tables @param {{box: HTMLElement, heading: HTMLElement | null} | null} body
   */
  observeSizes(tables, body) {
    this.tables = tables;
    this.refit = () => {
      // Everything read, then everything written: one layout for them all.
      const writes = this.tables.map((table) => table.measure());
      const bodyNeeded = body ? reachableNeeded(body.box, "y") : false;
      for (const write of writes) write();
      if (body) makeReachable(body.box, bodyNeeded, body.heading);
    };
    this.sizes = new ResizeObserver(this.refit);
    this.watched = body?.box ?? tables[0]?.box ?? null;
    for (const table of tables) {
      this.sizes.observe(table.box);
      this.sizes.observe(table.table);
    }
    if (body) {
      this.sizes.observe(body.box);
      this.sizes.observe(/** @type {Element} */ (body.box.firstElementChild));
    }
  }

  /**
   * Lays the screen out again once the browser has laid it out, in this frame: observed anew, a
   * box is reported at the next layout, so the sizes are read then without forcing a layout of
   * their own in the middle of the changes.
   */
  refitAfterLayout() {
    if (!this.sizes || !this.watched) return this.refit();
    this.sizes.unobserve(this.watched);
    this.sizes.observe(this.watched);
  }

  /**
   * An object's element, by its kind's builder (kBuilders).
   * @param {ScreenObject} object
   * @param {boolean} inScroll  it lies inside a scroll area
   * @param {ScreenObject | undefined} field  the field a label is the caption of
   * @param {HTMLElement | null} heading  the latest heading before it
   * @returns {Bound}
   */
  create(object, inScroll, field, heading) {
    const build = kBuilders[object.kind === "grid" && object.table ? "table" : object.kind] ?? kBuilders.panel;
    const built = build(this, { object, inScroll, field, heading });
    const { element } = built;
    // A label has its name and role from fillLabel already.
    if (object.kind !== "label") {
      element.setAttribute("data-name", object.name);
      if (object.role) element.classList.add(`role-${object.role}`);
    }
    return { ...built, object };
  }

  /**
   * A chart's SVG, named by the heading above it.
   * @param {ScreenObject} object
   * @param {HTMLElement | null} heading
   */
  drawChart(object, heading) {
    const wide = this.widePage && (this.wideScreens?.matches ?? false);
    const chart = drawChart(
      object.chart ?? { xTitle: "", yTitle: "", years: [], series: [], ticks: [], summary: "" },
      wide,
    );
    if (heading) chart.setAttribute("aria-labelledby", heading.id);
    else chart.setAttribute("aria-label", "Graphique du plan");
    return chart;
  }

  /** A chart drawn again (its figures, or the screen's width, changed), keeping its name. @param {Bound} entry */
  redrawChart({ element, object }) {
    const named = element.querySelector(":scope > svg")?.getAttribute("aria-labelledby");
    element.replaceChildren(this.drawChart(object, named ? document.getElementById(named) : null));
  }

  /** Every chart of the screen drawn again, for a screen that became wide or narrow. */
  redrawCharts() {
    for (const entry of this.bound.values()) if (entry.object.kind === "chart") this.redrawChart(entry);
    this.describeCharts();
  }

  /** The labels of the fields' marks get the ids the fields are described by. */
  nameMarks() {
    for (const { object } of this.bound.values()) {
      const label = object.markLabel === undefined ? undefined : this.bound.get(object.markLabel);
      if (label) label.element.id = markLabelId(object.markLabel ?? 0);
    }
  }

  /**
   * A chart is described by the label that shows its summary, when the screen has it, rather
   * than a second copy of the text.
   */
  describeCharts() {
    for (const { element, object } of this.bound.values()) {
      if (object.kind !== "chart") continue;
      const chart = element.querySelector(":scope > svg");
      const summary = object.chart?.summary ?? "";
      if (!chart || summary === "") continue;
      for (const { element: other, object: label } of this.bound.values()) {
        // The label's text as laid out: its no-break spaces are the summary's spaces.
        if (
          label.kind === "label" &&
          label.text?.length === summary.length &&
          label.text.replace(/\u00a0/g, " ") === summary
        ) {
          other.id ||= `label-${label.id}`;
          chart.setAttribute("aria-describedby", other.id);
        }
      }
    }
  }

  /**
   * A label's element: its text (a title's short form where it has one), colour and classes. A
   * label a press explains holds its text in a button, which a click, Enter or Space presses;
   * empty, it is hidden, as nothing is there to explain. Returns that button.
   * @param {HTMLElement} element
   * @param {ScreenObject} object
   * @returns {HTMLElement | undefined}
   */
  fillLabel(element, object) {
    // The classes in one write, after those a table cell has already.
    const classes = object.role ? `label role-${object.role}` : "label";
    element.className = element.className ? `${element.className} ${classes}` : classes;
    element.setAttribute("data-name", object.name);
    // A new element has no colour of its own to take away: the style is touched only to set one.
    const colour = cssColour(object.colour);
    if (colour) element.style.color = colour;
    const text = object.text ?? "";
    if (!object.pressable) {
      element.textContent = text;
      return undefined;
    }
    const button = document.createElement("button");
    button.type = "button";
    button.className = "cellPress";
    this.cellIds.set(button, object.id);
    button.textContent = text;
    if (text === "") button.hidden = true;
    element.append(button);
    return button;
  }

  /**
   * Enter in a field: on to the next field, or from the last one the screen's main button.
   * @param {number} id
   */
  enter(id) {
    const target = this.bound.get(this.callbacks.enterTarget(id));
    if (!target) return;
    if (target.element instanceof HTMLInputElement) target.element.focus();
    else if (target.element instanceof HTMLButtonElement) target.element.click();
  }

  /**
   * Brings the elements in step with what changed in the model since the last frame.
   * @param {Change[]} changes
   */
  apply(changes) {
    let shownChanged = false;
    let chartChanged = false;
    // The tables whose cells' texts changed: each finds its tab stop once, after them all.
    /** @type {Set<TableView>} */
    const roving = new Set();
    /** @type {HTMLElement | null} */
    let revealed = null;
    /** @type {HTMLElement | null} */
    let focused = null;
    for (const change of changes) {
      const entry = this.bound.get(change.id);
      if (!entry) continue;
      const { element, object } = entry;
      if (change.built) this.buildDeferred(change.id, change.built);
      if (change.shown !== undefined) {
        element.hidden = !change.shown;
        shownChanged = true;
      }
      if (change.text !== undefined) {
        object.text = change.text;
        if (element instanceof HTMLInputElement) {
          if (element.value !== change.text) {
            element.value = change.text;
            element.dispatchEvent(new Event("amort:set"));
          }
        } else if (entry.text) {
          setPressableText(entry.text, change.text);
          if (entry.inTable) roving.add(entry.inTable);
        } else {
          element.textContent = change.text;
        }
      }
      if (change.colour !== undefined) element.style.color = cssColour(change.colour);
      if (change.opacity !== undefined) element.style.opacity = String(change.opacity);
      if (change.rows !== undefined) entry.table?.showRows(change.rows);
      if (change.textSize !== undefined) entry.table?.sizeTexts(change.textSize);
      if (change.marked !== undefined && element instanceof HTMLInputElement) markField(element, change.marked);
      if (change.chart !== undefined) {
        object.chart = change.chart;
        this.redrawChart(entry);
        chartChanged = true;
      }
      if (change.accessibleName !== undefined) {
        if (change.accessibleName) element.setAttribute("aria-label", change.accessibleName);
        else element.removeAttribute("aria-label");
      }
      if (change.focus) focused = element;
      if (change.reveal) {
        revealed = element;
        // The same text again is still news: a new text node makes the live region speak.
        if (change.text === undefined && element.classList.contains("live")) {
          element.replaceChildren(document.createTextNode(element.textContent ?? ""));
        }
      }
    }
    for (const table of roving) table.rove();
    if (chartChanged) this.describeCharts();
    if (shownChanged) this.refitAfterLayout();
    if (revealed) reveal(revealed);
    // Once every element is shown or hidden: a list just opened can take the focus, and the
    // button it was opened from can have it back; in view, after the reveal (the start of a list
    // too long for the page, not its end).
    if (focused && !focused.hidden) {
      focused.focus({ preventScroll: true });
      reveal(focused);
    }
  }
}
