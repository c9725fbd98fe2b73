// Lays out every SVG under assets/art/ on one labelled page, for a visual check:
//   node contact_sheet.mjs /tmp/art_sheet.svg && rsvg-convert /tmp/art_sheet.svg -o /tmp/art_sheet.png
// Optional: the sub-folder to show (emoji or shapes), a comma list of names, a cell size.

import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..', 'assets', 'art');
const out = process.argv[2] ?? '/tmp/art_sheet.svg';
const only = process.argv[3];
const pick = process.argv[4] ? new Set(process.argv[4].split(',')) : null;
const cell = Number(process.argv[5] ?? 150), pic = cell - 32, cols = Math.max(2, Math.floor(1800 / cell));

const items = [];
for (const sub of ['emoji', 'shapes']) {
  if (only && only !== sub) continue;
  let names = [];
  try { names = readdirSync(join(root, sub)).filter((f) => f.endsWith('.svg') && (!pick || pick.has(f.slice(0, -4)))).sort(); } catch { continue; }
  for (const f of names) items.push({ label: `${sub === 'emoji' ? '' : 's/'}${f.replace(/\.svg$/, '')}`, text: readFileSync(join(root, sub, f), 'utf8') });
}

const esc = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;');
let body = '';
items.forEach((it, i) => {
  const x = (i % cols) * cell, y = Math.floor(i / cols) * cell;
  // Each picture becomes a nested <svg> placed in its cell; ids are made unique per cell.
  const svg = it.text.replace(/<\?xml[^>]*>/, '')
    .replace(/\bid="([^"]+)"/g, `id="c${i}_$1"`)
    .replace(/url\(#([^)]+)\)/g, `url(#c${i}_$1)`)
    .replace(/href="#([^"]+)"/g, `href="#c${i}_$1"`)
    .replace(/<svg\b([^>]*?)\swidth="[^"]*"/, '<svg$1')
    .replace(/<svg\b([^>]*?)\sheight="[^"]*"/, '<svg$1')
    .replace(/<svg\b/, `<svg x="${x + (cell - pic) / 2}" y="${y + 4}" width="${pic}" height="${pic}"`);
  body += `<rect x="${x + 1}" y="${y + 1}" width="${cell - 2}" height="${cell - 2}" fill="none" stroke="#ccc"/>${svg}`;
  body += `<text x="${x + cell / 2}" y="${y + cell - 10}" font-family="sans-serif" font-size="12" text-anchor="middle">${esc(it.label)}</text>\n`;
});
const w = cols * cell, h = Math.ceil(items.length / cols) * cell;
writeFileSync(out, `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${w}" height="${h}"><rect width="100%" height="100%" fill="#eee8dc"/>\n${body}</svg>\n`);
console.log(`${items.length} pictures -> ${out}`);
