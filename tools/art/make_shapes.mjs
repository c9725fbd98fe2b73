// Writes the game's own flat shapes into assets/art/shapes/.
//
//   node make_shapes.mjs          write the files
//   node make_shapes.mjs --check  only compare; exit 1 when a file differs
//
// Every shape is a small hand-written SVG template below; colour variants share
// one template. The look: bright pastel fills, a soft darker outline of the same
// hue, a light highlight band near the top and a darker lip at the bottom.
// Only plain elements are used (rect, circle, ellipse, path, polygon and simple
// gradients): no <use>, <pattern>, <clipPath>, filters, text or external
// references, so any SVG rasteriser draws them.

import { readFileSync, writeFileSync, readdirSync, mkdirSync, unlinkSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const outDir = join(here, '..', '..', 'assets', 'art', 'shapes');
const checkOnly = process.argv.includes('--check');

// ---------------------------------------------------------------- palette
const P = {
  green: { fill: '#5DD16B', dark: '#2F9A48', light: '#A6EDA0' },
  blue: { fill: '#4DB3FF', dark: '#2478CC', light: '#A8DAFF' },
  orange: { fill: '#FFA43D', dark: '#D06A12', light: '#FFD699' },
  pink: { fill: '#FF7DB8', dark: '#CF4486', light: '#FFC4DF' },
  red: { fill: '#FF6161', dark: '#C73636', light: '#FFB0B0' },
  yellow: { fill: '#FFD54A', dark: '#C99A12', light: '#FFF1A6' },
  purple: { fill: '#A98BFF', dark: '#6C4FD1', light: '#D9CCFF' },
  mint: { fill: '#5FD8C6', dark: '#23A08F', light: '#B4F1E7' },
  cream: { fill: '#FFF7E8', dark: '#E3B97A', light: '#FFFFFF' },
  wood: { fill: '#E9A96A', dark: '#A8672F', light: '#F7CD98' },
  steel: { fill: '#D3E1EE', dark: '#7F98B3', light: '#F2F7FC' },
  brown: { fill: '#9C6B48', dark: '#6B4329', light: '#C4916A' },
};
const W = 6; // outline width of props and interface pieces

// ---------------------------------------------------------------- helpers
const n = (v) => String(Math.round(v * 100) / 100);
const attrs = (o) => Object.entries(o).filter(([, v]) => v !== undefined && v !== null)
  .map(([k, v]) => ` ${k}="${typeof v === 'number' ? n(v) : v}"`).join('');
const rect = (x, y, w, h, r, a = {}) => `<rect${attrs({ x, y, width: w, height: h, rx: r || undefined, ...a })}/>`;
const circle = (cx, cy, r, a = {}) => `<circle${attrs({ cx, cy, r, ...a })}/>`;
const ellipse = (cx, cy, rx, ry, a = {}) => `<ellipse${attrs({ cx, cy, rx, ry, ...a })}/>`;
const path = (d, a = {}) => `<path${attrs({ d, ...a })}/>`;
const line = (x1, y1, x2, y2, a = {}) => `<line${attrs({ x1, y1, x2, y2, ...a })}/>`;
const stroke = (color, width = W) => ({ stroke: color, 'stroke-width': width, 'stroke-linejoin': 'round', 'stroke-linecap': 'round' });
const fillS = (fill, color, width = W) => ({ fill, ...stroke(color, width) });

function doc(w, h, body, title) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">\n`
    + `<title>${title}</title>\n${[].concat(body).flat(Infinity).filter(Boolean).join('\n')}\n</svg>\n`;
}

// A soft blob: the union of circles/ellipses with one outline around the whole.
// The outline is drawn as the same shapes grown by the outline width underneath.
function blob(parts, fill, outline, width = W) {
  const grown = parts.map(([cx, cy, rx, ry = rx]) => ellipse(cx, cy, rx + width / 2, ry + width / 2, { fill: outline }));
  const body = parts.map(([cx, cy, rx, ry = rx]) => ellipse(cx, cy, rx - width / 2, ry - width / 2, { fill }));
  return outline ? [...grown, ...body] : parts.map(([cx, cy, rx, ry = rx]) => ellipse(cx, cy, rx, ry, { fill }));
}

function starPath(cx, cy, R, r, points = 5, turn = -90) {
  const pts = [];
  for (let i = 0; i < points * 2; i++) {
    const a = ((turn + (i * 180) / points) * Math.PI) / 180;
    const rad = i % 2 === 0 ? R : r;
    pts.push(`${n(cx + rad * Math.cos(a))} ${n(cy + rad * Math.sin(a))}`);
  }
  return `M${pts.join(' L')}Z`;
}

// Rounded rectangle as a path (for shapes that need a tapered or mixed outline).
function taper(xTop, xBot, y0, y1, r, width) {
  // A trapezoid symmetric around width/2, top half-width xTop, bottom half-width xBot.
  const c = width / 2;
  return `M${n(c - xTop + r)} ${n(y0)} H${n(c + xTop - r)} Q${n(c + xTop)} ${n(y0)} ${n(c + xTop)} ${n(y0 + r)} `
    + `L${n(c + xBot)} ${n(y1 - r)} Q${n(c + xBot)} ${n(y1)} ${n(c + xBot - r)} ${n(y1)} H${n(c - xBot + r)} `
    + `Q${n(c - xBot)} ${n(y1)} ${n(c - xBot)} ${n(y1 - r)} L${n(c - xTop)} ${n(y0 + r)} Q${n(c - xTop)} ${n(y0)} ${n(c - xTop + r)} ${n(y0)}Z`;
}

const heartPath = (x, y, s) => {
  const p = (px, py) => `${n(x + px * s)} ${n(y + py * s)}`;
  return `M${p(50, 86)} C${p(20, 66)} ${p(6, 48)} ${p(6, 30)} C${p(6, 16)} ${p(17, 6)} ${p(30, 6)} `
    + `C${p(39, 6)} ${p(46, 11)} ${p(50, 18)} C${p(54, 11)} ${p(61, 6)} ${p(70, 6)} `
    + `C${p(83, 6)} ${p(94, 16)} ${p(94, 30)} C${p(94, 48)} ${p(80, 66)} ${p(50, 86)}Z`;
};

// A tiny deterministic random source for scattered decoration.
function rng(seed) {
  let s = seed >>> 0;
  return () => { s = (s * 1664525 + 1013904223) >>> 0; return s / 4294967296; };
}

const files = new Map();
const add = (name, text) => {
  if (files.has(name)) throw new Error(`shape ${name} defined twice`);
  files.set(`${name}.svg`, text);
};

