// The chart of a plan as inline SVG, drawn from the model's chart element as the desktop draws
// it: the legend on top, the vertical axis with its marks and title on the left, the years and
// their title below, the bars (the annuities) under the lines (the VNA, and on the degressive
// screen the linear plan's, dashed). Every figure is the model's: its values place the marks,
// its texts name them. Colours are CSS classes (style.css); nothing is set as a style attribute.

/** @typedef {import("./types").Chart} Chart */

const kSvg = "http://www.w3.org/2000/svg";
const kFontSize = 12;
const kLine = kFontSize * 1.25;

/**
 * An SVG element with its attributes.
 * @param {string} tag @param {Record<string, string | number>} attributes
 * @returns {SVGElement}
 */
function svg(tag, attributes = {}) {
  const element = /** @type {SVGElement} */ (document.createElementNS(kSvg, tag));
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, String(value));
  return element;
}

/** A text at (x, y), its baseline there. @param {string} text @param {Record<string, string | number>} attributes */
function label(text, attributes) {
  const element = svg("text", attributes);
  element.textContent = text;
  return element;
}

/**
 * The width a text takes in the chart's font: an estimate (a figure is about 0.56 of the font's
 * size), enough to lay out the axis and the legend without measuring.
 * @param {string} text
 */
function widthOf(text) {
  return text.length * kFontSize * 0.58;
}

/** The year's point on a line, the middle of its slot. @param {number} left @param {number} slot @param {number} i */
function middle(left, slot, i) {
  return left + slot * (i + 0.5);
}

/**
 * The chart, `width` by `height` units (it scales to the width of its box).
 * @param {Chart} chart
 * @param {{width?: number, height?: number}} [size]
 * @returns {SVGSVGElement}
 */
export function drawChart(chart, { width = 400, height = 270 } = {}) {
  const root = /** @type {SVGSVGElement} */ (svg("svg", { viewBox: `0 0 ${width} ${height}`, class: "chart" }));
  root.setAttribute("role", "img");
  const description = svg("desc");
  description.textContent = chart.summary;
  root.append(description);
  const ticks = chart.ticks;
  if (chart.years.length === 0 || ticks.length < 2) return root;

  // Legend: a swatch and the name of each series, on as many lines as the width needs.
  let x = 0;
  let legendY = 0;
  chart.series.forEach((series, s) => {
    const itemWidth = kLine * 1.2 + widthOf(series.name);
    if (x > 0 && x + itemWidth > width) {
      x = 0;
      legendY += kLine;
    }
    const swatchY = legendY + kLine * 0.25;
    if (series.style === "bars") {
      root.append(svg("rect", { x, y: swatchY, width: kLine * 0.9, height: kLine * 0.5, class: `series${s}` }));
    } else {
      root.append(svg("line", { x1: x, y1: swatchY + kLine * 0.25, x2: x + kLine * 0.9, y2: swatchY + kLine * 0.25,
                                class: `series${s} seriesLine` }));
    }
    root.append(label(series.name, { x: x + kLine * 1.2, y: legendY + kFontSize, class: "chartText" }));
    x += itemWidth + kLine;
  });
  const plotTop = legendY + kLine * 2.6;

  // The plot: marks of the vertical axis on the left, years and the axis title below.
  const labelWidth = Math.max(widthOf(chart.yTitle), ...ticks.map((tick) => widthOf(tick.text)));
  const left = labelWidth + kLine * 0.5;
  const plotWidth = width - labelWidth - kLine * 0.9;
  const bottom = height - kLine * 2.4;
  const plotHeight = bottom - plotTop;
  if (plotWidth <= 0 || plotHeight <= 0) return root;
  root.append(label(chart.yTitle, { x: 0, y: plotTop - kLine * 0.6, class: "chartText" }));
  const top = ticks[ticks.length - 1].value;
  const yOf = (/** @type {number} */ value) =>
    bottom - (top > 0 ? Math.min(Math.max(value / top, 0), 1) : 0) * plotHeight;
  for (const tick of ticks) {
    const y = yOf(tick.value);
    root.append(svg("line", { x1: left, y1: y, x2: left + plotWidth, y2: y, class: "chartGrid" }));
    root.append(label(tick.text, { x: labelWidth, y: y + kFontSize * 0.35, "text-anchor": "end", class: "chartText" }));
  }

  const slot = plotWidth / chart.years.length;
  // Every year named when the names fit, else every other one.
  const widest = Math.max(...chart.years.map(widthOf));
  const step = widest + kLine * 0.3 > slot ? 2 : 1;
  for (let i = 0; i < chart.years.length; i += step) {
    root.append(label(chart.years[i], { x: middle(left, slot, i), y: bottom + 2 + kFontSize, "text-anchor": "middle",
                                        class: "chartText" }));
  }
  root.append(label(chart.xTitle, { x: left + plotWidth / 2, y: bottom + kLine * 1.3 + kFontSize,
                                    "text-anchor": "middle", class: "chartText" }));

  // Bars first, lines over them; each mark says its figure to the pointer.
  /** @param {SVGElement} mark @param {string} text */
  const named = (mark, text) => {
    const title = svg("title");
    title.textContent = text;
    mark.append(title);
    return mark;
  };
  chart.series.forEach((series, s) => {
    if (series.style !== "bars") return;
    const bars = svg("g", { class: `series${s} bars`, "data-series": s });
    series.values.forEach((value, i) => {
      if (value === null || i >= chart.years.length) return;
      const y = yOf(value);
      bars.append(named(svg("rect", { x: left + slot * (i + 0.2), y, width: slot * 0.6, height: bottom - y,
                                      "data-year": i }),
                        `${series.name} ${chart.years[i]} : ${series.texts[i]}`));
    });
    root.append(bars);
  });
  chart.series.forEach((series, s) => {
    if (series.style !== "line") return;
    const line = svg("g", { class: `series${s} line`, "data-series": s });
    let path = "";
    let drawing = false;
    series.values.forEach((value, i) => {
      if (value === null || i >= chart.years.length) {
        drawing = false;
        return;
      }
      path += `${drawing ? "L" : "M"}${middle(left, slot, i)} ${yOf(value)}`;
      drawing = true;
    });
    line.append(svg("path", { d: path, class: "seriesLine" }));
    series.values.forEach((value, i) => {
      if (value === null || i >= chart.years.length) return;
      line.append(named(svg("circle", { cx: middle(left, slot, i), cy: yOf(value), r: 2.5, "data-year": i }),
                        `${series.name} ${chart.years[i]} : ${series.texts[i]}`));
    });
    root.append(line);
  });
  root.append(svg("line", { x1: left, y1: bottom, x2: left + plotWidth, y2: bottom, class: "chartAxis xAxis" }));
  root.append(svg("line", { x1: left, y1: plotTop, x2: left, y2: bottom, class: "chartAxis yAxis" }));
  return root;
}
