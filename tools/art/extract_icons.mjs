// Writes the emoji pictures listed in icons.txt as standalone SVG files.
//
//   node extract_icons.mjs          write assets/art/emoji/<our-name>.svg
//   node extract_icons.mjs --check  only compare; exit 1 when a file differs
//
// Each line of icons.txt is "<our-name> <iconify-name>". The output is fully
// determined by icons.txt and the pinned icon package, so running it again
// gives byte-identical files. Files in the output folder that the list no
// longer names are removed (or reported with --check).

import { readFileSync, writeFileSync, readdirSync, mkdirSync, unlinkSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const setFile = join(here, 'node_modules', '@iconify-json', 'fluent-emoji-flat', 'icons.json');
const listFile = join(here, 'icons.txt');
const outDir = join(here, '..', '..', 'assets', 'art', 'emoji');
const checkOnly = process.argv.includes('--check');

function fail(lines) {
  for (const l of [].concat(lines)) console.error(`extract_icons: ${l}`);
  process.exit(1);
}

function readList() {
  const entries = [];
  const errors = [];
  const seen = new Map();
  readFileSync(listFile, 'utf8').split('\n').forEach((raw, i) => {
    const line = raw.trim();
    if (line === '' || line.startsWith('#')) return;
    const parts = line.split(/\s+/);
    const where = `icons.txt:${i + 1}`;
    if (parts.length !== 2) { errors.push(`${where}: expected "<our-name> <iconify-name>", got "${line}"`); return; }
    const [ours, theirs] = parts;
    if (!/^[a-z0-9]+(_[a-z0-9]+)*$/.test(ours)) errors.push(`${where}: name "${ours}" is not lower_snake_case`);
    if (seen.has(ours)) errors.push(`${where}: name "${ours}" already used on line ${seen.get(ours)}`);
    seen.set(ours, i + 1);
    entries.push({ ours, theirs, where });
  });
  if (errors.length) fail(errors);
  if (entries.length === 0) fail('icons.txt names no icon');
  return entries;
}

// Default geometry of an icon in an iconify set.
const DEFAULTS = { left: 0, top: 0, rotate: 0, hFlip: false, vFlip: false };

// Resolves an icon or an alias (possibly a chain of aliases) into full data.
function resolve(set, name, depth = 0) {
  if (depth > 8) return null;
  const base = {
    ...DEFAULTS,
    width: set.width ?? 16,
    height: set.height ?? 16,
  };
  if (set.icons[name]) return { ...base, ...set.icons[name] };
  const alias = set.aliases?.[name];
  if (!alias) return null;
  const parent = resolve(set, alias.parent, depth + 1);
  if (!parent) return null;
  const merged = { ...parent };
  for (const key of ['left', 'top', 'width', 'height', 'body']) {
    if (alias[key] !== undefined) merged[key] = alias[key];
  }
  // Transformations of an alias add up with those of its parent.
  merged.hFlip = Boolean(parent.hFlip) !== Boolean(alias.hFlip);
  merged.vFlip = Boolean(parent.vFlip) !== Boolean(alias.vFlip);
  merged.rotate = ((parent.rotate || 0) + (alias.rotate || 0)) % 4;
  return merged;
}

// Replaces each <use href="#id"/> with a copy of the element it points at, so the
// pictures also draw in simple rasterisers that know no <use>. The set only uses
// the bare form (no x, y or other attributes); anything else is an error.
function inlineUses(body, name) {
  return body.replace(/<use\b[^>]*>/g, (tag) => {
    const m = tag.match(/^<use href="#([^"]+)"\s*\/>$/);
    if (!m) throw new Error(`icon "${name}": unsupported ${tag}`);
    const id = m[1].replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    const target = body.match(new RegExp(`<(path|circle|ellipse|rect)\\b[^>]*\\bid="${id}"[^>]*/>`));
    if (!target) throw new Error(`icon "${name}": <use> of unknown element #${m[1]}`);
    return target[0].replace(/\s+id="[^"]*"/, '');
  });
}

const num = (v) => String(Math.round(v * 1e6) / 1e6);

// Builds the standalone document, with flips and quarter turns baked into a group.
function toSvg(icon, name) {
  const box = { left: icon.left, top: icon.top, width: icon.width, height: icon.height };
  let body = inlineUses(icon.body, name);
  const transforms = [];
  let rotate = icon.rotate || 0;
  if (icon.hFlip) {
    if (icon.vFlip) {
      rotate += 2;
    } else {
      transforms.push(`translate(${num(box.width + box.left)} ${num(-box.top)})`, 'scale(-1 1)');
      box.top = box.left = 0;
    }
  } else if (icon.vFlip) {
    transforms.push(`translate(${num(-box.left)} ${num(box.height + box.top)})`, 'scale(1 -1)');
    box.top = box.left = 0;
  }
  rotate = ((rotate % 4) + 4) % 4;
  if (rotate === 1) {
    const c = box.height / 2 + box.top;
    transforms.unshift(`rotate(90 ${num(c)} ${num(c)})`);
  } else if (rotate === 2) {
    transforms.unshift(`rotate(180 ${num(box.width / 2 + box.left)} ${num(box.height / 2 + box.top)})`);
  } else if (rotate === 3) {
    const c = box.width / 2 + box.left;
    transforms.unshift(`rotate(-90 ${num(c)} ${num(c)})`);
  }
  if (rotate % 2 === 1) {
    [box.left, box.top] = [box.top, box.left];
    [box.width, box.height] = [box.height, box.width];
  }
  if (transforms.length) body = `<g transform="${transforms.join(' ')}">${body}</g>`;
  const viewBox = [box.left, box.top, box.width, box.height].map(num).join(' ');
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${num(box.width)}" height="${num(box.height)}" viewBox="${viewBox}">${body}</svg>\n`;
}

function main() {
  if (!existsSync(setFile)) fail(`${setFile} not found: run "npm ci" in tools/art first`);
  const set = JSON.parse(readFileSync(setFile, 'utf8'));
  const entries = readList();

  const missing = [];
  const files = new Map();
  for (const e of entries) {
    const icon = resolve(set, e.theirs);
    if (!icon || typeof icon.body !== 'string') { missing.push(`${e.where}: icon "${e.theirs}" is not in the set "${set.prefix}"`); continue; }
    try {
      files.set(`${e.ours}.svg`, toSvg(icon, e.theirs));
    } catch (err) {
      missing.push(`${e.where}: ${err.message}`);
    }
  }
  if (missing.length) fail(missing);

  mkdirSync(outDir, { recursive: true });
  const stale = readdirSync(outDir).filter((f) => f.endsWith('.svg') && !files.has(f)).sort();
  let changed = 0;
  for (const [file, text] of files) {
    const path = join(outDir, file);
    const old = existsSync(path) ? readFileSync(path, 'utf8') : null;
    if (old === text) continue;
    changed++;
    if (checkOnly) console.error(`extract_icons: ${file} is out of date`);
    else writeFileSync(path, text);
  }
  for (const f of stale) {
    if (checkOnly) console.error(`extract_icons: ${f} is not named in icons.txt`);
    else unlinkSync(join(outDir, f));
  }
  if (checkOnly) {
    if (changed || stale.length) process.exit(1);
    console.log(`extract_icons: ${files.size} icons up to date`);
  } else {
    console.log(`extract_icons: ${files.size} icons, ${changed} written, ${stale.length} removed`);
  }
}

main();
