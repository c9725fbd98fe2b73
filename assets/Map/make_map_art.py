#!/usr/bin/env python3
"""Writes the map's pictures from the game's own art (run from anywhere; deterministic).

  Map/<GameName>.svg                 one island per level game: the island base with the game's
                                     food (or toy) standing on the grass and a smaller one beside it
  Map/Endless/<picture>.svg          one round badge per endless game, its food on the game's
                                     colour with a star: the endless-games tiles and the unlock notice

Only assets/art/shapes and assets/art/emoji are read. Edit this file, not the SVG files.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..", "art")


def read(kind, name):
    with open(os.path.join(ART, kind, name + ".svg"), encoding="utf-8") as f:
        return f.read()


def inner(svg):
    """The content of a picture and its viewBox size."""
    m = re.search(r'viewBox="0 0 ([0-9.]+) ([0-9.]+)"', svg)
    w, h = float(m.group(1)), float(m.group(2))
    body = re.sub(r"^.*?<svg[^>]*>", "", svg, count=1, flags=re.S)
    body = re.sub(r"</svg>\s*$", "", body.strip(), flags=re.S)
    body = re.sub(r"<title>.*?</title>\s*", "", body, flags=re.S)
    return body.strip(), w, h


def place(kind, name, x, y, size, prefix):
    """The picture fitted into a size x size box at (x, y), its ids made unique with prefix."""
    body, w, h = inner(read(kind, name))
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), body)
    body = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s%s"' % (prefix, m.group(1)), body)
    s = size / max(w, h)
    dx = x + (size - w * s) / 2
    dy = y + (size - h * s) / 2
    return '<g transform="translate(%.2f %.2f) scale(%.5f)">%s</g>' % (dx, dy, s, body)


# Level game -> (main picture, side picture); (kind, name).
ISLANDS = {
    "CleanUp": (("emoji", "litter_in_bin"), ("emoji", "broom")),
    "ToyShop": (("emoji", "teddy_bear"), ("emoji", "racing_car")),
    "FruitSlice": (("emoji", "watermelon"), ("emoji", "strawberry")),
    "CandyCollect": (("emoji", "candy"), ("emoji", "lollipop")),
    "PopcornMaker": (("emoji", "popcorn"), ("emoji", "corn")),
    "CoffeeMaker": (("emoji", "coffee"), ("emoji", "doughnut")),
    "FastFoodMaker": (("emoji", "burger"), ("emoji", "fries")),
    "JuiceMaker": (("emoji", "tropical_drink"), ("emoji", "orange")),
    "CottonCandy": (("shapes", "cotton_candy_pink"), ("shapes", "cotton_candy_blue")),
}

# Endless picture -> (food, colour, darker colour).
BADGES = {
    "toyCollectInfinite": ("teddy_bear", "#FF9E80", "#E0643C"),
    "candyCollectInfinite": ("candy", "#F48FB1", "#D04A7C"),
    "fruitSliceInfinite": ("watermelon", "#A5D6A7", "#4E9F55"),
    "cottonCandyInfinite": (("shapes", "cotton_candy_pink"), "#CE93D8", "#9A52A8"),
    "popcornMakerInfinite": ("popcorn", "#FFE082", "#D9A521"),
    "coffeeMakerInfinite": ("coffee", "#BCAAA4", "#7D5F55"),
    "fastfoodMakerInfinite": ("burger", "#FFAB91", "#D9663F"),
    "juiceMakerInfinite": ("tropical_drink", "#81D4FA", "#2D97C9"),
}


def island(name, main, side):
    base, _, _ = inner(read("shapes", "island"))
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="640" height="520" viewBox="0 0 640 520">',
        '<g transform="translate(0 80)">%s</g>' % base,
        '<ellipse cx="300" cy="318" rx="118" ry="24" fill="#2E7D32" fill-opacity="0.35"/>',
        '<ellipse cx="494" cy="336" rx="58" ry="13" fill="#2E7D32" fill-opacity="0.35"/>',
        place(main[0], main[1], 150, 28, 300, "m_"),
        place(side[0], side[1], 430, 210, 128, "s_"),
        "</svg>",
    ]
    return "\n".join(parts) + "\n"


def badge(food, colour, dark):
    kind, food = food if isinstance(food, tuple) else ("emoji", food)
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">',
        '<circle cx="200" cy="210" r="184" fill="%s"/>' % dark,
        '<circle cx="200" cy="200" r="184" fill="%s" stroke="%s" stroke-width="12"/>' % (colour, dark),
        '<circle cx="200" cy="200" r="150" fill="#FFFFFF" fill-opacity="0.45"/>',
        '<path d="M78 140 A140 140 0 0 1 250 66" fill="none" stroke="#FFFFFF" stroke-opacity="0.8" '
        'stroke-width="18" stroke-linecap="round"/>',
        place(kind, food, 85, 85, 230, "f_"),
        place("emoji", "glowing_star", 268, 12, 120, "g_"),
        "</svg>",
    ]
    return "\n".join(parts) + "\n"


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for name, (main_pic, side_pic) in ISLANDS.items():
        write(os.path.join(HERE, name + ".svg"), island(name, main_pic, side_pic))
    for name, (food, colour, dark) in BADGES.items():
        write(os.path.join(HERE, "Endless", name + ".svg"), badge(food, colour, dark))


if __name__ == "__main__":
    main()