// ---------------------------------------------------------------- interface
function button(c) {
  return doc(240, 100, [
    rect(4, 12, 232, 84, 38, { fill: c.dark }),
    rect(4, 4, 232, 82, 38, fillS(c.fill, c.dark)),
    rect(26, 14, 188, 20, 10, { fill: c.light, 'fill-opacity': 0.85 }),
    circle(206, 62, 6, { fill: c.light, 'fill-opacity': 0.6 }),
  ], 'button');
}
for (const k of ['green', 'blue', 'orange', 'pink']) add(`button_${k}`, button(P[k]));

function roundButton(c) {
  return doc(120, 124, [
    circle(60, 66, 55, { fill: c.dark }),
    circle(60, 60, 55, fillS(c.fill, c.dark)),
    path('M26 44 A38 38 0 0 1 82 24', { fill: 'none', ...stroke(c.light, 10) }),
  ], 'round icon button');
}
add('round_button', roundButton(P.blue));
add('round_button_orange', roundButton(P.orange));

add('panel', doc(400, 300, [
  rect(5, 11, 390, 284, 40, { fill: P.cream.dark }),
  rect(5, 5, 390, 284, 40, fillS(P.cream.fill, P.cream.dark, 8)),
  rect(24, 20, 352, 14, 7, { fill: '#FFFFFF' }),
], 'rounded panel (nine-slice, corners 48)'));

add('popup_frame', doc(640, 500, [
  rect(6, 62, 628, 432, 56, { fill: P.purple.dark }),
  rect(6, 54, 628, 432, 56, fillS(P.purple.fill, P.purple.dark, 8)),
  rect(34, 96, 572, 362, 36, fillS(P.cream.fill, P.cream.dark, 6)),
  rect(26, 66, 588, 14, 7, { fill: P.purple.light }),
  // title ribbon
  path('M150 22 H490 L470 56 L490 90 H150 L170 56Z', fillS(P.pink.dark, P.pink.dark)),
  rect(178, 6, 284, 84, 30, fillS(P.pink.fill, P.pink.dark)),
  rect(200, 16, 240, 16, 8, { fill: P.pink.light }),
], 'popup frame with title ribbon'));

add('speech_bubble', doc(300, 220, [
  path('M50 6 H250 A44 44 0 0 1 294 50 V136 A44 44 0 0 1 250 180 H112 L62 214 L76 180 H50 A44 44 0 0 1 6 136 V50 A44 44 0 0 1 50 6Z',
    fillS('#FFFFFF', '#B7CCE2')),
  rect(40, 22, 120, 12, 6, { fill: '#EAF3FC' }),
], 'speech / order bubble, tail at the bottom left'));

add('order_cloud', doc(320, 220, [
  ...blob([[92, 112, 64], [160, 82, 72], [232, 108, 62], [122, 150, 56], [204, 150, 56], [60, 146, 40], [268, 146, 40]], '#FFFFFF', '#B7CCE2'),
  ellipse(150, 58, 34, 10, { fill: '#EAF3FC' }),
], 'thought cloud for orders'));

add('cloud_puff', doc(80, 60, [
  ...blob([[40, 32, 30, 22], [28, 26, 16, 14], [50, 24, 18, 16]], '#FFFFFF', '#B7CCE2', 4),
], 'small thought puff'));

add('progress_frame', doc(420, 64, [
  rect(3, 3, 414, 58, 29, fillS('#E8EEF6', P.blue.dark)),
  rect(12, 10, 396, 10, 5, { fill: '#D3DEEB' }),
], 'progress bar frame; the fill sits inside at (6,6) 408x52'));

add('progress_fill', doc(408, 52, [
  rect(0, 0, 408, 52, 26, { fill: P.green.fill }),
  rect(0, 36, 408, 16, 8, { fill: P.green.dark, 'fill-opacity': 0.35 }),
  rect(16, 8, 376, 12, 6, { fill: P.green.light }),
], 'progress bar fill'));

add('heart_slot', doc(100, 92, [
  path(heartPath(0, 0, 1), fillS('#EEE6F4', '#B9A9CC')),
  path('M22 24 Q28 16 38 17', { fill: 'none', ...stroke('#FFFFFF', 6) }),
], 'empty heart slot'));

add('glow', doc(256, 256, [
  '<defs><radialGradient id="glow" cx="50%" cy="50%" r="50%">'
  + '<stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/>'
  + '<stop offset="0.35" stop-color="#FFF7C2" stop-opacity="0.75"/>'
  + '<stop offset="1" stop-color="#FFF7C2" stop-opacity="0"/></radialGradient></defs>',
  circle(128, 128, 128, { fill: 'url(#glow)' }),
], 'soft radial glow'));

add('particle_circle', doc(64, 64, [circle(32, 32, 30, { fill: '#FFFFFF' })], 'white circle particle'));
add('particle_star', doc(64, 64, [
  path(starPath(32, 34, 26, 12), { fill: '#FFFFFF', ...stroke('#FFFFFF', 6) }),
], 'white star particle'));

function powerButton(on) {
  const c = on ? P.green : { fill: '#C5CED8', dark: '#8A97A6', light: '#E6EBF0' };
  return doc(80, 84, [
    circle(40, 46, 34, { fill: c.dark }),
    circle(40, 40, 34, fillS(c.fill, c.dark)),
    path('M28 30 A16 16 0 1 0 52 30', { fill: 'none', ...stroke('#FFFFFF', 6) }),
    line(40, 22, 40, 40, stroke('#FFFFFF', 6)),
  ], on ? 'machine button, lit' : 'machine button, unlit');
}
add('machine_button_on', powerButton(true));
add('machine_button_off', powerButton(false));

// ---------------------------------------------------------------- shop props
add('counter', doc(900, 260, [
  rect(20, 36, 860, 220, 18, fillS(P.wood.fill, P.wood.dark)),
  ...[0, 1, 2].map((i) => rect(48 + i * 276, 80, 252, 150, 20, fillS(P.wood.light, P.wood.dark, 4))),
  ...[0, 1, 2].map((i) => rect(70 + i * 276, 96, 208, 12, 6, { fill: '#FFE2BA' })),
  rect(20, 52, 860, 16, 0, { fill: P.mint.fill }),
  rect(4, 4, 892, 44, 20, fillS('#FFE9CC', P.wood.dark)),
  rect(24, 12, 852, 10, 5, { fill: '#FFFFFF' }),
], 'shop counter front'));

add('shelf', doc(640, 130, [
  path('M70 40 V118 Q70 124 76 122 L130 48Z', fillS(P.wood.fill, P.wood.dark)),
  path('M570 40 V118 Q570 124 564 122 L510 48Z', fillS(P.wood.fill, P.wood.dark)),
  rect(4, 18, 632, 34, 14, fillS(P.wood.fill, P.wood.dark)),
  rect(4, 6, 632, 26, 12, fillS(P.wood.light, P.wood.dark)),
  rect(20, 12, 600, 6, 3, { fill: '#FFE2BA' }),
], 'wall shelf'));

