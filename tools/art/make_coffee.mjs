// Writes the coffee game's own drawings into assets/art/coffee/: the six coloured mugs with the
// white coffee shape lying exactly inside them (tinted and filled from the bottom in the game),
// the mixer's lid, the bowl with its beans and its ground coffee, the sugar spoon with its sugar
// and the drop of milk foam on a finished cup, in the look of our shapes.
//
//   node make_coffee.mjs          write the files
//   node make_coffee.mjs --check  only compare; exit 1 when a file differs (or is not written here)

import { readFileSync, writeFileSync, readdirSync, mkdirSync, unlinkSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const outDir = join(here, '..', '..', 'assets', 'art', 'coffee');
const checkOnly = process.argv.includes('--check');

const n = (v) => String(Math.round(v * 100) / 100);
const attrs = (o) => Object.entries(o).filter(([, v]) => v !== undefined && v !== null)
  .map(([k, v]) => ` ${k}="${typeof v === 'number' ? n(v) : v}"`).join('');
const rect = (x, y, w, h, r, a = {}) => `<rect${attrs({ x, y, width: w, height: h, rx: r || undefined, ...a })}/>`;
const ellipse = (cx, cy, rx, ry, a = {}) => `<ellipse${attrs({ cx, cy, rx, ry, ...a })}/>`;
const path = (d, a = {}) => `<path${attrs({ d, ...a })}/>`;
const stroke = (color, width = 6) => ({ stroke: color, 'stroke-width': width, 'stroke-linejoin': 'round', 'stroke-linecap': 'round' });
const fillS = (fill, color, width = 6) => ({ fill, ...stroke(color, width) });

function doc(w, h, body, title) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">\n`
    + `<title>${title}</title>\n${[].concat(body).flat(Infinity).filter(Boolean).join('\n')}\n</svg>\n`;
}

const files = new Map();
const add = (name, text) => files.set(`${name}.svg`, text);

// ---------------------------------------------------------------- mugs (200 x 220)
// A see-through mug in its colour: the coffee shape shows through the body, the rim, the band
// and the handle are solid.
const MUG = 'M24 26 H160 L150 196 Q148 212 132 212 H52 Q36 212 34 196Z';
const mugs = {
  sky: { fill: '#7FD6FF', dark: '#2E9BD1', light: '#C9EEFF' },
  pink: { fill: '#FF8CC6', dark: '#CF4486', light: '#FFD0E7' },
  green: { fill: '#6FDB7C', dark: '#2F9A48', light: '#B8F2B9' },
  green_yellow: { fill: '#C5E84A', dark: '#86A81A', light: '#E9F8B0' },
  blue: { fill: '#5C8DFF', dark: '#2D55C9', light: '#BBD0FF' },
  yellow: { fill: '#FFD54A', dark: '#C99A12', light: '#FFF1A6' },
};
for (const [name, c] of Object.entries(mugs)) {
  add(`cup_${name}`, doc(200, 220, [
    path('M158 62 Q198 62 196 108 Q194 156 150 160', { fill: 'none', ...stroke(c.dark, 26) }),
    path('M158 62 Q198 62 196 108 Q194 156 150 160', { fill: 'none', ...stroke(c.fill, 14) }),
    path(MUG, { fill: c.light, 'fill-opacity': 0.45, ...stroke(c.dark) }),
    path('M46 44 L54 186', { fill: 'none', ...stroke('#FFFFFF', 10), 'stroke-opacity': 0.7 }),
    rect(14, 12, 156, 24, 12, fillS(c.fill, c.dark)),
    rect(36, 150, 112, 22, 8, { fill: c.fill, 'fill-opacity': 0.9 }),
  ], `${name.replace('_', '-')} mug; cup_coffee lies inside it`));
}
add('cup_coffee', doc(200, 220, [
  path('M30 36 H154 L146 194 Q145 206 132 206 H52 Q39 206 38 194Z', { fill: '#FFFFFF' }),
], 'white coffee shape of the mugs, to tint and fill from the bottom'));

// ---------------------------------------------------------------- the mixer's lid (220 x 70)
add('mixer_lid', doc(220, 70, [
  rect(90, 6, 40, 24, 10, fillS('#FF6161', '#C73636')),
  rect(8, 26, 204, 34, 16, fillS('#C7D3E0', '#7F98B3')),
  rect(24, 32, 172, 8, 4, { fill: '#F2F7FC' }),
], 'the mixer glass lid with its knob'));

// ---------------------------------------------------------------- bowl and its contents (220 x 150)
const BOWL = 'M12 64 H208 Q206 136 110 142 Q14 136 12 64Z';
add('bowl', doc(220, 150, [
  path(BOWL, fillS('#FFA43D', '#D06A12')),
  path('M30 78 Q110 90 190 78', { fill: 'none', ...stroke('#FFD699', 8) }),
  ellipse(110, 64, 98, 14, fillS('#FFD699', '#D06A12')),
], 'a bowl; bowl_beans and bowl_ground_coffee heap up in it'));
const beans = [];
for (const [x, y, r] of [[48, 50, -20], [80, 40, 15], [112, 34, -35], [146, 42, 25], [174, 52, -10],
  [64, 26, 40], [98, 16, -15], [132, 20, 30], [160, 30, -40], [116, 52, 5]]) {
  beans.push(`<g transform="translate(${x} ${y}) rotate(${r})">`
    + ellipse(0, 0, 17, 12, fillS('#8A5230', '#5A3118', 4))
    + path('M-12 0 Q0 -7 12 0', { fill: 'none', ...stroke('#5A3118', 3) }) + '</g>');
}
add('bowl_beans', doc(220, 150, beans, 'coffee beans heaped in the bowl'));
add('bowl_ground_coffee', doc(220, 150, [
  path('M22 66 Q40 20 110 14 Q180 20 198 66Z', fillS('#7A4A2A', '#4E2C15', 4)),
  path('M60 36 Q84 28 104 30', { fill: 'none', ...stroke('#A06B45', 5) }),
], 'ground coffee heaped in the bowl'));

// ---------------------------------------------------------------- sugar spoon (260 x 110)
add('spoon', doc(260, 110, [
  rect(112, 44, 140, 22, 11, fillS('#D3E1EE', '#7F98B3')),
  ellipse(64, 56, 56, 40, fillS('#D3E1EE', '#7F98B3')),
  ellipse(58, 46, 30, 12, { fill: '#F2F7FC' }),
], 'a big spoon; spoon_sugar lies in its bowl'));
add('spoon_sugar', doc(260, 110, [
  path('M16 58 Q24 14 64 12 Q104 14 112 58Z', fillS('#FFFFFF', '#C9D6E3', 4)),
  ellipse(50, 34, 8, 5, { fill: '#E8EEF5' }),
  ellipse(78, 28, 7, 4, { fill: '#E8EEF5' }),
], 'a heap of sugar on the spoon'));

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
