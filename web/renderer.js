// Builds the DOM of the active screen from the model the way the desktop renderer builds its
// widgets: once per screen load, each object an element carrying the object's name (data-name),
// its style role a CSS class; then after every frame only what changed is touched. Input edits
// and presses go back to the model. Texts go in with textContent only.

/** @typedef {import("./types").ScreenObject} ScreenObject */
/** @typedef {import("./types").Change} Change */

/**
 * What the user may type into a field, as the desktop's validators allow it: an integer field an
 * optional minus and at most 9 digits, a decimal field an optional minus and digits with at most
 * one separator of the device. The model still holds whatever it is given and checks it.
 * @param {string | undefined} type
 * @param {string} separator
 * @returns {RegExp | null}
 */
export function typingPattern(type, separator) {
  if (type === "integer") return /^-?[0-9]{0,9}$/;
  if (type === "decimal") {
    const escaped = separator === "." ? "\\." : separator;
    return new RegExp(`^-?[0-9]*(${escaped}[0-9]*)?$`);
  }
  return null;
}

/**
 * A model text as the page shows it: the model's CR LF line breaks (and a lone CR) as line feeds.
 * @param {string} text
 */
export function displayText(text) {
  return text.replace(/\r\n?/g, "\n");
}

/**
 * CSS colour of a model colour ([r, g, b, a] in 0..255), or "" for the role's own.
 * @param {number[] | null | undefined} colour
 */
function cssColour(colour) {
  if (!colour) return "";
  const [r, g, b, a] = colour;
  return `rgba(${r}, ${g}, ${b}, ${(a / 255).toFixed(3)})`;
}

/**
 * @typedef {object} Callbacks
 * @property {(id: number) => void} press       a button was pressed
 * @property {(id: number, text: string) => void} edit  a field's text was edited
 * @property {(image: string) => string} imageUrl   where a picture's image is
 */

