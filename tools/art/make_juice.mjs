// Writes the juice game's own drawings into assets/art/juice/: the milk and the soya-milk carton
// (each its own picture, so that an order tells them apart), the blender's lid and the wooden
// cutting board, in the look of our shapes.
//
//   node make_juice.mjs          write the files
//   node make_juice.mjs --check  only compare; exit 1 when a file differs

import { readFileSync, writeFileSync, readdirSync, mkdirSync, unlinkSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const outDir = join(here, '..', '..', 'assets', 'art', 'juice');
const checkOnly = process.argv.includes('--check');

const W = 6;
const n = (v) => String(Math.round(v * 100) / 100);
const attrs = (o) => Object.entries(o).filter(([, v]) => v !== undefined && v !== null)
  .map(([k, v]) => ` ${k}="${typeof v === 'number' ? n(v) : v}"`).join('');
const rect = (x, y, w, h, r, a = {}) => `<rect${attrs({ x, y, width: w, height: h, rx: r || undefined, ...a })}/>`;
const ellipse = (cx, cy, rx, ry, a = {}) => `<ellipse${attrs({ cx, cy, rx, ry, ...a })}/>`;
const circle = (cx, cy, r, a = {}) => `<circle${attrs({ cx, cy, r, ...a })}/>`;
const path = (d, a = {}) => `<path${attrs({ d, ...a })}/>`;
const stroke = (color, width = W) => ({ stroke: color, 'stroke-width': width, 'stroke-linejoin': 'round', 'stroke-linecap': 'round' });
const fillS = (fill, color, width = W) => ({ fill, ...stroke(color, width) });

function doc(w, h, body, title) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">\n`
    + `<title>${title}</title>\n${[].concat(body).flat(Infinity).filter(Boolean).join('\n')}\n</svg>\n`;
}

const files = new Map();

// A carton with a gable top, a green front and a big soya bean pod on it.
files.set('soya_milk.svg', doc(160, 240, [
  path('M30 70 L80 22 L130 70 Z', fillS('#FFF7E8', '#7BA05B')),
  rect(66, 8, 28, 22, 6, fillS('#7BD389', '#3E8E4A')),
  rect(30, 70, 100, 160, 12, fillS('#FFF7E8', '#7BA05B')),
  rect(30, 110, 100, 96, 0, { fill: '#8FD26A' }),
  path('M48 178 Q52 128 96 122 Q118 120 114 138 Q104 176 62 188 Q46 192 48 178 Z', fillS('#C9E86B', '#5E9A2E', 5)),
  circle(70, 166, 11, { fill: '#F4FBC8' }),
  circle(88, 150, 11, { fill: '#F4FBC8' }),
  circle(102, 136, 9, { fill: '#F4FBC8' }),
  rect(36, 76, 88, 14, 7, { fill: '#FFFFFF', 'fill-opacity': 0.7 }),
], 'soya-milk carton'));

// The milk carton: the same carton in blue with a big white drop.
files.set('milk_carton.svg', doc(160, 240, [
  path('M30 70 L80 22 L130 70 Z', fillS('#FFFFFF', '#2478CC')),
  rect(66, 8, 28, 22, 6, fillS('#4DB3FF', '#2478CC')),
  rect(30, 70, 100, 160, 12, fillS('#FFFFFF', '#2478CC')),
  rect(30, 110, 100, 96, 0, { fill: '#4DB3FF' }),
  path('M80 124 Q104 156 104 172 Q104 196 80 196 Q56 196 56 172 Q56 156 80 124 Z', fillS('#FFFFFF', '#2478CC', 5)),
  rect(36, 76, 88, 14, 7, { fill: '#A8DAFF', 'fill-opacity': 0.8 }),
], 'milk carton'));

// The lid of the blender jug: a grey cap with a round knob.
files.set('blender_lid.svg', doc(240, 90, [
  rect(92, 8, 56, 34, 14, fillS('#97A3B3', '#3F4A59')),
  rect(14, 36, 212, 44, 18, fillS('#6D7A8C', '#3F4A59')),
  rect(30, 44, 180, 10, 5, { fill: '#97A3B3' }),
], 'blender lid'));

// A wooden cutting board with a hole for the handle.
files.set('cutting_board.svg', doc(360, 200, [
  ellipse(180, 178, 160, 16, { fill: '#000000', 'fill-opacity': 0.12 }),
  rect(12, 20, 336, 150, 40, fillS('#E9A96A', '#A8672F')),
  rect(36, 34, 250, 16, 8, { fill: '#F7CD98' }),
  circle(312, 95, 16, fillS('#FFE7A0', '#A8672F', 5)),
  path('M60 130 Q160 118 260 132', { fill: 'none', ...stroke('#C98848', 4) }),
], 'cutting board'));

// ---------------------------------------------------------------- write or compare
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
