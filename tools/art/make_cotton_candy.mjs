// Writes the cotton-candy game's own drawings into assets/art/cotton_candy/: the candy shapes
// (white, tinted with the flavour in the game, and their rainbow twins for the magic flavour), the
// coloured candies of the endless counter, the cotton puffs spun in the machine, the flavour jars (glass, cream, label), the sticks, the bags
// and bows of the wrapped candy, the cellophane wrapping and the level's parts of the machine.
//
//   node make_cotton_candy.mjs          write the files
//   node make_cotton_candy.mjs --check  only compare; exit 1 when a file differs

import { readFileSync, writeFileSync, readdirSync, mkdirSync, unlinkSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const outDir = join(here, '..', '..', 'assets', 'art', 'cotton_candy');
const checkOnly = process.argv.includes('--check');

const svg = (w, h, body, title) =>
  `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">\n<title>${title}</title>\n${body}</svg>\n`;
const line = 'stroke-linejoin="round" stroke-linecap="round"';

// The rainbow of the magic flavour, top to bottom.
const rainbow = ['#FF6B8B', '#FFA94D', '#FFE066', '#8CE99A', '#74C0FC', '#B197FC'];
function RainbowGradient(id) {
  const stops = rainbow.map((c, i) => `<stop offset="${(i / (rainbow.length - 1)).toFixed(2)}" stop-color="${c}"/>`).join('');
  return `<defs><linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1">${stops}</linearGradient></defs>\n`;
}

// ---------------------------------------------------------------- candy shapes (300 x 300)
// Each shape is a set of round puffs filling an outline, so that it looks spun of sugar.
const shapePuffs = {
  // 1 a round cloud
  round: [[150, 150, 110], [80, 120, 60], [220, 120, 60], [110, 70, 56], [190, 70, 56], [150, 220, 70],
          [90, 200, 56], [210, 200, 56]],
  // 2 a heart
  heart: [[100, 100, 62], [200, 100, 62], [150, 150, 70], [115, 175, 52], [185, 175, 52], [150, 225, 42],
          [70, 130, 44], [230, 130, 44]],
  // 3 a star
  star: [[150, 160, 70], [150, 62, 38], [62, 125, 38], [238, 125, 38], [95, 235, 38], [205, 235, 38],
         [150, 105, 46], [105, 140, 46], [195, 140, 46], [120, 200, 44], [180, 200, 44]],
  // 4 a flower
  flower: [[150, 150, 56], [150, 62, 48], [150, 238, 48], [62, 150, 48], [238, 150, 48], [88, 88, 44],
           [212, 88, 44], [88, 212, 44], [212, 212, 44]],
};
function CandyShape(name, fill, magic) {
  const puffs = shapePuffs[name];
  const outline = puffs.map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r + 6}" fill="#D8D8E8"/>`).join('\n');
  const body = puffs.map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}" fill="${fill}"/>`).join('\n');
  const shine = puffs.slice(0, 3).map(([x, y, r]) =>
    `<ellipse cx="${x - r * 0.3}" cy="${y - r * 0.4}" rx="${r * 0.35}" ry="${r * 0.2}" fill="#FFFFFF" fill-opacity="0.6"/>`).join('\n');
  return svg(300, 300, (magic ? RainbowGradient('r') : '') + outline + '\n' + body + '\n' + shine + '\n',
             `cotton candy shape: ${name}${magic ? ' (rainbow)' : ''}`);
}

// ---------------------------------------------------------------- cotton puffs in the machine (160 x 100)
const puffSets = [
  [[50, 55, 32], [90, 45, 36], [125, 58, 28]],
  [[40, 60, 26], [75, 48, 34], [115, 52, 34]],
  [[55, 50, 36], [100, 58, 30], [130, 48, 22]],
];
function Puff(i, fill, magic) {
  const p = puffSets[i];
  const body = p.map(([x, y, r]) => `<circle cx="${x}" cy="${y}" r="${r}" fill="${fill}" fill-opacity="0.9"/>`).join('\n');
  return svg(160, 100, (magic ? RainbowGradient('r') : '') + body + '\n', `cotton puff ${i + 1}${magic ? ' (rainbow)' : ''}`);
}

// ---------------------------------------------------------------- flavour jars (180 x 240)
const flavours = [['pink', '#FF7DB8', '#CF4486'], ['blue', '#6EC6FF', '#2F8FD0'], ['yellow', '#FFD54A', '#C99A12'],
                  ['magic', 'url(#r)', '#8F6BD8'], ['green', '#8BE08B', '#3E9E4F'], ['purple', '#B58CFF', '#7A4FD0']];
const jarGlass = svg(180, 240,
  `<rect x="34" y="10" width="112" height="34" rx="10" fill="#FF9F43" stroke="#C26A12" stroke-width="5" ${line}/>\n` +
  `<path d="M30 50 H150 Q166 50 166 70 V210 Q166 232 144 232 H36 Q14 232 14 210 V70 Q14 50 30 50Z" fill="#E8F6FF" fill-opacity="0.45" stroke="#8FB8D8" stroke-width="6" ${line}/>\n` +
  `<path d="M32 74 V200" stroke="#FFFFFF" stroke-width="10" stroke-opacity="0.7" ${line}/>\n`, 'flavour jar glass');
function Cream(fill, magic) {
  return svg(180, 240, (magic ? RainbowGradient('r') : '') +
    `<path d="M20 110 Q50 92 90 108 Q130 124 160 106 V208 Q160 226 142 226 H38 Q20 226 20 208Z" fill="${fill}"/>\n` +
    `<ellipse cx="60" cy="140" rx="14" ry="8" fill="#FFFFFF" fill-opacity="0.5"/>\n`, 'jar cream');
}
function Label(fill, dark, magic) {
  return svg(120, 80, (magic ? RainbowGradient('r') : '') +
    `<rect x="4" y="4" width="112" height="72" rx="18" fill="#FFFDF5" stroke="${dark}" stroke-width="6" ${line}/>\n` +
    `<rect x="14" y="14" width="92" height="52" rx="12" fill="${fill}" fill-opacity="0.35"/>\n`, 'jar label');
}