export class DomRenderer {
  /**
   * @param {HTMLElement} root      the screen area
   * @param {Callbacks} callbacks
   * @param {string} separator     the device's decimal separator
   */
  constructor(root, callbacks, separator) {
    this.root = root;
    this.callbacks = callbacks;
    this.separator = separator;
    /** @type {Map<number, {element: HTMLElement, object: ScreenObject}>} */
    this.bound = new Map();
    this.builds = 0;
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
   * @param {ScreenObject[]} objects  parents before children
   */
  build(objects) {
    this.builds += 1;
    this.bound.clear();
    const page = document.createElement("div");
    page.className = "page";
    /** @type {Map<number, {element: HTMLElement, scrolls: boolean, layout: string}>} */
    const slots = new Map();
    for (const object of objects) {
      const parent = object.parent === 0 ? { element: page, scrolls: false, layout: "column" }
                                          : slots.get(object.parent);
      if (!parent) continue;
      const element = this.create(object, parent.scrolls);
      if (parent.layout === "row") element.classList.add("inRow");
      parent.element.append(element);
      if (!object.shown) element.hidden = true;
      this.bound.set(object.id, { element, object: { ...object } });
      const isBox = ["column", "row", "grid", "scroll", "panel"].includes(object.kind);
      if (isBox) {
        const scrolls = parent.scrolls || object.kind === "scroll";
        const content = object.kind === "scroll" ? /** @type {HTMLElement} */ (element.firstElementChild)
                                                 : element;
        slots.set(object.id, { element: content, scrolls, layout: object.kind });
      }
    }
    this.root.replaceChildren(page);
    // A new screen starts at its top.
    this.root.scrollTop = 0;
  }

  /**
   * @param {ScreenObject} object
   * @param {boolean} inScroll  it lies inside a scroll area
   * @returns {HTMLElement}
   */
  create(object, inScroll) {
    /** @type {HTMLElement} */
    let element;
    switch (object.kind) {
      case "column":
      case "row":
      case "grid":
      case "panel": {
        element = document.createElement("div");
        element.className = `box ${object.kind}`;
        if (object.spacing !== undefined) element.style.gap = `${object.spacing}px`;
        if (object.kind === "grid") {
          element.style.gridTemplateColumns = `repeat(${object.columns ?? 1}, auto)`;
        }
        if (object.stretch) element.style.flexGrow = String(object.stretch);
        break;
      }
      case "scroll": {
        // The page scrolls up and down; a scroll area inside it only sideways (a table wider than
        // the screen), its height following its content.
        element = document.createElement("div");
        element.className = inScroll ? "scroll sideways" : "scroll body";
        const content = document.createElement("div");
        content.className = "box column scrollContent";
        if (object.spacing !== undefined) content.style.gap = `${object.spacing}px`;
        element.append(content);
        break;
      }
      case "label": {
        element = document.createElement("div");
        element.className = "label";
        element.textContent = displayText(object.text ?? "");
        element.style.color = cssColour(object.colour);
        break;
      }
      case "input":
        element = this.createInput(object);
        break;
      case "button": {
        const button = document.createElement("button");
        button.type = "button";
        button.className = "button";
        button.textContent = object.text ?? "";
        const id = object.id;
        button.addEventListener("click", () => this.callbacks.press(id));
        element = button;
        break;
      }
      case "picture": {
        const image = document.createElement("img");
        image.className = "picture";
        image.alt = "";
        image.src = this.callbacks.imageUrl(object.image ?? "");
        image.style.opacity = String(object.opacity ?? 1);
        element = image;
        break;
      }
      default:
        element = document.createElement("div");
    }
    element.dataset.name = object.name;
    if (object.role) element.classList.add(`role-${object.role}`);
    return element;
  }

  /**
   * @param {ScreenObject} object
   * @returns {HTMLInputElement}
   */
  createInput(object) {
    const field = document.createElement("input");
    field.type = "text";
    field.className = "field";
    field.autocomplete = "off";
    field.spellcheck = false;
    field.value = object.text ?? "";
    if (object.placeholder) field.placeholder = object.placeholder;
    const pattern = typingPattern(object.type, this.separator);
    if (object.type === "integer") field.inputMode = "numeric";
    else if (object.type === "decimal") field.inputMode = "decimal";
    else if (object.maxLength) field.maxLength = object.maxLength;
    // The caption above a field names it for screen readers.
    const caption = this.element(`${object.name}.caption`);
    if (caption) {
      caption.id = `caption-${object.id}`;
      field.setAttribute("aria-labelledby", caption.id);
    }
    let accepted = field.value;
    const id = object.id;
    field.addEventListener("input", () => {
      if (pattern && !pattern.test(field.value)) {
        // Refused as the desktop's validator refuses it: the text stays as it was.
        const caret = Math.max(0, (field.selectionStart ?? accepted.length) - (field.value.length - accepted.length));
        field.value = accepted;
        field.setSelectionRange(caret, caret);
        return;
      }
      accepted = field.value;
      this.callbacks.edit(id, field.value);
    });
    // The model may set the text itself; the next edit starts from it.
    field.addEventListener("amort:set", () => { accepted = field.value; });
    return field;
  }

  /**
   * Brings the elements in step with what changed in the model since the last frame.
   * @param {Change[]} changes
   */
  apply(changes) {
    for (const change of changes) {
      const entry = this.bound.get(change.id);
      if (!entry) continue;
      const { element, object } = entry;
      if (change.shown !== undefined) element.hidden = !change.shown;
      if (change.text !== undefined) {
        object.text = change.text;
        if (element instanceof HTMLInputElement) {
          if (element.value !== change.text) {
            element.value = change.text;
            element.dispatchEvent(new Event("amort:set"));
          }
        } else if (object.kind === "label") {
          element.textContent = displayText(change.text);
        } else {
          element.textContent = change.text;
        }
      }
      if (change.colour !== undefined) element.style.color = cssColour(change.colour);
      if (change.opacity !== undefined) element.style.opacity = String(change.opacity);
    }
  }
}
