// Writes the fruit-slice game's own drawings into assets/art/fruit_slice/: the juice in the jug and
// in a glass in each of the four juice colours (the white liquid shapes of assets/art/shapes,
// jug_fill and glass_fill, coloured), and the splat a cut fruit leaves (white, tinted in the game).
//
//   node make_fruit_slice.mjs          write the files
//   node make_fruit_slice.mjs --check  only compare; exit 1 when a file differs
//
// Run make_shapes.mjs first after changing jug_fill or glass_fill.

import { readFileSync, writeFileSync, readdirSync, mkdirSync, unlinkSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const outDir = join(here, '..', '..', 'assets', 'art', 'fruit_slice');
const shapesDir = join(here, '..', '..', 'assets', 'art', 'shapes');
const checkOnly = process.argv.includes('--check');

// The juice colours, in the order the game draws them from.
const juices = [['orange', '#FF9F1C'], ['red', '#E63946'], ['yellow', '#FFD60A'], ['green', '#7BD389']];

function Coloured(shape, colour) {
  return readFileSync(join(shapesDir, `${shape}.svg`), 'utf8').split('#FFFFFF').join(colour);
}

const splat =
  '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">' +
  '<path d="M100 38 Q122 14 132 48 Q170 36 158 76 Q192 96 160 116 Q176 156 136 150 Q120 188 96 158 ' +
  'Q64 186 60 148 Q18 150 40 114 Q8 92 44 76 Q34 38 72 48 Q80 14 100 38Z" fill="#FFFFFF" fill-opacity="0.85"/>' +
  '<circle cx="178" cy="40" r="9" fill="#FFFFFF" fill-opacity="0.85"/>' +
  '<circle cx="24" cy="170" r="11" fill="#FFFFFF" fill-opacity="0.85"/>' +
  '<circle cx="182" cy="170" r="7" fill="#FFFFFF" fill-opacity="0.85"/></svg>\n';

// ---------------------------------------------------------------- write or compare
const files = new Map();
for (const [name, colour] of juices) {
  files.set(`jug_juice_${name}.svg`, Coloured('jug_fill', colour));
  files.set(`glass_juice_${name}.svg`, Coloured('glass_fill', colour));
}
files.set('splat.svg', splat);

if (!checkOnly) mkdirSync(outDir, { recursive: true });
let differs = 0;
for (const [file, text] of files) {
  const target = join(outDir, file);
  const old = existsSync(target) ? readFileSync(target, 'utf8') : null;
  if (old === text) continue;
  differs++;
  if (checkOnly) console.log(`differs: ${file}`);
  else writeFileSync(target, text);
}
const stale = existsSync(outDir) ? readdirSync(outDir).filter((f) => f.endsWith('.svg') && !files.has(f)).sort() : [];
for (const f of stale) {
  differs++;
  if (checkOnly) console.log(`not written here: ${f}`);
  else unlinkSync(join(outDir, f));
}
if (checkOnly && differs) process.exit(1);
console.log(`${checkOnly ? 'checked' : 'wrote'} ${files.size} drawings into ${outDir}${differs ? ` (${differs} changed)` : ''}`);
