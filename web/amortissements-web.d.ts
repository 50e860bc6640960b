// The module emscripten writes (amortissements-web.js): a factory of the module.
import type { AmortissementsModule, ModuleOptions } from "./types";

declare function createAmortissements(options?: ModuleOptions): Promise<AmortissementsModule>;
export default createAmortissements;