add('tray', doc(360, 130, [
  rect(4, 18, 352, 108, 46, { fill: P.blue.dark }),
  rect(4, 6, 352, 108, 46, fillS(P.blue.fill, P.blue.dark)),
  rect(24, 20, 312, 74, 34, { fill: P.blue.light }),
  rect(52, 28, 140, 10, 5, { fill: '#FFFFFF', 'fill-opacity': 0.8 }),
], 'serving tray'));

add('plate', doc(300, 130, [
  ellipse(150, 72, 146, 54, { fill: '#C7D6E6' }),
  ellipse(150, 62, 146, 54, fillS('#FFFFFF', '#B7CCE2')),
  ellipse(150, 62, 102, 34, { fill: '#EEF4FA' }),
  path('M70 46 Q110 28 160 30', { fill: 'none', ...stroke('#FFFFFF', 8) }),
], 'plate'));

// ---------------------------------------------------------------- glass and jug
const GLASS = 'M18 10 H142 L127 224 Q126 234 116 234 H44 Q34 234 33 224Z';
add('glass_empty', doc(160, 244, [
  path(GLASS, { fill: '#DDF3FF', 'fill-opacity': 0.5, ...stroke('#8CC3E6') }),
  path('M34 30 L44 200', { fill: 'none', ...stroke('#FFFFFF', 10), 'stroke-opacity': 0.8 }),
  line(18, 10, 142, 10, stroke('#8CC3E6', 8)),
], 'empty glass; glass_fill lies exactly inside it'));
add('glass_fill', doc(160, 244, [
  path('M27 18 H133 L120 220 Q119 227 112 227 H48 Q41 227 40 220Z', { fill: '#FFFFFF' }),
], 'white liquid shape of the glass, to tint and fill from the bottom'));

const JUG = 'M40 20 H168 Q176 20 175 30 L160 230 Q159 246 143 246 H65 Q49 246 48 230 L34 40 L14 30 Q8 26 14 22Z';
add('jug', doc(240, 254, [
  path('M180 70 Q226 70 226 130 Q226 190 172 196', { fill: 'none', ...stroke('#8CC3E6', 26) }),
  path('M180 70 Q226 70 226 130 Q226 190 172 196', { fill: 'none', ...stroke('#E8F6FF', 12) }),
  path(JUG, { fill: '#DDF3FF', 'fill-opacity': 0.5, ...stroke('#8CC3E6') }),
  path('M58 44 L70 214', { fill: 'none', ...stroke('#FFFFFF', 10), 'stroke-opacity': 0.8 }),
  ...[80, 120, 160].map((y) => line(140, y, 158, y, stroke('#8CC3E6', 5))),
], 'blender jug / pitcher; jug_fill lies inside it'));
add('jug_fill', doc(240, 254, [
  path('M46 32 H164 L151 226 Q150 238 138 238 H70 Q58 238 57 226Z', { fill: '#FFFFFF' }),
], 'white liquid shape of the jug, to tint and fill from the bottom'));

// ---------------------------------------------------------------- machines
add('blender_base', doc(260, 210, [
  path(taper(92, 124, 36, 204, 30, 260), fillS(P.red.fill, P.red.dark)),
  rect(70, 6, 120, 40, 14, fillS('#6D7A8C', '#3F4A59')),
  rect(84, 14, 92, 8, 4, { fill: '#97A3B3' }),
  rect(52, 72, 156, 100, 26, fillS(P.red.light, P.red.dark, 4)),
  circle(98, 122, 22, fillS(P.green.fill, P.green.dark, 5)),
  circle(162, 122, 22, fillS(P.yellow.fill, P.yellow.dark, 5)),
  line(162, 108, 162, 122, stroke(P.yellow.dark, 6)),
  rect(40, 48, 180, 10, 5, { fill: P.red.light }),
], 'blender base; the jug stands on the collar'));

add('coffee_machine', doc(360, 440, [
  rect(18, 390, 324, 46, 18, fillS('#7D8B9E', '#4E5A6B')),
  rect(30, 60, 300, 340, 36, fillS(P.mint.fill, P.mint.dark)),
  rect(50, 76, 260, 14, 7, { fill: P.mint.light }),
  rect(14, 10, 332, 70, 30, fillS(P.mint.dark, '#1D7F72')),
  rect(34, 20, 292, 12, 6, { fill: P.mint.fill }),
  // gauge and buttons
  circle(110, 150, 40, fillS('#FFFFFF', P.mint.dark, 6)),
  line(110, 150, 132, 132, stroke(P.red.fill, 6)),
  circle(110, 150, 6, { fill: P.red.dark }),
  circle(232, 130, 18, fillS(P.red.fill, P.red.dark, 5)),
  circle(280, 130, 18, fillS(P.yellow.fill, P.yellow.dark, 5)),
  // brew head and nozzle
  rect(120, 210, 120, 44, 16, fillS('#C7D3E0', '#7F98B3')),
  rect(160, 250, 40, 30, 8, fillS('#9FB0C3', '#6B7F96')),
  // cup area
  rect(64, 292, 232, 100, 22, { fill: '#2F8F82' }),
  rect(84, 370, 192, 22, 8, fillS('#C7D3E0', '#7F98B3', 4)),
], 'coffee machine; the cup stands under the nozzle'));

add('popcorn_machine', doc(380, 480, [
  // roof
  path('M40 92 L80 24 Q86 14 98 14 H282 Q294 14 300 24 L340 92Z', fillS(P.red.fill, P.red.dark)),
  ...[0, 1, 2, 3].map((i) => path(`M${110 + i * 52} 18 L${98 + i * 52} 88 H${124 + i * 52} L${132 + i * 52} 18Z`, { fill: P.yellow.light })),
  rect(26, 84, 328, 26, 12, fillS(P.yellow.fill, P.yellow.dark)),
  // glass cabinet
  rect(40, 106, 300, 214, 10, { fill: '#DDF3FF', 'fill-opacity': 0.6, ...stroke(P.red.dark) }),
  ...blob([[120, 292, 34, 24], [170, 286, 38, 28], [226, 292, 36, 24], [272, 296, 28, 18], [90, 300, 22, 14]], '#FFF3C4', '#E8C25A', 4),
  path('M158 150 H222 L214 204 Q212 214 200 214 H180 Q168 214 166 204Z', fillS('#C7D3E0', '#7F98B3')),
  line(190, 110, 190, 150, stroke('#7F98B3', 6)),
  line(60, 124, 60, 300, stroke('#FFFFFF', 8)),
  // base cabinet
  rect(30, 316, 320, 120, 20, fillS(P.red.fill, P.red.dark)),
  rect(58, 338, 264, 76, 16, fillS(P.red.light, P.red.dark, 4)),
  rect(50, 324, 280, 8, 4, { fill: P.red.light }),
  circle(84, 450, 24, fillS('#6D7A8C', '#3F4A59')),
  circle(296, 450, 24, fillS('#6D7A8C', '#3F4A59')),
  circle(84, 450, 8, { fill: '#C7D3E0' }),
  circle(296, 450, 8, { fill: '#C7D3E0' }),
], 'popcorn machine'));

