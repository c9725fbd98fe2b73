// Writes the candy-collect game's own drawings into assets/art/candy_collect/: the wrapped candies
// of the six colours (dropped, and smaller on the buttons), the colour buttons, the coloured insides
// of the glasses (in plates/, each file named after its colour, which the game reads as the plate's
// name), the clear front of a glass and the candy jar over the conveyor, in the look of our shapes
// (bright fills, a soft darker outline, a light highlight).
//
//   node make_candy_collect.mjs          write the files
//   node make_candy_collect.mjs --check  only compare; exit 1 when a file differs
//
// The game draws these pictures in its world at a hundredth of their size (one world unit is 100
// interface units), so each file's width and height are the size the game wants, in interface
// units. Only plain elements are used (rect, circle, ellipse, line, path), as in the shapes.

import { readFileSync, writeFileSync, readdirSync, mkdirSync, unlinkSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const outDir = join(here, '..', '..', 'assets', 'art', 'candy_collect');
const checkOnly = process.argv.includes('--check');

// The six colours in the order of the game's colour codes: bright, light, dark.
const colours = [
  ['Pink', '#FF6FB5', '#FFC2E0', '#C7377F'],
  ['Purple', '#A86BFF', '#DCC4FF', '#6B3BC4'],
  ['Blue', '#3FA9FF', '#B8E0FF', '#1F6FC2'],
  ['Green', '#4CD964', '#BFF5C6', '#23983A'],
  ['Yellow', '#FFD23F', '#FFF0B0', '#C99A12'],
  ['Red', '#FF4D4D', '#FFB8B8', '#BF2626'],
];

// A drawing of view box vw x vh, shown at w x h.
function Svg(w, h, vw, vh, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${vw} ${vh}">${body}</svg>\n`;
}

const kLine = 'stroke-width="6" stroke-linejoin="round" stroke-linecap="round"';

function Candy([, bright, light, dark]) {
  const fill = `fill="${bright}" stroke="${dark}" ${kLine}`;
  const tail = `fill="${light}" stroke="${dark}" ${kLine}`;
  return `<path d="M46 50 L8 16 Q0 50 8 84Z" ${tail}/>` + `<path d="M114 50 L152 16 Q160 50 152 84Z" ${tail}/>` +
         `<circle cx="80" cy="50" r="40" ${fill}/>` +
         `<path d="M60 28 Q82 50 60 74 M86 12 Q110 48 86 88" fill="none" stroke="${light}" stroke-width="8" stroke-linecap="round"/>` +
         `<ellipse cx="66" cy="30" rx="12" ry="7" fill="#FFFFFF" fill-opacity="0.8"/>`;
}

// The inside of a glass in the colour, with a big candy mark so that the colour reads from across
// the room, and a white floor under a band of the colour, on which the caught candies show.
function Plate([, bright, light, dark]) {
  return `<path d="M22 14 H138 L124 222 Q123 230 114 230 H46 Q37 230 36 222Z" fill="${light}" stroke="${bright}" stroke-width="10" stroke-linejoin="round"/>` +
         `<path d="M28 150 H132 L126 222 Q125 230 114 230 H46 Q35 230 34 222Z" fill="#FFFFFF"/>` +
         `<line x1="30" y1="150" x2="130" y2="150" stroke="${bright}" stroke-width="8" stroke-linecap="round"/>` +
         `<circle cx="80" cy="96" r="26" fill="${bright}" stroke="${dark}" stroke-width="5"/>` +
         `<path d="M56 96 L36 80 Q32 96 36 112Z M104 96 L124 80 Q128 96 124 112Z" fill="${bright}" stroke="${dark}" stroke-width="5" stroke-linejoin="round"/>`;
}

function GlassFront() {
  return `<path d="M18 10 H142 L127 224 Q126 234 116 234 H44 Q34 234 33 224Z" fill="none" stroke="#7FB6DE" ${kLine}/>` +
         '<path d="M34 30 L44 200" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-opacity="0.8"/>' +
         '<line x1="14" y1="10" x2="146" y2="10" stroke="#7FB6DE" stroke-width="10" stroke-linecap="round"/>';
}

// A thick ring of the colour round a white middle.
function Button([, bright, light, dark]) {
  return `<circle cx="100" cy="106" r="90" fill="${dark}"/>` +
         `<circle cx="100" cy="98" r="90" fill="${bright}" stroke="${dark}" stroke-width="6"/>` +
         '<circle cx="100" cy="98" r="58" fill="#FFFFFF"/>' +
         `<path d="M40 60 Q70 22 118 18" fill="none" stroke="${light}" stroke-width="12" stroke-linecap="round"/>`;
}

// A big candy jar with its mouth at the bottom and a heap of candies of every colour inside.
function Dropper() {
  let s = `<path d="M60 20 H220 Q250 20 250 50 V150 Q250 190 210 200 L170 214 V250 H110 V214 L70 200 Q30 190 30 150 V50 Q30 20 60 20Z" fill="#EAF7FF" fill-opacity="0.9" stroke="#7FB6DE" ${kLine}/>` +
          `<rect x="40" y="4" width="200" height="34" rx="16" fill="#FF6FB5" stroke="#C7377F" ${kLine}/>` +
          `<rect x="100" y="236" width="80" height="30" rx="10" fill="#FF6FB5" stroke="#C7377F" ${kLine}/>`;
  const xs = [80, 130, 180, 105, 155, 205, 130];
  const ys = [160, 165, 158, 120, 118, 125, 80];
  for (let i = 0; i < 7; ++i) {
    const [, bright, , dark] = colours[i % 6];
    s += `<circle cx="${xs[i]}" cy="${ys[i]}" r="24" fill="${bright}" stroke="${dark}" stroke-width="5"/>`;
  }
  s += '<path d="M56 48 Q50 100 58 150" fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" stroke-opacity="0.9"/>';
  return s;
}

// ---------------------------------------------------------------- write or compare
const files = new Map();
for (const c of colours) {
  const name = c[0].toLowerCase();
  files.set(`candy_${name}.svg`, Svg(96, 60, 160, 100, Candy(c)));
  files.set(`button_candy_${name}.svg`, Svg(64, 40, 160, 100, Candy(c)));
  files.set(`button_${name}.svg`, Svg(170, 170, 200, 200, Button(c)));
  files.set(`plates/${c[0]}.svg`, Svg(224, 342, 160, 244, Plate(c)));
}
files.set('glass_front.svg', Svg(224, 342, 160, 244, GlassFront()));
files.set('dropper.svg', Svg(230, 222, 280, 270, Dropper()));

if (!checkOnly) mkdirSync(join(outDir, 'plates'), { recursive: true });
let differs = 0;
for (const [file, text] of files) {
  const target = join(outDir, file);
  const old = existsSync(target) ? readFileSync(target, 'utf8') : null;
  if (old === text) continue;
  differs++;
  if (checkOnly) console.log(`differs: ${file}`);
  else writeFileSync(target, text);
}
const written = (dir, prefix) =>
  existsSync(dir) ? readdirSync(dir).filter((f) => f.endsWith('.svg')).map((f) => prefix + f) : [];
const stale = [...written(outDir, ''), ...written(join(outDir, 'plates'), 'plates/')].filter((f) => !files.has(f)).sort();
for (const f of stale) {
  differs++;
  if (checkOnly) console.log(`not written here: ${f}`);
  else unlinkSync(join(outDir, f));
}
if (checkOnly && differs) process.exit(1);
console.log(`${checkOnly ? 'checked' : 'wrote'} ${files.size} drawings into ${outDir}${differs ? ` (${differs} changed)` : ''}`);
