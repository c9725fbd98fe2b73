#!/usr/bin/env python3
"""Writes the toy-shop part pictures (run from anywhere; deterministic).

  Shopping/<Item>.svg   one picture per toy part, loaded by path "Shopping/" + the part's name

The five toys and their parts (the size of each picture is its size in the assembled toy, in
interface units; games/toy_shop/level/ToyCatalogue.cpp places them with the same sizes):

  Toy1 teddy bear  part1 head, part2 tummy, part4 arms, part5 legs
  Toy2 robot       part1 head, part2 body, part3 left arm, part4 right arm, part5 legs
  Toy3 rocket      part1 body, part2 fins
  Toy4 truck       part2 body, part3 wheel
  Toy5 train       part1 engine, part2 chimney, part3 roof, part4 wheels

One look for all, as our shapes: bright fills, a soft outline in a darker tone of the same hue,
a light highlight. Plain SVG only (paths and basic shapes). Edit this file, not the SVG files.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LINE = 'stroke-width="8" stroke-linejoin="round" stroke-linecap="round"'


def fill(f, s):
    return 'fill="%s" stroke="%s" %s' % (f, s, LINE)


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, "".join(body)))


def circle(cx, cy, r, f, s):
    return '<circle cx="%g" cy="%g" r="%g" %s/>' % (cx, cy, r, fill(f, s))


def dot(cx, cy, r, f):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, f)


def ellipse(cx, cy, rx, ry, f, s):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" %s/>' % (cx, cy, rx, ry, fill(f, s))


def rect(x, y, w, h, r, f, s):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>' % (x, y, w, h, r, fill(f, s))


def path(d, f, s):
    return '<path d="%s" %s/>' % (d, fill(f, s))


def shine(d, width=10):
    return ('<path d="%s" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="%d" '
            'stroke-linecap="round"/>' % (d, width))


def smile(cx, cy, w, colour):
    return ('<path d="M%g %g Q%g %g %g %g" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
            % (cx - w, cy, cx, cy + w * 0.8, cx + w, cy, colour))


def eye(cx, cy, r):
    return dot(cx, cy, r, "#3A2A28") + dot(cx + r * 0.35, cy - r * 0.35, r * 0.35, "#FFFFFF")


BROWN, BROWN_D, TAN = "#C98B4F", "#7E4E24", "#F2CFA0"
BLUE, BLUE_D, STEEL, STEEL_D = "#5BB8F5", "#2A6FA8", "#CFDCE6", "#7A8C9A"
RED, RED_D, WHITE, WHITE_D = "#F25C54", "#A82A2A", "#FFFFFF", "#9AA7B5"
YELLOW, YELLOW_D, GREEN, GREEN_D = "#FFD23F", "#C49A12", "#5ED17A", "#2B8A45"
TYRE, TYRE_D = "#4A4A5A", "#22222C"


def teddy():
    return {
        "Toy1_part1": svg(300, 260, [  # head with ears
            circle(62, 62, 50, BROWN, BROWN_D), circle(62, 62, 24, TAN, BROWN_D),
            circle(238, 62, 50, BROWN, BROWN_D), circle(238, 62, 24, TAN, BROWN_D),
            ellipse(150, 150, 118, 102, BROWN, BROWN_D),
            ellipse(150, 186, 54, 40, TAN, BROWN_D),
            ellipse(150, 170, 18, 13, "#3A2A28", "#3A2A28"), smile(150, 196, 18, "#3A2A28"),
            eye(106, 128, 14), eye(194, 128, 14), shine("M80 86 Q110 62 150 60")]),
        "Toy1_part2": svg(260, 280, [  # tummy with a bow
            ellipse(130, 150, 118, 124, BROWN, BROWN_D), ellipse(130, 168, 72, 80, TAN, BROWN_D),
            path("M130 40 L80 14 L80 66 Z", RED, RED_D), path("M130 40 L180 14 L180 66 Z", RED, RED_D),
            circle(130, 40, 16, "#FF8A80", RED_D), shine("M48 120 Q60 70 96 50")]),
        "Toy1_part4": svg(420, 120, [  # both arms: long and chubby, rounded hands, no pads
            path("M176 14 Q104 2 46 18 Q6 32 8 62 Q10 96 50 106 Q110 118 176 106 Z", BROWN, BROWN_D),
            path("M244 14 Q316 2 374 18 Q414 32 412 62 Q410 96 370 106 Q310 118 244 106 Z", BROWN, BROWN_D),
            shine("M40 40 Q90 18 150 22", 8), shine("M270 22 Q330 18 380 40", 8)]),
        "Toy1_part5": svg(300, 130, [  # both feet: soles with a big pad and three toe beans
            ellipse(76, 66, 68, 56, BROWN, BROWN_D), ellipse(76, 84, 34, 26, TAN, BROWN_D),
            circle(42, 44, 12, TAN, BROWN_D), circle(76, 30, 12, TAN, BROWN_D), circle(110, 44, 12, TAN, BROWN_D),
            ellipse(224, 66, 68, 56, BROWN, BROWN_D), ellipse(224, 84, 34, 26, TAN, BROWN_D),
            circle(190, 44, 12, TAN, BROWN_D), circle(224, 30, 12, TAN, BROWN_D), circle(258, 44, 12, TAN, BROWN_D)]),
    }


def robot():
    def arm(claw, flip):
        x = (lambda v: 110 - v) if flip else (lambda v: v)
        return svg(110, 220, [
            rect(30, 10, 50, 150, 22, STEEL, STEEL_D),
            rect(36, 60, 38, 14, 6, BLUE, BLUE_D), rect(36, 100, 38, 14, 6, BLUE, BLUE_D),
            path("M%g 150 L%g 212 L%g 212 L%g 186 L%g 186 L%g 212 L%g 212 L%g 150 Z"
                 % (x(14), x(14), x(40), x(40), x(70), x(70), x(96), x(96)), claw[0], claw[1])])
    return {
        "Toy2_part1": svg(240, 200, [  # head with antenna
            '<line x1="120" y1="52" x2="120" y2="22" stroke="%s" stroke-width="10"/>' % STEEL_D,
            circle(120, 20, 16, RED, RED_D),
            rect(20, 52, 200, 140, 34, BLUE, BLUE_D), rect(44, 80, 152, 70, 26, "#E8F6FF", BLUE_D),
            eye(88, 114, 18), eye(152, 114, 18), smile(120, 164, 26, "#1D4E7A"),
            shine("M46 70 Q100 60 150 62")]),
        "Toy2_part2": svg(270, 260, [  # body with a heart screen
            rect(14, 12, 242, 236, 40, BLUE, BLUE_D), rect(54, 48, 162, 120, 26, "#E8F6FF", BLUE_D),
            path("M135 150 C90 120 86 76 114 74 C126 73 133 82 135 92 C137 82 144 73 156 74 C184 76 180 120 135 150 Z",
                 RED, RED_D),
            circle(80, 206, 16, YELLOW, YELLOW_D), circle(135, 206, 16, GREEN, GREEN_D),
            circle(190, 206, 16, RED, RED_D), shine("M40 40 Q90 26 160 28")]),
        "Toy2_part3": arm((RED, RED_D), False),
        "Toy2_part4": arm((YELLOW, YELLOW_D), True),
        "Toy2_part5": svg(220, 170, [  # legs with big feet
            rect(40, 6, 50, 110, 18, STEEL, STEEL_D), rect(130, 6, 50, 110, 18, STEEL, STEEL_D),
            rect(12, 108, 96, 54, 24, BLUE, BLUE_D), rect(112, 108, 96, 54, 24, BLUE, BLUE_D)]),
    }


def rocket():
    return {
        "Toy3_part1": svg(200, 460, [  # body, nose and window
            path("M100 8 C160 60 182 150 182 250 L182 420 Q182 448 154 448 L46 448 Q18 448 18 420 L18 250 "
                 "C18 150 40 60 100 8 Z", WHITE, WHITE_D),
            path("M100 8 C140 42 162 90 172 130 L28 130 C38 90 60 42 100 8 Z", RED, RED_D),
            circle(100, 230, 52, BLUE, BLUE_D), circle(100, 230, 32, "#BFE6FF", BLUE_D),
            rect(18, 372, 164, 40, 12, RED, RED_D), shine("M46 170 Q44 260 48 350", 12)]),
        "Toy3_part2": svg(330, 170, [  # fins and the flame
            path("M165 100 C205 110 215 150 165 168 C115 150 125 110 165 100 Z", YELLOW, "#E07A12"),
            path("M92 8 L8 120 Q4 160 40 160 L92 120 Z", RED, RED_D),
            path("M238 8 L322 120 Q326 160 290 160 L238 120 Z", RED, RED_D),
            rect(140, 20, 50, 90, 14, RED, RED_D)]),
    }


def truck():
    return {
        "Toy4_part2": svg(560, 300, [  # bed at the left, cab at the right
            rect(14, 140, 350, 120, 18, YELLOW, YELLOW_D),
            rect(34, 160, 310, 24, 10, "#FFE98A", YELLOW_D),
            path("M356 260 L356 40 Q356 14 382 14 L470 14 Q500 14 516 44 L548 120 Q552 130 552 146 L552 244 "
                 "Q552 260 536 260 Z", RED, RED_D),
            path("M388 44 L462 44 Q478 44 486 60 L512 124 L388 124 Z", "#BFE6FF", BLUE_D),
            circle(536, 200, 12, YELLOW, YELLOW_D), rect(0, 250, 560, 40, 16, STEEL, STEEL_D),
            shine("M380 30 L460 30", 8)]),
        "Toy4_part3": svg(140, 140, [  # a wheel
            circle(70, 70, 62, TYRE, TYRE_D), circle(70, 70, 32, STEEL, STEEL_D), circle(70, 70, 10, RED, RED_D),
            shine("M28 48 Q40 22 70 16", 8)]),
    }


def train():
    def wheel(cx, cy, r):
        return circle(cx, cy, r, RED, RED_D) + circle(cx, cy, r * 0.45, YELLOW, YELLOW_D)
    return {
        "Toy5_part1": svg(560, 300, [  # boiler at the left, cab at the right
            rect(340, 20, 200, 266, 20, GREEN, GREEN_D), rect(370, 52, 140, 96, 18, "#BFE6FF", GREEN_D),
            rect(20, 110, 340, 176, 60, RED, RED_D), circle(32, 198, 46, YELLOW, YELLOW_D),
            rect(110, 130, 26, 140, 10, YELLOW, YELLOW_D), rect(220, 130, 26, 140, 10, YELLOW, YELLOW_D),
            shine("M80 130 L300 130", 10)]),
        "Toy5_part2": svg(100, 140, [  # chimney with a puff of steam
            path("M14 8 L86 8 L70 60 L70 134 L30 134 L30 60 Z", "#4A4A5A", TYRE_D),
            rect(8, 4, 84, 26, 10, YELLOW, YELLOW_D)]),
        "Toy5_part3": svg(240, 70, [  # cab roof
            path("M6 58 Q6 14 50 10 L190 10 Q234 14 234 58 Z", YELLOW, YELLOW_D), shine("M40 26 L200 26", 8)]),
        "Toy5_part4": svg(520, 130, [  # the wheel set
            rect(30, 52, 460, 24, 12, STEEL, STEEL_D),
            wheel(90, 66, 58), wheel(260, 66, 58), wheel(430, 66, 58)]),
    }


def main():
    parts = {}
    for toy in (teddy, robot, rocket, truck, train):
        parts.update(toy())
    assert len(parts) == 17, len(parts)
    for name, text in sorted(parts.items()):
        with open(os.path.join(HERE, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