add('cotton_candy_machine', doc(400, 340, [
  // cart base
  path(taper(120, 150, 170, 330, 30, 400), fillS(P.pink.fill, P.pink.dark)),
  rect(84, 210, 232, 90, 22, fillS(P.pink.light, P.pink.dark, 4)),
  circle(200, 255, 26, fillS(P.yellow.fill, P.yellow.dark, 5)),
  // tub
  path('M22 96 H378 L352 170 Q348 180 336 180 H64 Q52 180 48 170Z', fillS('#FFFFFF', '#B7CCE2')),
  path('M40 110 H360', { fill: 'none', ...stroke('#EAF3FC', 10) }),
  ellipse(200, 96, 180, 34, fillS('#F3F8FD', '#B7CCE2')),
  ellipse(200, 100, 140, 20, { fill: '#DCE8F4' }),
  // spinner head
  rect(176, 62, 48, 40, 12, fillS('#C7D3E0', '#7F98B3')),
  ellipse(200, 62, 30, 10, fillS('#E6EDF5', '#7F98B3', 4)),
], 'cotton-candy machine: tub on a cart'));

add('fryer', doc(340, 320, [
  // basket handle and basket edge
  path('M250 70 L322 18', { fill: 'none', ...stroke('#4E5A6B', 16) }),
  path('M250 70 L322 18', { fill: 'none', ...stroke('#8A97A6', 8) }),
  rect(20, 60, 300, 250, 30, fillS(P.steel.fill, P.steel.dark)),
  rect(38, 44, 264, 44, 18, fillS('#9FB0C3', P.steel.dark)),
  ellipse(170, 66, 118, 14, { fill: '#FFC93C' }),
  ellipse(130, 62, 40, 4, { fill: '#FFE9A0' }),
  rect(20, 108, 300, 20, 0, { fill: P.orange.fill }),
  rect(56, 150, 228, 120, 20, fillS('#E8EFF6', P.steel.dark, 4)),
  circle(120, 210, 26, fillS(P.orange.fill, P.orange.dark, 5)),
  line(120, 210, 120, 190, stroke('#FFFFFF', 6)),
  circle(220, 210, 26, fillS(P.orange.fill, P.orange.dark, 5)),
  line(220, 210, 236, 196, stroke('#FFFFFF', 6)),
  rect(40, 74, 260, 8, 4, { fill: '#C7D3E0' }),
], 'deep fryer with oil and basket handle'));

add('grill', doc(380, 250, [
  rect(20, 70, 340, 170, 28, fillS(P.orange.fill, P.orange.dark)),
  rect(44, 150, 292, 70, 18, fillS(P.orange.light, P.orange.dark, 4)),
  ...[110, 190, 270].map((x) => circle(x, 185, 18, fillS('#FFFFFF', P.orange.dark, 5))),
  path(taper(170, 180, 10, 88, 18, 380), fillS('#5B6575', '#343B47')),
  ...[0, 1, 2, 3, 4, 5, 6].map((i) => line(56 + i * 44, 24, 50 + i * 44, 74, stroke('#7D8898', 6))),
], 'grill / griddle'));

// ---------------------------------------------------------------- conveyor (tiles left-right)
function conveyor() {
  const out = [];
  // Everything that meets the left or right edge repeats with the 256-unit period.
  out.push(rect(-20, 86, 296, 30, 0, { fill: '#8A97A6' }));
  for (let x = 32; x < 256; x += 64) {
    out.push(circle(x, 100, 16, fillS('#C7D3E0', '#4E5A6B', 5)));
    out.push(circle(x, 100, 5, { fill: '#4E5A6B' }));
  }
  out.push(rect(-20, 24, 296, 64, 0, fillS('#55606F', '#343B47')));
  for (let x = 0; x <= 256; x += 64) out.push(rect(x - 4, 30, 8, 52, 4, { fill: '#6E7A8A' }));
  out.push(rect(-20, 30, 296, 8, 0, { fill: '#6E7A8A' }));
  out.push(rect(-20, 6, 296, 22, 0, fillS(P.yellow.fill, P.yellow.dark)));
  for (let x = 0; x <= 256; x += 32) out.push(path(`M${x} 9 L${x + 16} 9 L${x + 6} 25 L${x - 10} 25Z`, { fill: P.yellow.dark, 'fill-opacity': 0.35 }));
  return doc(256, 120, out, 'conveyor belt segment, repeats left to right every 256 units');
}
add('conveyor', conveyor());

// ---------------------------------------------------------------- dustbins
function dustbin(c) {
  return doc(200, 264, [
    path(taper(80, 66, 60, 258, 20, 200), fillS(c.fill, c.dark)),
    ...[64, 100, 136].map((x) => path(`M${x} 90 L${x + (x - 100) * 0.08} 226`, { fill: 'none', ...stroke(c.dark, 6), 'stroke-opacity': 0.35 })),
    path('M40 76 L52 240', { fill: 'none', ...stroke(c.light, 10) }),
    rect(6, 40, 188, 34, 16, fillS(c.fill, c.dark)),
    rect(20, 46, 160, 8, 4, { fill: c.light }),
    rect(70, 14, 60, 30, 14, { fill: 'none', ...stroke(c.dark, 10) }),
    circle(100, 160, 30, fillS('#FFFFFF', c.dark, 5)),
    path(starPath(100, 162, 18, 8), { fill: c.fill }),
  ], 'dustbin');
}
add('dustbin_red', dustbin(P.red));
add('dustbin_blue', dustbin(P.blue));
add('dustbin_pink', dustbin(P.pink));

