// Writes the popcorn game's own drawings into assets/art/popcorn/: the striped boxes in three sizes
// (empty and filled), the scoop (empty, with corn, with popcorn, and the bare contents that empty as
// they are poured), the corn tub, the masala shaker, the grater, and the two toppings as they lie
// on a box, in the look of our shapes (bright fills, a soft darker outline, a light highlight).
//
//   node make_popcorn.mjs          write the files
//   node make_popcorn.mjs --check  only compare; exit 1 when a file differs
//
// The three sizes of a box share one frame, the box standing on its bottom edge and drawn smaller
// for the medium and the small one, so that boxes drawn at the same size still show their size.
// Only plain elements are used (rect, circle, ellipse, line, path), as in the shapes.

import { readFileSync, writeFileSync, readdirSync, mkdirSync, unlinkSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const outDir = join(here, '..', '..', 'assets', 'art', 'popcorn');
const checkOnly = process.argv.includes('--check');

function Svg(w, h, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">${body}</svg>\n`;
}

const kLine = 'stroke-width="6" stroke-linejoin="round" stroke-linecap="round"';
const kRed = '#F0413C';
const kRedDark = '#B2221E';
const kCream = '#FFF8E6';

// One popped corn: a cluster of puffs around (x, y) of radius r.
function Puff(x, y, r) {
  const p = (dx, dy, k) => `<circle cx="${(x + dx * r).toFixed(1)}" cy="${(y + dy * r).toFixed(1)}" r="${(k * r).toFixed(1)}" fill="${kCream}" stroke="#E8B64C" stroke-width="3"/>`;
  return p(-0.45, 0.1, 0.62) + p(0.45, 0.12, 0.6) + p(0, -0.4, 0.62) + p(0, 0.3, 0.55) +
         `<circle cx="${(x + 0.1 * r).toFixed(1)}" cy="${(y + 0.05 * r).toFixed(1)}" r="${(0.22 * r).toFixed(1)}" fill="#FFD54F"/>`;
}

// A heap of popcorn over the band from x0 to x1 with its base at y.
function Heap(x0, x1, y, r) {
  let out = '';
  const n = Math.max(3, Math.round((x1 - x0) / (r * 1.3)));
  for (let row = 0; row < 3; ++row) {
    const k = n - row;
    for (let i = 0; i < k; ++i) {
      const t = (i + 0.5) / k;
      const x = x0 + (x1 - x0) * (0.08 * row + t * (1 - 0.16 * row));
      out += Puff(x, y - row * r * 1.05 - ((i * 7) % 3) * 2, r);
    }
  }
  return out;
}

// The striped box standing on (100, 228) in a 200 x 232 frame (or taller for a filled one), scaled.
function Box(scale, filled, h) {
  const w = 200;
  const bw = 170 * scale, bh = 200 * scale;
  const cx = w / 2, bottom = h - 4;
  const top = bottom - bh;
  const tl = cx - bw / 2, tr = cx + bw / 2;
  const bl = cx - bw * 0.36, br = cx + bw * 0.36;
  let s = `<path d="M${tl} ${top} L${tr} ${top} L${br} ${bottom} L${bl} ${bottom}Z" fill="${kCream}" stroke="${kRedDark}" ${kLine}/>`;
  // Three red stripes, narrowing to the bottom as the box does.
  for (let i = 0; i < 3; ++i) {
    const a = (i * 2 + 0.5) / 6, b = (i * 2 + 1.5) / 6;
    const xt = (t) => tl + (tr - tl) * t, xb = (t) => bl + (br - bl) * t;
    s += `<path d="M${xt(a)} ${top + 3} L${xt(b)} ${top + 3} L${xb(b)} ${bottom - 3} L${xb(a)} ${bottom - 3}Z" fill="${kRed}"/>`;
  }
  s += `<path d="M${tl} ${top} L${tr} ${top} L${br} ${bottom} L${bl} ${bottom}Z" fill="none" stroke="${kRedDark}" ${kLine}/>`;
  // The rim, with the dark inside of an empty box.
  if (!filled) s += `<ellipse cx="${cx}" cy="${top}" rx="${bw / 2}" ry="${12 * scale}" fill="#7A2A18" stroke="${kRedDark}" stroke-width="5"/>`;
  else s += Heap(tl + 8, tr - 8, top - 2, 22 * scale);
  s += `<path d="M${tl + 12} ${top + 22 * scale} L${bl + 8} ${bottom - 14}" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="${8 * scale}" stroke-linecap="round"/>`;
  return Svg(w, h, s);
}

// The scoop: a round steel bowl on the left and its handle to the right, in a 240 x 150 frame.
function Scoop(contents) {
  let s = '<path d="M120 66 L226 48 Q236 48 236 58 Q236 68 226 70 L124 86Z" fill="#FF8A3D" stroke="#B8561A" ' + kLine + '/>';
  s += '<path d="M8 60 Q10 142 70 142 Q130 142 132 60Z" fill="#C9D6E0" stroke="#6F8496" ' + kLine + '/>';
  s += '<path d="M22 80 Q30 126 70 128" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="8" stroke-linecap="round"/>';
  if (contents) s += contents;
  s += '<ellipse cx="70" cy="60" rx="62" ry="10" fill="none" stroke="#6F8496" stroke-width="6"/>';
  return s;
}

// Corn kernels heaped in the scoop's bowl.
function Kernels() {
  let s = '';
  const spots = [[30, 56], [48, 48], [66, 44], [84, 46], [102, 50], [118, 56], [40, 64], [60, 60], [80, 60], [100, 62],
                 [56, 36], [76, 34], [94, 38]];
  for (const [x, y] of spots)
    s += `<ellipse cx="${x}" cy="${y}" rx="11" ry="9" fill="#FFC928" stroke="#C98A00" stroke-width="3"/>`;
  return s;
}

function PopcornInScoop() {
  return Puff(34, 50, 20) + Puff(70, 40, 22) + Puff(106, 50, 20) + Puff(52, 26, 18) + Puff(90, 26, 18);
}

// The tub of kernels the empty scoop is dipped into (260 x 200).
function CornTub() {
  let s = '<path d="M14 60 L246 60 L222 192 L38 192Z" fill="#4FA3F7" stroke="#1F64B0" ' + kLine + '/>';
  s += '<path d="M30 100 L230 100" stroke="#FFFFFF" stroke-width="10" stroke-opacity="0.6"/>';
  for (let i = 0; i < 22; ++i) {
    const x = 26 + (i % 11) * 21, y = 52 - Math.floor(i / 11) * 14 + ((i * 5) % 3) * 2;
    s += `<ellipse cx="${x}" cy="${y}" rx="12" ry="10" fill="#FFC928" stroke="#C98A00" stroke-width="3"/>`;
  }
  s += '<rect x="8" y="54" width="244" height="16" rx="8" fill="#2E7BD1" stroke="#1F64B0" stroke-width="5"/>';
  return Svg(260, 200, s);
}

// The chat-masala shaker (110 x 200): a red-brown jar with a holed lid.
function Shaker() {
  let s = '<rect x="14" y="56" width="82" height="136" rx="18" fill="#E06B2C" stroke="#99401A" ' + kLine + '/>';
  s += '<rect x="26" y="96" width="58" height="56" rx="10" fill="#FFE7A8" stroke="#99401A" stroke-width="4"/>';
  s += '<circle cx="55" cy="124" r="14" fill="#C0392B"/>';
  s += '<path d="M20 56 Q20 14 55 14 Q90 14 90 56Z" fill="#C9D6E0" stroke="#6F8496" ' + kLine + '/>';
  for (const [x, y] of [[42, 34], [55, 28], [68, 34], [48, 46], [62, 46]]) s += `<circle cx="${x}" cy="${y}" r="4" fill="#6F8496"/>`;
  s += '<path d="M28 70 L28 180" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="8" stroke-linecap="round"/>';
  return Svg(110, 200, s);
}

// The cheese grater (130 x 210): a steel box with holes and a handle on top.
function Grater() {
  let s = '<path d="M40 30 Q65 4 90 30" fill="none" stroke="#FF8A3D" stroke-width="14" stroke-linecap="round"/>';
  s += '<path d="M30 34 L100 34 L122 204 L8 204Z" fill="#C9D6E0" stroke="#6F8496" ' + kLine + '/>';
  for (let r = 0; r < 5; ++r)
    for (let c = 0; c < 3; ++c) {
      const x = 40 + c * 25 + (r % 2) * 6, y = 62 + r * 28;
      s += `<path d="M${x - 8} ${y + 4} Q${x} ${y - 8} ${x + 8} ${y + 4}" fill="none" stroke="#4C5E6E" stroke-width="4" stroke-linecap="round"/>`;
    }
  s += '<path d="M34 44 L20 190" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="7" stroke-linecap="round"/>';
  return Svg(130, 210, s);
}

// A topping as it lies on a box (180 x 80): grated cheese strands or masala specks.
function CheeseTopping() {
  let s = '';
  const strands = [[20, 50, 50, 30], [40, 60, 80, 44], [70, 36, 104, 54], [96, 62, 130, 40], [120, 36, 160, 52],
                   [30, 34, 64, 22], [86, 22, 118, 30], [130, 60, 164, 66], [56, 66, 90, 70]];
  for (const [x1, y1, x2, y2] of strands)
    s += `<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" stroke="#D99A00" stroke-width="14" stroke-linecap="round"/>` +
         `<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" stroke="#FFD23F" stroke-width="9" stroke-linecap="round"/>`;
  return Svg(180, 80, s);
}

function MasalaTopping() {
  let s = '';
  for (let i = 0; i < 40; ++i) {
    const x = 14 + ((i * 37) % 152), y = 18 + ((i * 23) % 48);
    const c = i % 3 === 0 ? '#8E2B12' : i % 3 === 1 ? '#D4511E' : '#F08A24';
    s += `<circle cx="${x}" cy="${y}" r="${4 + (i % 3)}" fill="${c}"/>`;
  }
  return Svg(180, 80, s);
}

const files = {
  'box_large.svg': Box(1, false, 232),
  'box_medium.svg': Box(0.84, false, 232),
  'box_small.svg': Box(0.7, false, 232),
  'popcorn_box_large.svg': Box(1, true, 280),
  'popcorn_box_medium.svg': Box(0.84, true, 280),
  'popcorn_box_small.svg': Box(0.7, true, 280),
  'scoop_empty.svg': Svg(240, 150, Scoop('')),
  'scoop_corn.svg': Svg(240, 150, Scoop(Kernels())),
  'scoop_popcorn.svg': Svg(240, 150, Scoop(PopcornInScoop())),
  'corn_fill.svg': Svg(240, 150, Kernels()),
  'popcorn_fill.svg': Svg(240, 150, PopcornInScoop()),
  'corn_tub.svg': CornTub(),
  'masala_shaker.svg': Shaker(),
  'grater.svg': Grater(),
  'cheese_topping.svg': CheeseTopping(),
  'masala_topping.svg': MasalaTopping(),
};

let differs = false;
if (!checkOnly) mkdirSync(outDir, { recursive: true });
for (const [name, text] of Object.entries(files)) {
  const path = join(outDir, name);
  const old = existsSync(path) ? readFileSync(path, 'utf8') : null;
  if (old === text) continue;
  differs = true;
  if (checkOnly) console.log(`differs: ${name}`);
  else writeFileSync(path, text);
}
if (existsSync(outDir))
  for (const f of readdirSync(outDir))
    if (f.endsWith('.svg') && !(f in files)) {
      differs = true;
      if (checkOnly) console.log(`not written by this script: ${f}`);
      else unlinkSync(join(outDir, f));
    }
if (checkOnly && differs) process.exit(1);
