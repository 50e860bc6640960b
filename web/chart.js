// The chart of a plan as inline SVG, drawn from the primitives the model laid out for the page
// (src/view/ChartDrawing.h, as JSON in src/web/ChartDrawingJson.h): the legend, the vertical
// axis with its marks and title, the years and their title, the bars under the lines, the axes.
// Only the font's offsets are the page's own. Colours are CSS classes (style.css); nothing is
// set as a style attribute.

/** @typedef {import("./types").Chart} Chart */
/** @typedef {import("./types").ChartText} ChartText */
/** @typedef {import("./types").ChartSeriesShape} ChartSeriesShape */

const kSvg = "http://www.w3.org/2000/svg";
/**
 * How far below its point a text's baseline lies in the chart's font (its size the look's, sent
 * with the chart): from its line's top, from the middle of its line, or none.
 * @param {ChartText} text @param {number} fontSize
 */
function baselineBelow(text, fontSize) {
  return { top: fontSize, middle: fontSize * 0.35, alphabetic: 0 }[text.baseline];
}

/**
 * An SVG element with its attributes.
 * @param {string} tag @param {Record<string, string | number>} attributes
 * @returns {SVGElement}
 */
function svg(tag, attributes = {}) {
  const element = /** @type {SVGElement} */ (document.createElementNS(kSvg, tag));
  for (const name in attributes) element.setAttribute(name, String(attributes[name]));
  return element;
}

/** A text of the layout. @param {ChartText} text @param {number} fontSize */
function label(text, fontSize) {
  /** @type {Record<string, string | number>} */
  const attributes = { x: text.x, y: text.y + baselineBelow(text, fontSize) };
  if (text.align !== "start") attributes["text-anchor"] = text.align;
  attributes.class = "chartText";
  const element = svg("text", attributes);
  element.textContent = text.text;
  return element;
}

/** A line between two points. @param {number[]} segment @param {string} className */
function segment([x1, y1, x2, y2], className) {
  return svg("line", { x1, y1, x2, y2, class: className });
}

/** A mark that says its figure to the pointer. @param {SVGElement} mark @param {string} text */
function named(mark, text) {
  const title = svg("title");
  title.textContent = text;
  mark.append(title);
  return mark;
}

/** A series' bars or line, with its marks. @param {ChartSeriesShape} shape @param {number} radius */
function series(shape, radius) {
  const s = shape.series;
  const group = svg("g", { class: `series${s} ${shape.style === "bars" ? "bars" : "line"}`, "data-series": s });
  if (shape.style === "bars") {
    for (const {
      box: [x, y, width, height],
      year,
      tip,
    } of shape.marks ?? []) {
      group.append(named(svg("rect", { x, y, width, height, "data-year": year }), tip));
    }
    return group;
  }
  const path = shape.runs.map((run) => run.map(([x, y], i) => `${i === 0 ? "M" : "L"}${x} ${y}`).join("")).join("");
  group.append(svg("path", { d: path, class: "seriesLine" }));
  for (const {
    at: [cx, cy],
    year,
    tip,
  } of shape.marks ?? []) {
    group.append(named(svg("circle", { cx, cy, r: radius, "data-year": year }), tip));
  }
  return group;
}

/**
 * The chart in its box's units (it scales to the width of its element): laid out for a phone's
 * screen, or (`wide`) for a wide screen's page, where its texts keep their size.
 * @param {Chart} chart
 * @param {boolean} [wide]
 * @returns {SVGSVGElement}
 */
export function drawChart(chart, wide = false) {
  const drawing = (wide && chart.wideDrawing) || chart.drawing;
  const [, , width, height] = drawing?.box ?? [0, 0, 400, 270];
  const fontSize = chart.fontSize ?? 12;
  const text = (/** @type {ChartText} */ shown) => label(shown, fontSize);
  const root = /** @type {SVGSVGElement} */ (svg("svg", { viewBox: `0 0 ${width} ${height}`, class: "chart" }));
  root.setAttribute("role", "img");
  const description = svg("desc");
  description.textContent = chart.summary;
  root.append(description);
  for (const item of drawing?.legend ?? []) {
    const [x, y, w, h] = item.swatch;
    if (item.style === "bars") {
      root.append(svg("rect", { x, y, width: w, height: h, class: `series${item.series}` }));
    } else {
      root.append(segment([x, y + h / 2, x + w, y + h / 2], `series${item.series} seriesLine`));
    }
    root.append(text(item.name));
  }
  const plot = drawing?.plot;
  if (!plot) return root;
  root.append(text(plot.yTitle));
  for (const tick of plot.ticks) root.append(segment(tick.grid, "chartGrid"), text(tick.label));
  for (const year of plot.years) root.append(text(year));
  root.append(text(plot.xTitle));
  for (const shape of plot.series) root.append(series(shape, plot.pointRadius));
  root.append(segment(plot.xAxis, "chartAxis xAxis"), segment(plot.yAxis, "chartAxis yAxis"));
  return root;
}
