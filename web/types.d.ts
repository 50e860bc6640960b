// The view API of the WebAssembly module (src/web/module/Bindings.cpp).
export interface App {
  frame(now: number): void;
  loadPending(): boolean;
  nextFrameAt(): number;
  press(id: number): boolean;
  pressCell(id: number): boolean;
  setInputText(id: number, text: string): void;
  goBack(): boolean;
  escape(): boolean;
  checkTyping(id: number, before: string, proposed: string): string;
  enterTarget(id: number): number;
  setOnline(online: boolean): void;
  screenChanged(): boolean;
  screen(): string;
  changes(): string;
  // The next hidden part of the screen to build while idle, a Change with "built" ("": none).
  ahead(): string;
  screenName(): string;
  hasWayBack(): boolean;
  adsVersion(): number;
  ads(): string;
  closeInterstitial(): boolean;
  documentsPending(): boolean;
  takeDocuments(): string;
  internalErrors(): number;
  dump(): string;
  delete(): void;
}

export interface AmortissementsModule {
  App: new (separator: string, online: boolean) => App;
  // Set by the page: called after each of the module's timers has fired.
  wakeFrames?: () => void;
}

export interface ModuleOptions {
  instantiateWasm?: (imports: WebAssembly.Imports,
                     receive: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void) => object;
  print?: (text: string) => void;
  printErr?: (text: string) => void;
  onAbort?: (reason: unknown) => void;
  locateFile?: (path: string, prefix: string) => string;
}

// One drawable object of the screen (src/web/ScreenMirror.h).
export interface ScreenObject {
  id: number;
  name: string;
  parent: number;
  kind: "column" | "row" | "grid" | "scroll" | "label" | "input" | "button" | "picture" | "chart" | "panel";
  role: string;
  shown: boolean;
  columns?: number;
  spacing?: number;
  stretch?: number;
  table?: { frozenColumns: number; labelColumns: number; wordColumns: number[]; leftHeadings: number[] };
  rows?: boolean[];
  // A table's texts' size in px (src/view/TableFit.h).
  textSize?: number;
  // A label's text as it shows, laid out (src/view/DrawnTree.h); a field's or a button's.
  text?: string;
  // A label's colour, readable on the page; null: its role's.
  colour?: number[] | null;
  // A title shown in its short form (the header's), and the whole title heading the page's body.
  shortened?: boolean;
  pageTitle?: string;
  // The page's body holds a table or a chart: it takes a wide window's width.
  widens?: boolean;
  // A hidden container whose objects come when it is first shown (Change.built).
  deferred?: boolean;
  // The label drawn as a field's caption.
  captionedBy?: number;
  announcement?: "polite" | "alert";
  pressable?: boolean;
  // A table's cell: its record (-1 for a column header) and its column.
  cell?: [number, number];
  type?: "integer" | "decimal" | "text";
  maxLength?: number;
  placeholder?: string;
  caption?: string;
  // A field a failed check is about: outlined, its mark in the label under it.
  marked?: boolean;
  // The label under the field that shows its mark: the field's description while it is marked.
  markLabel?: number;
  accessibleName?: string;
  duty?: "main" | "back";
  image?: string;
  opacity?: number;
  description?: string;
  chart?: Chart;
}

// A chart of the screen model (src/web/ChartJson.h): the values are the model's figures, the
// texts the same figures as the table writes them.
export interface Chart {
  xTitle: string;
  yTitle: string;
  years: string[];
  series: { name: string; style: "bars" | "line"; values: (number | null)[]; texts: string[] }[];
  ticks: { value: number; text: string }[];
  summary: string;
  // The chart laid out for the page (src/web/ChartDrawingJson.h): what chart.js draws, its texts
  // in this font size.
  fontSize?: number;
  drawing?: ChartDrawing;
  // On the screen, the chart laid out again for a wide window's box.
  wideDrawing?: ChartDrawing;
}

// A text of a laid-out chart at its point.
export interface ChartText {
  text: string;
  x: number;
  y: number;
  align: "start" | "middle" | "end";
  baseline: "top" | "middle" | "alphabetic";
}

export interface ChartSeriesShape {
  series: number;
  style: "bars" | "line";
  dashed: boolean;
  runs: [number, number][][];
  marks: { year: number; tip: string; box: [number, number, number, number]; at: [number, number] }[];
}

export interface ChartDrawing {
  box: [number, number, number, number];
  legend: { series: number; style: "bars" | "line"; dashed: boolean; swatch: [number, number, number, number];
            name: ChartText }[];
  plot: null | {
    yTitle: ChartText;
    ticks: { grid: [number, number, number, number]; label: ChartText }[];
    years: ChartText[];
    xTitle: ChartText;
    series: ChartSeriesShape[];
    xAxis: [number, number, number, number];
    yAxis: [number, number, number, number];
    pointRadius: number;
  };
}

// What a table screen hands over to be printed.
export interface PrintedDocument {
  title: string;
  asset: string[];
  rateHeader: string;
  // Each table's title (empty: none), and which of its columns hold words, set left.
  tables: { header: string[]; rows: string[][]; title: string; words: boolean[] }[];
  chart: Chart;
  // As many pages as the tables need, their header rows repeated (a whole plan).
  paged: boolean;
  // Printed on landscape pages (a table wider than portrait holds).
  landscape: boolean;
}

// What an action asked to save or print (App.takeDocuments, as JSON).
export type DocumentRequest =
  | { kind: "save"; name: string; contents: string }
  | { kind: "print"; name: string; document: PrintedDocument };

// What a field takes of an edit (App.checkTyping, as JSON).
export interface TypedText {
  accepted: boolean;
  text: string;
  refusal: string;
}

export interface Change {
  id: number;
  shown?: boolean;
  text?: string;
  colour?: number[] | null;
  opacity?: number;
  rows?: boolean[];
  textSize?: number;
  marked?: boolean;
  chart?: Chart;
  /** The model asks for the element to be brought into view and read out. */
  reveal?: boolean;
  /** The model asks for the element to take the keyboard focus. */
  focus?: boolean;
  /** A button's new spoken name ("": its text says it). */
  accessibleName?: string;
  /** A deferred container shown for the first time: its objects, parents before children; or a
   * table's cells of the rows it draws for the first time. */
  built?: ScreenObject[];
}

export interface AdsView {
  version: number;
  banner: boolean;
  bannerUnit: string;
  interstitial: boolean;
  interstitialUnit: string;
}

declare global {
  interface Window {
    // The WebAssembly being compiled since the page's head (index.html).
    amortWasm?: Promise<WebAssembly.Module>;
  }
}
