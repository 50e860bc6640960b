// A grid of the model that is a table, drawn as a real <table>: its first row of cells the column
// headers (<th scope="col">), every later row one record, the row's first cell naming it
// (<th scope="row">). The frozen columns stay in place (position: sticky) while the others scroll
// sideways in the box round the table: a swipe, the horizontal wheel and Shift with the wheel
// scroll it, as any overflowing box. Rows the model does not draw (their figures all empty) are
// hidden, so neither the eye nor a screen reader meets them; a row's cells come from the model
// only once it is first drawn, each at its place. Each cell keeps its label's name.
//
// A table whose cells explain themselves is one tab stop: the cell that last had the focus (at
// first the first filled one) takes Tab, the arrow keys, Home and End move between its filled
// cells, and Enter or Space presses the one with the focus.

import { makeReachable, reachableNeeded } from "./scrolling.js";

/** @typedef {import("./types").ScreenObject} ScreenObject */

export class TableView {
  /**
   * @param {ScreenObject} object   the grid, with its table hints
   * @param {HTMLElement | null} heading  the heading the table comes under, which names it
   */
  constructor(object, heading) {
    this.columns = Math.max(1, object.columns ?? 1);
    this.frozen = Math.max(0, object.table?.frozenColumns ?? 0);
    this.named = this.frozen > 0 || (object.table?.labelColumns ?? 0) > 0;
    /** @type {Set<number>} the columns of words, set left */
    this.words = new Set(object.table?.wordColumns ?? []);
    /** @type {Set<number>} the columns whose heading is set left, as the model decides */
    this.leftHeadings = new Set(object.table?.leftHeadings ?? []);
    this.heading = heading;
    /** @type {HTMLTableRowElement[]} the records' rows, by record, made as their cells come */
    this.rows = [];
    this.box = document.createElement("div");
    this.box.className = "tableBox";
    this.table = document.createElement("table");
    this.table.className = "table";
    const head = this.table.createTHead();
    this.headRow = head.insertRow();
    this.body = this.table.createTBody();
    this.box.append(this.table);
    /** @type {boolean[]} */
    this.drawn = object.rows ?? [];
    if (object.textSize) this.sizeTexts(object.textSize);
    /** @type {HTMLElement[][]} the cells' buttons by record and column (none for a header) */
    this.pressable = [];
    /** @type {HTMLElement | null} the one of them Tab reaches */
    this.current = null;
    this.table.addEventListener("keydown", (event) => this.move(event));
    this.box.addEventListener("scroll", () => this.showMore(), { passive: true });
    this.table.addEventListener("focusin", (event) => {
      const target = /** @type {HTMLElement} */ (event.target);
      if (target.classList.contains("cellPress")) this.rove(target);
    });
    /** @type {HTMLElement | null} the cell last pressed, filled as the desktop fills its selection */
    this.chosen = null;
    this.table.addEventListener("click", (event) => {
      const target = /** @type {HTMLElement} */ (event.target);
      if (!target.classList.contains("cellPress")) return;
      this.chosen?.classList.remove("chosen");
      target.classList.add("chosen");
      this.chosen = target;
    });
  }

  /**
   * The button of a record's cell, which explains it when pressed.
   * @param {HTMLElement} button @param {number} record @param {number} column
   */
  addPressable(button, record, column) {
    if (record < 0) return;
    (this.pressable[record] ??= [])[column] = button;
    button.tabIndex = -1;
  }

  /** Whether a cell's button can take the focus: it has a text, in a row that is drawn. @param {HTMLElement | undefined} button */
  usable(button) {
    return (
      button !== undefined &&
      !button.hidden &&
      this.drawn[this.pressable.findIndex((row) => row?.includes(button))] !== false
    );
  }

  /**
   * Makes `button` (or, when it cannot take the focus, the one that had it, else the first that
   * can) the table's tab stop.
   * @param {HTMLElement | null} [button]
   */
  rove(button = this.current) {
    const next = this.usable(button ?? undefined)
      ? button
      : (this.pressable.flat().find((candidate) => this.usable(candidate)) ?? null);
    if (this.current && this.current !== next) this.current.tabIndex = -1;
    this.current = next;
    if (next) next.tabIndex = 0;
  }

