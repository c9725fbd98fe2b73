// Writes the fast-food level's own drawings into assets/art/fastfood/: the layers of the dishes
// (breads, sausage, slices, sauces), the fries and their box, the patties, the cutting board and
// the green chutney bottle, in the look of our shapes (bright fills, a soft darker outline, a light
// highlight).
//
//   node make_fastfood.mjs          write the files
//   node make_fastfood.mjs --check  only compare; exit 1 when a file differs
//
// The green bottle is the mustard bottle of the shapes (assets/art/shapes/sauce_bottle_yellow.svg,
// written by make_shapes.mjs) in green: run make_shapes.mjs first after changing that bottle.
// Only plain elements are used (rect, circle, ellipse, line, path, polyline), as in the shapes.

import { readFileSync, writeFileSync, readdirSync, mkdirSync, unlinkSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const outDir = join(here, '..', '..', 'assets', 'art', 'fastfood');
const shapesDir = join(here, '..', '..', 'assets', 'art', 'shapes');
const checkOnly = process.argv.includes('--check');

// Every drawing, by file name.
const names = [
  'bun_bottom', 'bun_top', 'toast_bottom', 'toast_top', 'hotdog_bun_bottom', 'hotdog_bun_top',
  'sausage_raw', 'sausage_grilled', 'sauce_red', 'sauce_green', 'burger_sauce_red', 'burger_sauce_green',
  'slice_egg', 'slice_aloo_tikki', 'slice_cabbage', 'slice_onion', 'slice_tomato', 'slice_cheese',
  'slice_meat', 'slice_beet', 'topping_cabbage', 'topping_cheese',
  'patty_veg_raw', 'patty_meat_raw', 'patty_veg_cooked', 'patty_meat_cooked',
  'fries_raw', 'fries_box_empty', 'fries_box_full', 'fries_in_oil', 'fries_golden', 'fries_scoop',
  'cutting_board', 'beet',
];

function Svg(w, h, body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + String(w) + "\" height=\"" +
         String(h) + "\" viewBox=\"0 0 " + String(w) + " " + String(h) + "\">" +
         String(body) + "</svg>";
}

// Outline attributes shared by every drawing.
const kLine = "stroke-width=\"5\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";

function Fill(fill, stroke) {
  return "fill=\"" + String(fill) + "\" stroke=\"" + String(stroke) + "\" " + String(kLine);
}

function Sesame(x, y) {
  return "<ellipse cx=\"" + String(x) + "\" cy=\"" + String(y) +
         "\" rx=\"7\" ry=\"4\" fill=\"#FFF6DE\" stroke=\"#D9B779\" stroke-width=\"2\"/>";
}

function Fry(x, y, h, angle, fill, stroke) {
  return "<rect x=\"" + String(x) + "\" y=\"" + String(y) + "\" width=\"16\" height=\"" +
         String(h) + "\" rx=\"5\" transform=\"rotate(" + String(angle) + " " + String(x + 8) +
         " " + String(y + h) + ")\" " + Fill(fill, stroke) + "/>";
}

function GoldenFries() {
  let s = '';
  const xs = [30, 48, 66, 84, 102, 120];
  const hs = [92, 112, 100, 118, 96, 108];
  const as = [-12, -5, 3, -3, 6, 13];
  for (let i = 0; i < 6; ++i) s += Fry(xs[i], 96 - hs[i] + 30, hs[i], as[i], "#FFC83D", "#D9901E");
  return s;
}

function Carton(top) {
  const t = String(top);
  return "<path d=\"M18 " + t + " L142 " + t + " L126 " + String(top + 124) + " H34Z\" " +
         Fill("#F0443A", "#A82222") + "/>" + "<path d=\"M18 " + t + " Q80 " + String(top + 34) + " 142 " + t +
         "\" fill=\"none\" stroke=\"#A82222\" stroke-width=\"5\" stroke-linecap=\"round\"/>" +
         "<path d=\"M44 " + String(top + 40) + " Q80 " + String(top + 56) + " 116 " +
         String(top + 40) + "\" fill=\"none\" stroke=\"#FFB3A8\" stroke-width=\"7\" stroke-linecap=\"round\"/>" +
         "<circle cx=\"80\" cy=\"" + String(top + 84) + "\" r=\"16\" fill=\"#FFD54A\" stroke=\"#C99A12\" stroke-width=\"4\"/>";
}

function GrillMarks(x0, y0, x1, y1, n, colour) {
  let s = '';
  for (let i = 0; i < n; ++i) {
    const x = x0 + Math.trunc((x1 - x0) * (i + 1) / (n + 1));  // whole units
    s += "<line x1=\"" + String(x - 10) + "\" y1=\"" + String(y1) + "\" x2=\"" + String(x + 10) +
         "\" y2=\"" + String(y0) + "\" stroke=\"" + String(colour) + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
  }
  return s;
}

function Text(name) {
  if (name === "bun_bottom")
    return Svg(240, 80, "<path d=\"M10 14 H230 Q237 14 234 26 Q224 72 180 74 H60 Q16 72 6 26 Q3 14 10 14Z\" " +
                            Fill("#F2A94E", "#B8712A") + "/><rect x=\"14\" y=\"16\" width=\"212\" height=\"12\" rx=\"6\" fill=\"#FCE2AE\"/>");
  if (name === "bun_top")
    return Svg(240, 110, "<path d=\"M8 102 Q2 18 120 8 Q238 18 232 102 Z\" " + Fill("#F2A94E", "#B8712A") +
                             "/><path d=\"M46 40 Q80 20 120 18\" stroke=\"#FCE2AE\" stroke-width=\"10\" stroke-linecap=\"round\" fill=\"none\"/>" +
                             Sesame(70, 58) + Sesame(104, 40) + Sesame(140, 36) + Sesame(176, 54) + Sesame(120, 70) +
                             Sesame(86, 82) + Sesame(158, 80) + Sesame(48, 84) + Sesame(194, 84));
  if (name === "toast_bottom")
    return Svg(240, 70, "<rect x=\"6\" y=\"8\" width=\"228\" height=\"56\" rx=\"18\" " + Fill("#D9974A", "#9A5E22") +
                            "/><rect x=\"18\" y=\"18\" width=\"204\" height=\"36\" rx=\"12\" fill=\"#FFF0CC\"/>");
  if (name === "toast_top")
    return Svg(240, 70, "<path d=\"M6 64 V32 Q6 6 44 6 H196 Q234 6 234 32 V64Z\" " + Fill("#D9974A", "#9A5E22") +
                            "/><path d=\"M18 56 V34 Q18 18 46 18 H194 Q222 18 222 34 V56Z\" fill=\"#FFF0CC\"/>");
  // The hot-dog layers share one 260 x 120 box; each is drawn in its own band of it, so that at the
  // small offsets of the stack (sausage 5, topping 10, top bread and sauce 20 above the bread) the
  // pieces show one above the other. The sandwich's sauce is the same zigzag.
  if (name === "hotdog_bun_bottom")
    return Svg(260, 120, "<path d=\"M8 56 H252 Q258 94 208 96 H52 Q2 94 8 56Z\" " + Fill("#F2A94E", "#B8712A") +
                             "/><rect x=\"16\" y=\"58\" width=\"228\" height=\"9\" rx=\"4\" fill=\"#FCE2AE\"/>");
  if (name === "hotdog_bun_top")
    return Svg(260, 120, "<path d=\"M10 48 Q12 16 64 16 H196 Q248 16 250 48 Z\" " + Fill("#F2A94E", "#B8712A") +
                             "/><path d=\"M56 27 H200\" stroke=\"#FCE2AE\" stroke-width=\"7\" stroke-linecap=\"round\"/>");
  if (name === "sausage_raw")
    return Svg(260, 120, "<rect x=\"4\" y=\"38\" width=\"252\" height=\"29\" rx=\"14\" " + Fill("#F7A7A0", "#C4636B") +
                             "/><path d=\"M34 46 H170\" stroke=\"#FFD4CF\" stroke-width=\"6\" stroke-linecap=\"round\"/>");
  if (name === "sausage_grilled")
    return Svg(260, 120, "<rect x=\"4\" y=\"38\" width=\"252\" height=\"29\" rx=\"14\" " + Fill("#C0602E", "#7A3118") + "/>" +
                             GrillMarks(16, 42, 244, 63, 7, "#7A3118") +
                             "<path d=\"M34 45 H120\" stroke=\"#E89A6A\" stroke-width=\"5\" stroke-linecap=\"round\"/>");
  if (name === "sauce_red" || name === "sauce_green") {
    const c = name === "sauce_red" ? "#E53935" : "#43A047";
    const l = name === "sauce_red" ? "#FF8A80" : "#A5D6A7";
    return Svg(260, 120, "<polyline points=\"22,45 42,36 62,52 82,36 102,52 122,36 142,52 162,36 182,52 202,36 222,52 238,44\" " +
                         "fill=\"none\" stroke=\"" + c + "\" stroke-width=\"9\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>" +
                         "<polyline points=\"42,36 62,52 82,36\" fill=\"none\" stroke=\"" + l +
                             "\" stroke-width=\"3\" stroke-linecap=\"round\"/>");
  }
  if (name === "burger_sauce_red" || name === "burger_sauce_green") {
    const c = name === "burger_sauce_red" ? "#E53935" : "#43A047";
    const s = name === "burger_sauce_red" ? "#B71C1C" : "#2E7D32";
    return Svg(240, 44, "<path d=\"M10 10 H230 Q234 18 224 20 Q214 22 212 30 Q208 40 200 30 Q194 20 170 22 Q150 24 146 36 " +
                        "Q140 44 134 34 Q128 22 100 22 Q78 22 74 32 Q68 42 62 30 Q56 20 30 20 Q10 20 10 10Z\" " +
                            Fill(c, s) + "/>");
  }
  if (name === "slice_egg")
    return Svg(240, 50, "<ellipse cx=\"120\" cy=\"26\" rx=\"112\" ry=\"20\" " + Fill("#FFFFFF", "#CFC7B4") +
                            "/><ellipse cx=\"124\" cy=\"22\" rx=\"40\" ry=\"13\" " + Fill("#FFC83D", "#E09A1A") + "/>");
  if (name === "slice_aloo_tikki")
    return Svg(240, 50, "<rect x=\"6\" y=\"8\" width=\"228\" height=\"36\" rx=\"18\" " + Fill("#DB9440", "#9C5F1E") +
                            "/><circle cx=\"50\" cy=\"24\" r=\"5\" fill=\"#8BC34A\"/><circle cx=\"96\" cy=\"30\" r=\"5\" fill=\"#F6C26B\"/>" +
                            "<circle cx=\"140\" cy=\"22\" r=\"5\" fill=\"#8BC34A\"/><circle cx=\"188\" cy=\"28\" r=\"5\" fill=\"#F6C26B\"/>");
  if (name === "slice_cabbage")
    return Svg(240, 50, "<path d=\"M6 30 Q18 6 34 24 Q48 4 66 22 Q82 4 100 22 Q116 4 134 22 Q150 4 168 22 Q184 4 202 22 Q220 6 234 28 " +
                        "Q222 46 200 38 Q184 48 166 38 Q150 48 132 38 Q116 48 98 38 Q82 48 64 38 Q46 48 30 40 Q12 46 6 30Z\" " +
                            Fill("#7CC242", "#4E8A24") + "/><path d=\"M20 30 H220\" stroke=\"#C5EB9A\" stroke-width=\"4\" stroke-linecap=\"round\"/>");
  if (name === "slice_onion") {
    let rings = '';
    for (const x of [40, 92, 148, 200])
      rings += "<ellipse cx=\"" + String(x) + "\" cy=\"25\" rx=\"30\" ry=\"16\" fill=\"#F6E3F7\" stroke=\"#A65AAA\" stroke-width=\"6\"/>" +
               "<ellipse cx=\"" + String(x) + "\" cy=\"25\" rx=\"14\" ry=\"7\" fill=\"none\" stroke=\"#C98BCC\" stroke-width=\"4\"/>";
    return Svg(240, 50, rings);
  }
  if (name === "slice_tomato") {
    let s = "<rect x=\"6\" y=\"8\" width=\"228\" height=\"36\" rx=\"18\" " + Fill("#F44336", "#B71C1C") + "/>";
    for (const x of [44, 96, 144, 196])
      s += "<ellipse cx=\"" + String(x) + "\" cy=\"26\" rx=\"18\" ry=\"9\" fill=\"#FF8A80\"/><circle cx=\"" +
           String(x) + "\" cy=\"26\" r=\"3\" fill=\"#FFE082\"/>";
    return Svg(240, 50, s);
  }
  if (name === "slice_cheese")
    return Svg(240, 50, "<path d=\"M8 8 H232 V22 L206 42 L186 22 L130 46 L100 22 L46 40 L8 22Z\" " +
                            Fill("#FFD54A", "#D4A017") + "/><circle cx=\"60\" cy=\"16\" r=\"4\" fill=\"#F2B81C\"/><circle cx=\"170\" cy=\"15\" r=\"5\" fill=\"#F2B81C\"/>");
  if (name === "slice_meat")
    return Svg(240, 50, "<rect x=\"6\" y=\"6\" width=\"228\" height=\"40\" rx=\"20\" " + Fill("#7B4A2B", "#4A2A16") + "/>" +
                            GrillMarks(20, 12, 220, 40, 5, "#4A2A16") +
                            "<path d=\"M30 16 H110\" stroke=\"#A87556\" stroke-width=\"5\" stroke-linecap=\"round\"/>");
  if (name === "slice_beet") {
    let s = "<rect x=\"6\" y=\"8\" width=\"228\" height=\"36\" rx=\"18\" " + Fill("#B0245E", "#78133C") + "/>";
    for (const x of [48, 120, 192])
      s += "<ellipse cx=\"" + String(x) + "\" cy=\"26\" rx=\"26\" ry=\"10\" fill=\"none\" stroke=\"#E0679A\" stroke-width=\"4\"/>";
    return Svg(240, 50, s);
  }
  if (name === "topping_cabbage") {
    let s = '';
    const xs = [20, 50, 80, 110, 140, 170, 200];
    for (let i = 0; i < 7; ++i)
      s += "<path d=\"M" + String(xs[i]) + " " + String(i % 2 ? 40 : 48) +
           " q12 -8 24 2 q10 8 22 0\" fill=\"none\" stroke=\"" + String(i % 2 ? "#8BD14E" : "#5FA830") +
           "\" stroke-width=\"7\" stroke-linecap=\"round\"/>";
    return Svg(260, 120, s);
  }
  if (name === "topping_cheese")
    return Svg(260, 120, "<path d=\"M10 36 H250 V42 Q236 56 222 44 Q206 58 188 44 Q170 58 152 44 Q134 58 116 44 Q98 58 80 44 " +
                         "Q62 58 44 44 Q28 56 10 42Z\" " + Fill("#FFD54A", "#D4A017") + "/>");
  if (name === "patty_veg_raw")
    return Svg(140, 140, "<circle cx=\"70\" cy=\"70\" r=\"62\" " + Fill("#EBD68A", "#B59B3C") +
                             "/><circle cx=\"48\" cy=\"52\" r=\"7\" fill=\"#8BC34A\"/><circle cx=\"88\" cy=\"46\" r=\"6\" fill=\"#F4A742\"/>" +
                             "<circle cx=\"62\" cy=\"92\" r=\"7\" fill=\"#F4A742\"/><circle cx=\"96\" cy=\"86\" r=\"7\" fill=\"#8BC34A\"/>" +
                             "<circle cx=\"74\" cy=\"68\" r=\"5\" fill=\"#8BC34A\"/>");
  if (name === "patty_meat_raw")
    return Svg(140, 140, "<circle cx=\"70\" cy=\"70\" r=\"62\" " + Fill("#F28B82", "#C0504D") +
                             "/><circle cx=\"50\" cy=\"54\" r=\"6\" fill=\"#FFE3E0\"/><circle cx=\"90\" cy=\"50\" r=\"5\" fill=\"#FFE3E0\"/>" +
                             "<circle cx=\"66\" cy=\"94\" r=\"6\" fill=\"#FFE3E0\"/><circle cx=\"98\" cy=\"88\" r=\"5\" fill=\"#FFE3E0\"/>");
  if (name === "patty_veg_cooked")
    return Svg(140, 140, "<circle cx=\"70\" cy=\"70\" r=\"62\" " + Fill("#D98B35", "#8F5516") + "/>" +
                             GrillMarks(14, 30, 126, 110, 4, "#8F5516") + "<circle cx=\"52\" cy=\"50\" r=\"6\" fill=\"#7FB04A\"/>");
  if (name === "patty_meat_cooked")
    return Svg(140, 140, "<circle cx=\"70\" cy=\"70\" r=\"62\" " + Fill("#7B4A2B", "#4A2A16") + "/>" +
                             GrillMarks(14, 30, 126, 110, 4, "#3A1E0E"));
  if (name === "fries_raw") {
    let s = '';
    const xs = [40, 58, 76, 94, 112];
    const as = [-14, -6, 2, 8, 15];
    for (let i = 0; i < 5; ++i) s += Fry(xs[i], 10 + (i % 2) * 10, 90, as[i], "#FFF3B8", "#D1BA5E");
    s += "<path d=\"M14 84 H146 Q140 142 80 144 Q20 142 14 84Z\" " + Fill("#7EC8E3", "#3B8DB0") +
         "/><path d=\"M30 98 Q80 108 130 98\" stroke=\"#C9ECF7\" stroke-width=\"7\" fill=\"none\" stroke-linecap=\"round\"/>";
    return Svg(160, 150, s);
  }
  if (name === "fries_box_empty")
    return Svg(160, 190, "<ellipse cx=\"80\" cy=\"62\" rx=\"60\" ry=\"10\" fill=\"#7A1414\"/>" + Carton(56));
  if (name === "fries_box_full") return Svg(160, 190, GoldenFries() + Carton(56));
  if (name === "fries_in_oil" || name === "fries_golden") {
    const golden = name === "fries_golden";
    let s = "<rect x=\"6\" y=\"20\" width=\"228\" height=\"84\" rx=\"24\" fill=\"#F6C453\" stroke=\"#C9902A\" stroke-width=\"5\"/>";
    for (let i = 0; i < 9; ++i)
      s += Fry(20 + i * 23, 12 + (i % 3) * 6, 64, (i % 2) ? 20 : -18, golden ? "#FFB830" : "#FFF1B0", golden ? "#C97A12" : "#CDB45C");
    for (const x of [40, 100, 160, 210])
      s += "<circle cx=\"" + String(x) + "\" cy=\"" + String(x % 3 ? 86 : 76) +
           "\" r=\"7\" fill=\"#FFF4CF\" stroke=\"#E0A93A\" stroke-width=\"2\"/>";
    return Svg(240, 110, s);
  }
  if (name === "fries_scoop") {
    let s = "<rect x=\"150\" y=\"64\" width=\"86\" height=\"16\" rx=\"8\" " + Fill("#8A93A6", "#5B6273") + "/>";
    for (let i = 0; i < 7; ++i) s += Fry(22 + i * 17, 14 + (i % 2) * 8, 70, (i % 2) ? 12 : -10, "#FFC83D", "#D9901E");
    s += "<path d=\"M8 60 H158 Q152 140 84 142 Q14 140 8 60Z\" fill=\"#C9D1DE\" fill-opacity=\"0.85\" stroke=\"#5B6273\" " +
         String(kLine) + "/><path d=\"M30 84 H136 M40 108 H126\" stroke=\"#8A93A6\" stroke-width=\"4\"/>";
    return Svg(240, 150, s);
  }
  if (name === "cutting_board")
    return Svg(700, 420, "<rect x=\"10\" y=\"10\" width=\"680\" height=\"400\" rx=\"60\" " + Fill("#E3AC6F", "#A86B34") +
                             "/><circle cx=\"620\" cy=\"80\" r=\"22\" fill=\"#C88A4A\" stroke=\"#A86B34\" stroke-width=\"5\"/>" +
                             "<path d=\"M70 140 Q250 120 420 150 M90 260 Q300 240 560 280 M120 340 Q260 330 400 350\" fill=\"none\" " +
                             "stroke=\"#CC9158\" stroke-width=\"6\" stroke-linecap=\"round\"/>");
  if (name === "beet")
    return Svg(128, 128, "<path d=\"M56 40 Q40 8 22 14 Q30 34 54 44Z M64 38 Q66 4 84 6 Q84 30 68 42Z\" " +
                             Fill("#6CC24A", "#3E8E2A") + "/><path d=\"M64 36 Q112 40 108 78 Q104 112 64 124 Q24 112 20 78 Q16 40 64 36Z\" " +
                             Fill("#B0245E", "#78133C") + "/><path d=\"M40 64 Q50 52 62 52\" stroke=\"#E0679A\" stroke-width=\"7\" fill=\"none\" stroke-linecap=\"round\"/>");
  return null;
}


// The green chutney bottle: the mustard bottle of the shapes in green.
function GreenBottle() {
  let text = readFileSync(join(shapesDir, 'sauce_bottle_yellow.svg'), 'utf8');
  const swaps = [['#FFD54A', '#66C24A'], ['#C99A12', '#3A8A26'], ['#FFF1A6', '#BDF0A4'], ['#FF6161', '#43A047'], ['#C73636', '#2E7D32']];
  for (const [from, to] of swaps) text = text.split(from).join(to);
  return text;
}

// ---------------------------------------------------------------- write or compare
const files = new Map();
for (const name of names) {
  const svg = Text(name);
  if (!svg) throw new Error(`no drawing for ${name}`);
  files.set(`${name}.svg`, svg + '\n');
}
files.set('bottle_green.svg', GreenBottle());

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
