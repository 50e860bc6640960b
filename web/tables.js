// A grid of the model that is a table, drawn as a real <table>: its first row of cells the column
// headers (<th scope="col">), every later row one record, the row's first cell naming it
// (<th scope="row">). The frozen columns stay in place (position: sticky) while the others scroll
// sideways in the box round the table: a swipe, the horizontal wheel and Shift with the wheel
// scroll it, as any overflowing box. Rows the model does not draw (their figures all empty) are
// hidden, so neither the eye nor a screen reader meets them. Each cell keeps its label's name.

import { keepReachable } from "./scrolling.js";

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
    this.heading = heading;
    this.cells = 0;
    /** @type {HTMLTableRowElement[]} */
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
  }

  /**
   * The element of the table's next cell, in the model's order: the headers, then row by row.
   * @returns {HTMLElement}
   */
  addCell() {
    const index = this.cells++;
    const column = index % this.columns;
    /** @type {HTMLTableCellElement} */
    let cell;
    if (index < this.columns) {
      cell = document.createElement("th");
      cell.scope = "col";
      this.headRow.append(cell);
    } else {
      const record = Math.floor(index / this.columns) - 1;
      if (record >= this.rows.length) {
        const row = this.body.insertRow();
        row.hidden = this.drawn[record] === false;
        this.rows.push(row);
      }
      if (column === 0 && this.named) {
        cell = document.createElement("th");
        cell.scope = "row";
      } else {
        cell = document.createElement("td");
      }
      this.rows[record].append(cell);
    }
    if (column < this.frozen) cell.classList.add("frozen", `frozen${column}`);
    return cell;
  }

  /** Which records are drawn. @param {boolean[]} drawn */
  showRows(drawn) {
    this.drawn = drawn;
    this.rows.forEach((row, record) => { row.hidden = drawn[record] === false; });
  }

  /**
   * Once laid out: the frozen columns after the first stick beside the ones before them, and a
   * table wider than its box becomes a tab stop the arrow keys scroll (scrolling.js).
   */
  fit() {
    let left = 0;
    const first = this.headRow.cells;
    for (let column = 0; column < this.frozen && column < first.length; column++) {
      if (column > 0) {
        for (const cell of this.table.querySelectorAll(`.frozen${column}`)) {
          /** @type {HTMLElement} */ (cell).style.left = `${left}px`;
        }
      }
      left += first[column].getBoundingClientRect().width;
    }
    keepReachable(this.box, "x", this.heading);
  }
}