// ---------------------------------------------------------------- map
const SAND = [[320, 236, 270, 130], [150, 250, 120, 96], [496, 240, 116, 100], [300, 306, 210, 92], [430, 300, 140, 80], [210, 170, 110, 70]];
const GRASS = [[316, 206, 210, 92], [176, 212, 86, 66], [454, 204, 92, 70], [300, 250, 150, 62], [236, 150, 90, 54], [400, 150, 80, 50]];
add('island', doc(640, 440, [
  ellipse(320, 270, 316, 166, { fill: '#FFFFFF', 'fill-opacity': 0.45 }),
  ...blob(SAND.map(([x, y, rx, ry]) => [x, y + 24, rx, ry]), '#E0AE5C', '#C08A3E'),
  ...blob(SAND, '#FFE3A1', '#C08A3E'),
  ...blob(GRASS.map(([x, y, rx, ry]) => [x, y + 12, rx, ry]), '#4AA84A', null),
  ...blob(GRASS, '#79D463', '#4AA84A'),
  ellipse(250, 132, 60, 18, { fill: '#A4E88F' }),
  ellipse(420, 150, 40, 14, { fill: '#A4E88F' }),
  ...[[130, 214], [510, 220], [230, 268], [400, 262]].map(([x, y]) => [
    circle(x - 14, y, 16, { fill: '#4AA84A' }), circle(x + 14, y, 16, { fill: '#4AA84A' }), circle(x, y - 10, 18, { fill: '#5EBF55' }),
  ]),
  ...[[110, 320], [540, 326], [300, 372], [440, 360]].map(([x, y]) => ellipse(x, y, 16, 6, { fill: '#F5D48A' })),
], 'map island base: grass on a sand blob'));

function sea() {
  const out = [rect(0, 0, 512, 512, 0, { fill: '#5BC8F5' })];
  const r = rng(7);
  for (let i = 0; i < 6; i++) {
    const x = 100 + r() * 312, y = 100 + r() * 312;
    out.push(ellipse(x, y, 60 + r() * 30, 24 + r() * 10, { fill: '#72D2F7' }));
  }
  const waves = [[60, 60], [300, 40], [180, 150], [420, 170], [90, 270], [330, 300], [210, 400], [440, 430], [60, 450]];
  for (const [x, y] of waves) {
    out.push(path(`M${x} ${y} q12 -12 24 0 t24 0`, { fill: 'none', ...stroke('#B8ECFD', 6) }));
  }
  return doc(512, 512, out, 'map sea, repeats in both directions every 512 units');
}
add('sea', sea());

// ---------------------------------------------------------------- scene backgrounds (1920x1080)
const BW = 1920, BH = 1080, FLOOR = 780;

function floorBoards(c1, c2, line, y0 = FLOOR) {
  const out = [rect(0, y0, BW, BH - y0, 0, { fill: c1 })];
  for (let y = y0 + 70, k = 0; y < BH; y += 80, k++) out.push(rect(0, y, BW, 8, 0, { fill: line }));
  for (let y = y0, k = 0; y < BH; y += 80, k++) {
    for (let x = (k % 2) * 200; x < BW; x += 400) out.push(rect(x + 8, y + 12, 370, 50, 14, { fill: c2 }));
  }
  return out;
}
function floorChecker(c1, c2, size = 120, y0 = FLOOR) {
  const out = [rect(0, y0, BW, BH - y0, 0, { fill: c1 })];
  for (let y = y0, j = 0; y < BH; y += size, j++) {
    for (let x = (j % 2) * size; x < BW; x += size * 2) out.push(rect(x, y, size, Math.min(size, BH - y), 0, { fill: c2 }));
  }
  return out;
}
const skirting = (c, dark) => [rect(0, FLOOR - 34, BW, 40, 0, { fill: c }), rect(0, FLOOR - 4, BW, 10, 0, { fill: dark })];
const cloudShape = (x, y, s) => blob([[x, y, 70 * s, 44 * s], [x - 60 * s, y + 12 * s, 46 * s, 32 * s], [x + 64 * s, y + 14 * s, 50 * s, 30 * s], [x + 10 * s, y - 28 * s, 48 * s, 40 * s]], '#FFFFFF', null);
function windowFrame(x, y, w, h, frame, sky) {
  return [
    rect(x - 22, y - 22, w + 44, h + 44, 40, { fill: frame.dark }),
    rect(x - 16, y - 16, w + 32, h + 32, 36, { fill: frame.fill }),
    rect(x, y, w, h, 24, { fill: sky }),
    ...cloudShape(x + w * 0.32, y + h * 0.38, 0.7),
    ...cloudShape(x + w * 0.74, y + h * 0.66, 0.5),
    rect(x + w / 2 - 8, y, 16, h, 0, { fill: frame.fill }),
    rect(x, y + h / 2 - 8, w, 16, 0, { fill: frame.fill }),
    rect(x - 40, y + h + 10, w + 80, 30, 14, { fill: frame.fill, ...stroke(frame.dark, 6) }),
  ];
}
function bunting(y, colors, sag = 60) {
  const out = [path(`M0 ${y} Q${BW / 2} ${y + sag * 2} ${BW} ${y}`, { fill: 'none', ...stroke('#FFFFFF', 6) })];
  const count = 24;
  for (let i = 0; i < count; i++) {
    const t = (i + 0.5) / count;
    const x = t * BW;
    const yy = (1 - t) * (1 - t) * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y;
    out.push(path(`M${n(x - 30)} ${n(yy)} L${n(x + 30)} ${n(yy)} L${n(x)} ${n(yy + 70)}Z`, { fill: colors[i % colors.length], ...stroke('#FFFFFF', 4) }));
  }
  return out;
}
const bgDoc = (body, title) => doc(BW, BH, body, title);

add('bg_clean_up', bgDoc([
  '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8ED6FF"/><stop offset="1" stop-color="#D7F3FF"/></linearGradient></defs>',
  rect(0, 0, BW, BH, 0, { fill: 'url(#sky)' }),
  circle(1660, 180, 120, { fill: '#FFF3A6' }), circle(1660, 180, 92, { fill: '#FFDF5A' }),
  ...cloudShape(360, 190, 1.3), ...cloudShape(1040, 130, 1), ...cloudShape(1380, 330, 0.8),
  ...blob([[260, 760, 460, 200], [980, 790, 520, 220], [1700, 760, 440, 210]], '#A6E58A', null),
  rect(0, 760, BW, 320, 0, { fill: '#7BD36A' }),
  path('M760 1080 Q860 900 980 780 H1060 Q1120 900 1280 1080Z', { fill: '#F6DDA2' }),
  ...[[160, 820], [420, 900], [1480, 860], [1760, 940], [620, 1010], [1620, 1030]].map(([x, y]) => [
    circle(x - 26, y, 30, { fill: '#55B54E' }), circle(x + 26, y, 30, { fill: '#55B54E' }), circle(x, y - 20, 34, { fill: '#66C45C' }),
  ]),
  ...[[300, 980, '#FF8FC2'], [1300, 960, '#FFE066'], [900, 1040, '#FFFFFF'], [1860, 860, '#FF9F6B'], [80, 1000, '#C6A8FF']].map(([x, y, c]) => [
    ...[0, 1, 2, 3, 4].map((k) => circle(x + 12 * Math.cos((k * 72 * Math.PI) / 180), y + 12 * Math.sin((k * 72 * Math.PI) / 180), 9, { fill: c })),
    circle(x, y, 7, { fill: '#FFC93C' }),
  ]),
], 'clean-up scene: park'));