  /**
   * The arrow keys, Home and End from a cell's button to the next filled cell that way.
   * @param {KeyboardEvent} event
   */
  move(event) {
    const from = /** @type {HTMLElement} */ (event.target);
    if (!from.classList.contains("cellPress") || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey)
      return;
    const record = this.pressable.findIndex((row) => row?.includes(from));
    if (record < 0) return;
    const column = this.pressable[record].indexOf(from);
    /** @type {Record<string, [number, number]>} a step in records and in columns */
    const ways = {
      ArrowLeft: [0, -1],
      ArrowRight: [0, 1],
      ArrowUp: [-1, 0],
      ArrowDown: [1, 0],
      Home: [0, -this.columns],
      End: [0, this.columns],
    };
    const way = ways[event.key];
    if (!way) return;
    event.preventDefault();
    const [down, across] = way;
    /** @type {HTMLElement | undefined} */
    let target;
    if (across !== 0 && Math.abs(across) === this.columns) {
      // Home and End: the first or the last filled cell of the row.
      const row = this.pressable[record].filter((button) => this.usable(button));
      target = across < 0 ? row[0] : row[row.length - 1];
    } else {
      for (
        let r = record + down, c = column + across;
        r >= 0 && r < this.pressable.length && c >= 0 && c < this.columns;
        r += down, c += across
      ) {
        if (this.usable(this.pressable[r]?.[c])) {
          target = this.pressable[r][c];
          break;
        }
      }
    }
    if (!target) return;
    this.rove(target);
    target.focus({ preventScroll: true });
    // Into view beside the frozen columns (the box's scroll padding), not under them.
    target.scrollIntoView({ block: "nearest", inline: "nearest" });
  }

  /**
   * The element of a cell at its place: a column header (record -1), or a record's cell, its
   * row's cells coming in their order.
   * @param {number} record @param {number} column
   * @returns {HTMLElement}
   */
  addCell(record, column) {
    /** @type {HTMLTableCellElement} */
    let cell;
    if (record < 0) {
      cell = document.createElement("th");
      cell.scope = "col";
      this.headRow.append(cell);
    } else {
      if (column === 0 && this.named) {
        cell = document.createElement("th");
        cell.scope = "row";
      } else {
        cell = document.createElement("td");
      }
      this.row(record).append(cell);
    }
    // The classes in one write (a table has hundreds of cells).
    const frozen = column < this.frozen ? `frozen frozen${column}` : "";
    const words = (record < 0 ? this.leftHeadings : this.words).has(column);
    if (frozen || words) cell.className = words ? (frozen ? `${frozen} words` : "words") : frozen;
    return cell;
  }

  /**
   * A record's row, made before the next record's that is made already.
   * @param {number} record
   */
  row(record) {
    const made = this.rows[record];
    if (made) return made;
    const row = document.createElement("tr");
    if (this.drawn[record] === false) row.hidden = true;
    const next =
      record >= this.rows.length ? -1 : this.rows.findIndex((other, at) => at > record && other !== undefined);
    this.body.insertBefore(row, next < 0 ? null : this.rows[next]);
    this.rows[record] = row;
    return row;
  }

  /**
   * The size the view gives the table's texts: smaller when it would not fit a phone otherwise.
   * @param {number} pixels
   */
  sizeTexts(pixels) {
    this.table.style.setProperty("--table-size", `${pixels}px`);
  }

  /** Which records are drawn. @param {boolean[]} drawn */
  showRows(drawn) {
    this.drawn = drawn;
    this.rows.forEach((row, record) => {
      row.hidden = drawn[record] === false;
    });
    this.rove();
  }

  /**
   * Once laid out: the frozen columns after the first stick beside the ones before them, and a
   * table wider than its box becomes a tab stop the arrow keys scroll (scrolling.js).
   */
  fit() {
    this.measure()();
  }

  /**
   * What fit() reads of the layout, read now; returns what it writes, so that several tables are
   * all read before any is written (a write between two reads lays the page out again).
   * @returns {() => void}
   */
  measure() {
    const first = this.headRow.cells;
    /** @type {number[]} each frozen column's left edge, and the right edge of the last */
    const edges = [0];
    for (let column = 0; column < this.frozen && column < first.length; column++) {
      edges.push(edges[column] + first[column].getBoundingClientRect().width);
    }
    const needed = reachableNeeded(this.box, "x");
    const more = this.moreRight();
    return () => {
      for (let column = 1; column < edges.length - 1; column++) {
        for (const cell of this.table.querySelectorAll(`.frozen${column}`)) {
          /** @type {HTMLElement} */ (cell).style.left = `${edges[column]}px`;
        }
      }
      this.box.style.scrollPaddingLeft = `${edges[edges.length - 1]}px`;
      makeReachable(this.box, needed, this.heading);
      this.box.classList.toggle("moreRight", more);
    };
  }

  /** Whether columns lie beyond the box's right edge. */
  moreRight() {
    const box = this.box;
    return box.scrollLeft + box.clientWidth < box.scrollWidth - 1;
  }

  /** A fade at the right edge while columns lie beyond it: on a phone no scroll bar says so. */
  showMore() {
    this.box.classList.toggle("moreRight", this.moreRight());
  }
}