// ---------------------------------------------------------------- sticks (40 x 260)
const sticks = [['white', '#FFFFFF', '#FF6161'], ['pink', '#FFD1E6', '#FF4F9A'], ['blue', '#D6EEFF', '#2F8FD0'],
                ['yellow', '#FFF3C4', '#F2A900'], ['green', '#DDF7DD', '#3E9E4F'], ['purple', '#EADFFF', '#7A4FD0']];
function Stick(light, stripe) {
  let stripes = '';
  for (let y = 20; y < 250; y += 34) stripes += `<path d="M6 ${y + 14} L34 ${y}" stroke="${stripe}" stroke-width="9" ${line}/>\n`;
  return svg(40, 260, `<rect x="6" y="4" width="28" height="252" rx="14" fill="${light}" stroke="#B7CCE2" stroke-width="4" ${line}/>\n` + stripes, 'candy stick');
}

// ---------------------------------------------------------------- bags (360 x 460) and bows (160 x 110)
const bagColours = [['pink', '#FF7DB8'], ['blue', '#6EC6FF'], ['yellow', '#FFD54A'], ['green', '#8BE08B'],
                    ['purple', '#B58CFF'], ['orange', '#FFA94D'], ['red', '#FF6B6B'], ['mint', '#63E6BE']];
function Bag(colour) {
  let dots = '';
  for (let i = 0; i < 9; i++) {
    const x = 70 + (i % 3) * 110, y = 120 + Math.floor(i / 3) * 110;
    dots += `<circle cx="${x}" cy="${y}" r="14" fill="${colour}" fill-opacity="0.8"/>\n`;
  }
  return svg(360, 460,
    `<path d="M40 30 H320 Q344 30 340 60 L320 400 Q300 440 180 444 Q60 440 40 400 L20 60 Q16 30 40 30Z" fill="${colour}" fill-opacity="0.28" stroke="${colour}" stroke-width="8" ${line}/>\n` +
    dots + `<path d="M60 60 L70 380" stroke="#FFFFFF" stroke-width="14" stroke-opacity="0.55" ${line}/>\n`, 'candy bag');
}
function Bow(colour) {
  return svg(160, 110,
    `<path d="M80 55 L14 14 Q2 55 14 96Z" fill="${colour}" stroke="#000000" stroke-opacity="0.2" stroke-width="4" ${line}/>\n` +
    `<path d="M80 55 L146 14 Q158 55 146 96Z" fill="${colour}" stroke="#000000" stroke-opacity="0.2" stroke-width="4" ${line}/>\n` +
    `<circle cx="80" cy="55" r="18" fill="${colour}" stroke="#000000" stroke-opacity="0.2" stroke-width="4"/>\n` +
    `<ellipse cx="40" cy="40" rx="12" ry="6" fill="#FFFFFF" fill-opacity="0.6"/>\n`, 'bow');
}

// ---------------------------------------------------------------- the wrapping and the machine's bowl
const wrap = svg(420, 520,
  `<path d="M30 40 Q210 0 390 40 L360 470 Q210 520 60 470Z" fill="#E8F6FF" fill-opacity="0.75" stroke="#8FB8D8" stroke-width="8" ${line}/>\n` +
  `<path d="M80 80 L100 430 M300 80 L320 420" stroke="#FFFFFF" stroke-width="16" stroke-opacity="0.8" ${line}/>\n`, 'cellophane wrapping');
const bowl = svg(520, 200,
  `<ellipse cx="260" cy="60" rx="250" ry="50" fill="#E8F6FF" fill-opacity="0.5" stroke="#8FB8D8" stroke-width="8"/>\n` +
  `<path d="M10 60 Q40 190 260 192 Q480 190 510 60" fill="#E8F6FF" fill-opacity="0.5" stroke="#8FB8D8" stroke-width="8" ${line}/>\n`, 'machine bowl');

// ---------------------------------------------------------------- write or compare
const files = new Map();
for (const name of Object.keys(shapePuffs)) {
  files.set(`shape_${name}.svg`, CandyShape(name, '#FFFFFF', false));
  files.set(`shape_${name}_magic.svg`, CandyShape(name, 'url(#r)', true));
}
// The coloured candies of the endless counter's orders.
for (const [name, colour] of [['heart', '#FF7DB8'], ['round', '#6EC6FF'], ['star', '#FFD54A'], ['flower', '#B58CFF']])
  files.set(`shape_${name}_coloured.svg`, CandyShape(name, colour, false));
for (let i = 0; i < puffSets.length; i++) {
  files.set(`puff_${i + 1}.svg`, Puff(i, '#FFFFFF', false));
  files.set(`puff_${i + 1}_magic.svg`, Puff(i, 'url(#r)', true));
}
files.set('jar_glass.svg', jarGlass);
for (const [name, fill, dark] of flavours) {
  files.set(`cream_${name}.svg`, Cream(fill, name === 'magic'));
  files.set(`label_${name}.svg`, Label(fill, dark, name === 'magic'));
}
for (const [name, light, stripe] of sticks) files.set(`stick_${name}.svg`, Stick(light, stripe));
for (const [name, colour] of bagColours) {
  files.set(`bag_${name}.svg`, Bag(colour));
  files.set(`bow_${name}.svg`, Bow(colour));
}
files.set('wrap.svg', wrap);
files.set('bowl.svg', bowl);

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