function dots(color, step, r, yMax, seedShift = 0) {
  const out = [];
  for (let y = step / 2, j = 0; y < yMax; y += step, j++) {
    for (let x = (j % 2 ? step / 2 : 0) + seedShift; x < BW + step; x += step) out.push(circle(x, y, r, { fill: color }));
  }
  return out;
}
function stripes(color, width, period, yMax) {
  const out = [];
  for (let x = 0; x < BW; x += period) out.push(rect(x, 0, width, yMax, 0, { fill: color }));
  return out;
}

add('bg_cotton_candy', bgDoc([
  rect(0, 0, BW, BH, 0, { fill: '#FFD3E8' }),
  ...dots('#FFBCDB', 120, 18, FLOOR - 40),
  ...bunting(40, [P.purple.fill, P.yellow.fill, P.mint.fill, P.pink.fill, P.blue.fill]),
  ...skirting('#FFFFFF', '#F2B6D2'),
  ...floorChecker('#DCC8FF', '#E9DCFF'),
], 'cotton-candy scene: pink dotted wall'));

add('bg_juice', bgDoc([
  rect(0, 0, BW, BH, 0, { fill: '#FFE7A0' }),
  ...stripes('#FFDC7C', 60, 120, FLOOR),
  ...windowFrame(1380, 140, 360, 300, P.green, '#9FE0FF'),
  circle(1640, 210, 34, { fill: '#FFE36B' }),
  ...skirting('#FFFFFF', '#E8C96A'),
  ...floorChecker('#A6E392', '#BFEDAF'),
], 'juice scene: yellow striped wall'));

function tileBand(y, h, c1, c2, size) {
  const out = [];
  for (let yy = y, j = 0; yy < y + h; yy += size, j++) {
    for (let x = (j % 2) * size; x < BW; x += size * 2) out.push(rect(x, yy, size, size, 0, { fill: c2 }));
  }
  return [rect(0, y, BW, h, 0, { fill: c1 }), ...out];
}
add('bg_fast_food', bgDoc([
  rect(0, 0, BW, BH, 0, { fill: '#FFC7B5' }),
  ...tileBand(480, 120, '#FFFFFF', '#FF8A80', 60),
  rect(0, 470, BW, 12, 0, { fill: '#E86F62' }), rect(0, 598, BW, 12, 0, { fill: '#E86F62' }),
  rect(660, 70, 600, 300, 36, fillS('#3E7D5E', '#2C5A44', 12)),
  ...[0, 1, 2].map((i) => [
    rect(710 + i * 180, 120, 140, 140, 24, { fill: ['#FFD54A', '#FF8A80', '#A6EDA0'][i] }),
    rect(710 + i * 180, 284, 140, 20, 10, { fill: '#FFFFFF', 'fill-opacity': 0.8 }),
    rect(730 + i * 180, 318, 100, 16, 8, { fill: '#FFFFFF', 'fill-opacity': 0.5 }),
  ]),
  ...skirting('#FFFFFF', '#E8A090'),
  ...floorChecker('#FFFFFF', '#FFB1A6'),
], 'fast-food scene: diner wall with menu board'));

add('bg_coffee', bgDoc([
  rect(0, 0, BW, BH, 0, { fill: '#F1DCC0' }),
  ...stripes('#E9CDA8', 24, 96, FLOOR),
  ...windowFrame(180, 150, 380, 300, P.brown, '#A9E2FF'),
  ...[[1380, 170, P.pink], [1620, 230, P.mint]].map(([x, y, c]) => [
    rect(x, y, 180, 220, 24, fillS('#FFFFFF', P.brown.fill, 12)),
    rect(x + 24, y + 24, 132, 172, 14, { fill: c.light }),
    path(heartPath(x + 40, y + 60, 1), { fill: c.fill }),
  ]),
  ...skirting('#FFF6EA', '#C9A57A'),
  ...floorBoards('#C8905E', '#D39C6A', '#A9733F'),
], 'coffee scene: warm cafe wall'));

// The left curtain; the right one is the same drawn mirrored.
function curtain(mirror) {
  const out = [path(`M0 0 H300 Q240 420 150 ${FLOOR} H0Z`, { fill: '#FF6F7D' })];
  for (let i = 1; i < 4; i++) {
    const fx = i * 64;
    out.push(path(`M${fx} 0 Q${fx + 8} 400 ${fx - 14 * i} ${FLOOR - 30}`, { fill: 'none', ...stroke('#E04C5E', 14) }));
  }
  out.push(path(`M0 420 Q120 450 250 400`, { fill: 'none', ...stroke('#FFD54A', 16) }));
  return mirror ? [`<g transform="translate(${BW} 0) scale(-1 1)">`, ...out, '</g>'] : out;
}
add('bg_popcorn', bgDoc([
  rect(0, 0, BW, BH, 0, { fill: '#C8B8FF' }),
  ...(() => { const r = rng(11); const o = []; for (let i = 0; i < 40; i++) o.push(path(starPath(320 + r() * 1280, 40 + r() * 660, 22, 10), { fill: '#E4DAFF', ...stroke('#E4DAFF', 6) })); return o; })(),
  ...curtain(false), ...curtain(true),
  rect(0, 0, BW, 70, 0, { fill: '#E04C5E' }),
  ...Array.from({ length: 16 }, (_, i) => circle(60 + i * 120, 70, 60, { fill: '#E04C5E' })),
  ...skirting('#FFE27A', '#D6A93A'),
  ...floorChecker('#8C78E0', '#9E8CEA'),
], 'popcorn scene: cinema wall with curtains'));

add('bg_candy_collect', bgDoc([
  rect(0, 0, BW, BH, 0, { fill: '#BDF3E1' }),
  ...dots('#A5EBD4', 160, 40, FLOOR - 60),
  ...Array.from({ length: 20 }, (_, i) => circle(i * 101 + 50, 0, 70, { fill: [P.pink.fill, P.yellow.fill, P.blue.fill, P.orange.fill, P.purple.fill][i % 5] })),
  ...Array.from({ length: 20 }, (_, i) => circle(i * 101 + 50, 0, 44, { fill: '#FFFFFF', 'fill-opacity': 0.5 })),
  ...skirting('#FFFFFF', '#8FD9C1'),
  ...floorChecker('#FFD9EC', '#FFE8F3'),
], 'candy-collect scene: mint wall with candy scallops'));

add('bg_fruit_slice', bgDoc([
  rect(0, 0, BW, BH, 0, { fill: '#F6D29C' }),
  ...Array.from({ length: 12 }, (_, i) => [
    rect(i * 160, 0, 8, BH, 0, { fill: '#E2B478' }),
    rect(i * 160 + 40, 80 + (i % 3) * 260, 80, 14, 7, { fill: '#FBE2BC' }),
    circle(i * 160 + 80, 620 + (i % 4) * 90, 10, { fill: '#E2B478' }),
  ]),
  ...[[0, 0, 1, 1], [BW, 0, -1, 1], [0, BH, 1, -1], [BW, BH, -1, -1]].map(([x, y, sx, sy]) => [
    ...[0, 1, 2].map((k) => {
      const a = (k * 32 + 12) * Math.PI / 180;
      const tx = x + sx * Math.cos(a) * 260, ty = y + sy * Math.sin(a) * 260;
      return path(`M${x} ${y} Q${n(x + sx * Math.cos(a - 0.35) * 200)} ${n(y + sy * Math.sin(a - 0.35) * 200)} ${n(tx)} ${n(ty)} Q${n(x + sx * Math.cos(a + 0.35) * 200)} ${n(y + sy * Math.sin(a + 0.35) * 200)} ${x} ${y}Z`, { fill: ['#6CCB5F', '#86D977', '#5AB84E'][k] });
    }),
  ]),
], 'fruit-slice scene: light wooden board with leaves'));

add('bg_toy_shop', bgDoc([
  rect(0, 0, BW, BH, 0, { fill: '#B3DBFF' }),
  ...(() => { const o = []; for (let y = 80, j = 0; y < FLOOR - 60; y += 150, j++) for (let x = (j % 2) * 110 + 60; x < BW; x += 220) o.push(path(starPath(x, y, 30, 14), { fill: '#CDE8FF', ...stroke('#CDE8FF', 8) })); return o; })(),
  ...[0, 1].map((i) => [
    rect(140 + i * 1300, 300, 340, 26, 12, fillS(P.wood.fill, P.wood.dark)),
    rect(140 + i * 1300, 520, 340, 26, 12, fillS(P.wood.fill, P.wood.dark)),
  ]),
  ...bunting(30, [P.red.fill, P.yellow.fill, P.green.fill, P.blue.fill, P.orange.fill], 40),
  ...skirting('#FFFFFF', '#86B8E6'),
  ...floorBoards('#FFCF7A', '#FFDA95', '#E3AE52'),
], 'toy-shop scene: blue star wall with shelves'));

// ---------------------------------------------------------------- customer body parts
// Torso, upper arm and leg come in five colours; the hand is one white mitten.
// Each part is drawn upright with its joint at the top centre.
const BODY = ['red', 'blue', 'green', 'yellow', 'purple'];
for (const k of BODY) {
  const c = P[k];
  add(`customer_torso_${k}`, doc(200, 240, [
    path('M62 8 H138 Q188 8 190 64 L194 188 Q195 232 150 232 H50 Q5 232 6 188 L10 64 Q12 8 62 8Z', fillS(c.fill, c.dark)),
    ellipse(100, 150, 58, 62, { fill: c.light, 'fill-opacity': 0.7 }),
    path('M66 8 Q100 44 134 8Z', fillS('#FFFFFF', c.dark, 4)),
    circle(100, 102, 8, { fill: c.dark }),
    circle(100, 140, 8, { fill: c.dark }),
    path('M28 60 Q26 100 30 140', { fill: 'none', ...stroke(c.light, 10) }),
  ], `customer torso (${k})`));
  add(`customer_arm_${k}`, doc(64, 140, [
    rect(5, 5, 54, 130, 27, fillS(c.fill, c.dark)),
    rect(5, 100, 54, 24, 0, { fill: c.dark, 'fill-opacity': 0.25 }),
    rect(16, 16, 10, 70, 5, { fill: c.light }),
  ], `customer upper arm (${k})`));
  add(`customer_leg_${k}`, doc(90, 170, [
    rect(14, 4, 58, 130, 26, fillS(c.dark, c.dark)),
    rect(24, 14, 10, 80, 5, { fill: c.fill }),
    path('M8 150 Q8 120 42 120 H58 Q86 120 86 150 Q86 166 70 166 H20 Q8 166 8 150Z', fillS('#FFFFFF', '#8A97A6')),
    rect(12, 154, 70, 10, 5, { fill: '#C5CED8' }),
  ], `customer leg with shoe (${k})`));
}
add('customer_hand', doc(72, 72, [
  ...blob([[40, 40, 28, 26], [18, 30, 11, 15]], '#FFFFFF', '#A9B6C4', 4),
  path('M34 22 Q46 19 55 26', { fill: 'none', ...stroke('#E6ECF2', 5) }),
  path('M58 40 Q61 46 58 52', { fill: 'none', ...stroke('#D3DBE4', 4) }),
], 'customer hand (white mitten)'));

// ---------------------------------------------------------------- items the emoji set lacks
function sauceBottle(c, cap, title) {
  return doc(120, 270, [
    path('M54 8 H66 L70 40 H50Z', fillS(cap.fill, cap.dark, 5)),
    rect(30, 34, 60, 34, 12, fillS(cap.fill, cap.dark)),
    rect(12, 62, 96, 202, 40, fillS(c.fill, c.dark)),
    rect(12, 120, 96, 70, 0, { fill: '#FFFFFF' }),
    line(12, 120, 108, 120, stroke(c.dark, 4)), line(12, 190, 108, 190, stroke(c.dark, 4)),
    circle(60, 155, 22, { fill: c.fill }),
    rect(26, 78, 12, 30, 6, { fill: c.light }),
    rect(26, 204, 12, 38, 6, { fill: c.light }),
  ], title);
}
add('sauce_bottle_red', sauceBottle(P.red, P.green, 'ketchup bottle'));
add('sauce_bottle_yellow', sauceBottle(P.yellow, P.red, 'mustard bottle'));

function cottonCandy(c, title) {
  return doc(200, 320, [
    path('M92 170 L100 312 L108 170Z', fillS('#FFFFFF', '#B7CCE2', 4)),
    path('M96 220 L104 232 M97 256 L104 268 M98 290 L103 300', { fill: 'none', ...stroke(P.red.fill, 4) }),
    ...blob([[100, 104, 74, 70], [52, 116, 44], [148, 116, 44], [72, 58, 40], [130, 58, 42], [100, 160, 46, 34], [100, 36, 36]], c.fill, c.dark),
    ellipse(76, 62, 22, 14, { fill: c.light }),
    circle(132, 100, 10, { fill: c.light }),
    circle(60, 132, 8, { fill: c.light }),
  ], title);
}
add('cotton_candy_pink', cottonCandy(P.pink, 'cotton candy (pink)'));
add('cotton_candy_blue', cottonCandy(P.blue, 'cotton candy (blue)'));
add('cotton_candy_purple', cottonCandy(P.purple, 'cotton candy (purple)'));
add('cotton_candy_stick', doc(40, 200, [
  path('M14 6 L20 194 L26 6Z', fillS('#FFFFFF', '#B7CCE2', 4)),
  path('M16 40 L24 52 M17 90 L23 100 M18 140 L22 148', { fill: 'none', ...stroke(P.red.fill, 4) }),
], 'cotton-candy stick'));

function wrappedCandy(c, k) {
  return doc(160, 100, [
    path('M46 50 L8 18 Q2 50 8 82Z', fillS(c.light, c.dark)),
    path('M114 50 L152 18 Q158 50 152 82Z', fillS(c.light, c.dark)),
    circle(80, 50, 40, fillS(c.fill, c.dark)),
    path('M58 30 Q80 50 60 74 M84 14 Q108 46 84 86', { fill: 'none', ...stroke(c.light, 8) }),
    ellipse(66, 30, 10, 6, { fill: '#FFFFFF', 'fill-opacity': 0.8 }),
  ], `wrapped candy (${k})`);
}
for (const k of ['red', 'orange', 'yellow', 'green', 'blue', 'purple']) add(`candy_${k}`, wrappedCandy(P[k], k));

add('coffee_beans', doc(140, 110, [
  ...[[44, 60, -30], [96, 52, 25], [70, 82, 80]].map(([x, y, a]) => [
    `<g transform="rotate(${a} ${x} ${y})">`,
    ellipse(x, y, 30, 22, fillS('#8A5A3B', '#5C3720', 5)),
    path(`M${x - 24} ${y} Q${x - 8} ${y - 8} ${x} ${y} Q${x + 8} ${y + 8} ${x + 24} ${y}`, { fill: 'none', ...stroke('#5C3720', 5) }),
    ellipse(x - 10, y - 12, 8, 4, { fill: '#B07C56' }),
    '</g>',
  ]),
], 'coffee beans'));

add('banana_peel', doc(180, 150, [
  path('M90 60 Q40 70 20 130 Q44 112 78 100Z', fillS(P.yellow.fill, P.yellow.dark)),
  path('M90 60 Q140 70 160 130 Q136 112 102 100Z', fillS(P.yellow.fill, P.yellow.dark)),
  path('M80 64 Q90 110 76 140 Q100 130 110 100 Q108 78 100 64Z', fillS('#FFE58A', P.yellow.dark)),
  path('M82 66 Q84 30 92 10 L102 12 Q98 36 100 66Z', fillS('#C9A23C', '#8F6F1C', 5)),
  circle(40, 122, 5, { fill: '#8F6F1C' }), circle(140, 122, 5, { fill: '#8F6F1C' }),
], 'banana peel'));

add('plastic_bottle', doc(100, 240, [
  rect(34, 6, 32, 26, 8, fillS(P.blue.fill, P.blue.dark, 5)),
  path('M38 30 H62 Q64 54 84 70 Q92 78 92 94 V214 Q92 234 72 234 H28 Q8 234 8 214 V94 Q8 78 16 70 Q36 54 38 30Z', { fill: '#DDF3FF', 'fill-opacity': 0.7, ...stroke('#8CC3E6') }),
  rect(8, 120, 84, 50, 0, { fill: P.mint.fill }),
  line(8, 120, 92, 120, stroke(P.mint.dark, 4)), line(8, 170, 92, 170, stroke(P.mint.dark, 4)),
  path('M24 90 V110 M24 186 V214', { fill: 'none', ...stroke('#FFFFFF', 8) }),
], 'plastic bottle'));

add('crumpled_paper', doc(140, 124, [
  path('M24 44 L46 14 L82 22 L112 10 L130 46 L118 78 L128 104 L92 116 L58 110 L22 114 L12 80Z', fillS('#FFFFFF', '#A9B6C4')),
  path('M46 14 L58 50 L30 70 M82 22 L74 58 L112 74 M58 50 L74 58 M58 110 L62 78 L92 86 L92 116 M30 70 L62 78', { fill: 'none', ...stroke('#D3DBE4', 4) }),
], 'crumpled paper ball'));

add('soda_can', doc(110, 180, [
  rect(10, 18, 90, 148, 22, fillS(P.red.fill, P.red.dark)),
  ellipse(55, 20, 40, 12, fillS('#D9E2EC', '#8A97A6', 5)),
  ellipse(55, 20, 14, 4, { fill: '#8A97A6' }),
  rect(10, 150, 90, 14, 0, { fill: '#D9E2EC' }),
  path('M10 156 Q10 170 30 170 H80 Q100 170 100 156', { fill: 'none', ...stroke(P.red.dark) }),
  path('M10 80 Q55 60 100 90 V112 Q55 84 10 104Z', { fill: '#FFFFFF' }),
  rect(22, 36, 12, 40, 6, { fill: P.red.light }),
], 'soda can'));

add('apple_core', doc(110, 160, [
  path('M56 26 Q50 12 56 4', { fill: 'none', ...stroke('#8A5A3B', 6) }),
  path('M56 18 Q76 4 88 14 Q74 26 56 18Z', fillS(P.green.fill, P.green.dark, 4)),
  path('M20 30 Q56 18 90 30 Q70 60 72 80 Q70 104 92 134 Q56 150 18 134 Q40 104 38 80 Q40 60 20 30Z', fillS('#FFF3D6', '#D9B98A', 5)),
  path('M20 30 Q56 18 90 30 Q80 36 56 34 Q32 36 20 30Z', fillS(P.red.fill, P.red.dark, 5)),
  path('M18 134 Q56 150 92 134 Q80 150 56 152 Q30 150 18 134Z', fillS(P.red.fill, P.red.dark, 5)),
  ellipse(50, 72, 4, 7, { fill: '#5C3720' }), ellipse(60, 88, 4, 7, { fill: '#5C3720' }),
], 'apple core'));

// ---------------------------------------------------------------- write
function main() {
  mkdirSync(outDir, { recursive: true });
  const stale = readdirSync(outDir).filter((f) => f.endsWith('.svg') && !files.has(f)).sort();
  let changed = 0;
  for (const [file, text] of files) {
    const p = join(outDir, file);
    if (existsSync(p) && readFileSync(p, 'utf8') === text) continue;
    changed++;
    if (checkOnly) console.error(`make_shapes: ${file} is out of date`);
    else writeFileSync(p, text);
  }
  for (const f of stale) {
    if (checkOnly) console.error(`make_shapes: ${f} is not made by this script`);
    else unlinkSync(join(outDir, f));
  }
  if (checkOnly) {
    if (changed || stale.length) process.exit(1);
    console.log(`make_shapes: ${files.size} shapes up to date`);
  } else {
    console.log(`make_shapes: ${files.size} shapes, ${changed} written, ${stale.length} removed`);
  }
}
main();
