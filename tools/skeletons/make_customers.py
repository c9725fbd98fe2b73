#!/usr/bin/env python3
"""Writes the customer figures: assets/skeletons/customer_<look>.json and customers.json.

Every figure is the same rig (legs, torso, two arms with hands, a big face on top, a prop in the
right hand and a few effect slots around the head) dressed in one look: a face from
assets/art/emoji and a colour of the customer body parts from assets/art/shapes. Every figure
carries the same animations, one per name in ANIMATION_NAMES.

    python3 tools/skeletons/make_customers.py          write the files
    python3 tools/skeletons/make_customers.py --check  only compare; exit 1 when a file differs

Tune the looks in LOOKS, the proportions in the RIG section and the motion in the animation
functions. Output is fully determined by this file (stable key order, rounded numbers).
"""

import json
import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "skeletons"

# name: (face picture, body colour)
LOOKS = {
    "bear": ("emoji/bear", "blue"),
    "cat": ("emoji/cat_face", "purple"),
    "panda": ("emoji/panda", "green"),
    "rabbit": ("emoji/rabbit_face", "red"),
    "dog": ("emoji/dog_face", "yellow"),
    "boy": ("emoji/boy", "blue"),
    "girl": ("emoji/girl", "purple"),
    "child": ("emoji/child", "green"),
    "monkey": ("emoji/monkey_face", "red"),
    "tiger": ("emoji/tiger_face", "yellow"),
    "pig": ("emoji/pig_face", "green"),
    "fox": ("emoji/fox", "blue"),
}

# The animation names every customer skeleton carries, in the order of the game's catalogue.
ANIMATION_NAMES = [
    "Dance_1", "Dance_2", "Dance_3", "Dance_4", "Dance_5", "Drinking", "Eating", "EyeOpen",
    "Full_happy", "Happy", "Hi", "Idle", "Looking_Around", "Looking_Down", "Looking_Left",
    "Looking_Left_Cross_Down", "Looking_Left_Cross_UP", "Looking_Right", "Looking_Right_Cross_Down",
    "Looking_Right_Cross_UP", "Looking_Up", "Sad", "Sleeping", "Sleeping_Bubble", "Sleeping_yawn",
    "Speech1", "Speech2", "Speech3", "Tap_1", "Tap_2", "Tap_3", "Tap_4", "Tap_5", "Tap_6", "Tap_7",
    "Tap_10_NO", "Tap_11_yawn", "Tap_12_Clap", "Tap_8_Angry", "Tap_9Cray", "Tee",
]

ART = "art/"  # sprite names are paths under the assets folder

# ------------------------------------------------------------------------------------------ RIG
# Units: the figure stands on y = 0 and is about 460 units tall; its box (bounds) leaves room
# above the head for jumps and the effects. x right, y up, degrees CCW.
# The arms hang straight down at rotation 0; a positive rotation swings a hand towards +x.

HIP_Y = 108
SHOULDER_X, SHOULDER_Y = 66, 152
NECK_Y = 166
ARM_LEN = 72
HEAD = 200

BONES = [
    # name, parent, x, y
    ("root", None, 0, 0),
    ("hip", "root", 0, HIP_Y),
    ("legL", "hip", -32, 4),
    ("legR", "hip", 32, 4),
    ("torso", "hip", 0, 0),
    ("head", "torso", 0, NECK_Y),
    ("fxTop", "head", 0, HEAD + 24),
    ("fxSide", "head", 138, 150),
    ("tearL", "head", -42, 84),
    ("tearR", "head", 42, 84),
    ("armL", "torso", -SHOULDER_X, SHOULDER_Y),
    ("handL", "armL", 0, -ARM_LEN),
    ("armR", "torso", SHOULDER_X, SHOULDER_Y),
    ("handR", "armR", 0, -ARM_LEN),
    ("prop", "handR", 0, -26),
]

# Drawing order, back to front: name, bone, attachment shown in the setup pose.
SLOTS = [
    ("legL", "legL", "leg"),
    ("legR", "legR", "leg"),
    ("torso", "torso", "torso"),
    ("head", "head", "face"),
    ("tearL", "tearL", None),
    ("tearR", "tearR", None),
    ("armL", "armL", "arm"),
    ("handL", "handL", "hand"),
    ("armR", "armR", "arm"),
    ("handR", "handR", "hand"),
    ("prop", "prop", None),
    ("fxTop", "fxTop", None),
    ("fxSide", "fxSide", None),
]


def sprite(name, x=0, y=0, w=0, h=0, rotation=0):
    a = {"sprite": ART + name, "x": x, "y": y, "width": w, "height": h}
    if rotation:
        a["rotation"] = rotation
    return a


def attachments(face, colour):
    """Attachments by slot for one look. A negative width mirrors a picture."""
    fx = {
        "sparkles": sprite("emoji/sparkles", w=84, h=84),
        "heart": sprite("emoji/heart", w=72, h=72),
        "anger": sprite("emoji/collision", w=88, h=88),
        "surprise": sprite("emoji/exclamation", w=64, h=64),
        "question": sprite("emoji/question", w=64, h=64),
        "star": sprite("emoji/glowing_star", w=80, h=80),
        "music": sprite("emoji/music", w=76, h=76),
        "confetti": sprite("emoji/confetti", w=96, h=96),
        "no": sprite("emoji/cross", w=60, h=60),
        "clap": sprite("emoji/clapping_hands", w=72, h=72),
    }
    side = {
        "speech": sprite("emoji/speech_balloon", w=112, h=112),
        "thought": sprite("emoji/thought_balloon", w=112, h=112),
        "bubble": sprite("emoji/bubbles", x=-96, y=-88, w=70, h=70),
        "sleep": sprite("emoji/cloud", w=96, h=70),
    }
    tear = {"tear": sprite("emoji/droplet", w=26, h=34)}
    props = {
        # held above the hand; turned so that it stands upright when the hand is at the mouth
        "cookie": sprite("emoji/cookie", w=58, h=58, rotation=135),
        "cup": sprite("emoji/cup_with_straw", x=24, y=12, w=84, h=106, rotation=135),
        "tea": sprite("emoji/coffee", x=16, y=8, w=76, h=76, rotation=135),
    }
    return {
        "legL": {"leg": sprite(f"shapes/customer_leg_{colour}", y=-48, w=56, h=106)},
        "legR": {"leg": sprite(f"shapes/customer_leg_{colour}", y=-48, w=-56, h=106)},
        "torso": {"torso": sprite(f"shapes/customer_torso_{colour}", y=86, w=150, h=180)},
        "head": {"face": sprite(face, y=HEAD * 0.44, w=HEAD, h=HEAD)},
        "armL": {"arm": sprite(f"shapes/customer_arm_{colour}", y=-30, w=38, h=84)},
        "armR": {"arm": sprite(f"shapes/customer_arm_{colour}", y=-30, w=-38, h=84)},
        "handL": {"hand": sprite("shapes/customer_hand", y=-6, w=-46, h=46)},
        "handR": {"hand": sprite("shapes/customer_hand", y=-6, w=46, h=46)},
        "prop": props,
        "tearL": tear,
        "tearR": tear,
        "fxTop": fx,
        "fxSide": side,
    }


# ------------------------------------------------------------------------------- ANIMATION DSL


def r2(v):
    return round(v, 3)


class Anim:
    """One animation: keys per bone and slot. Key lists are (time, value) pairs."""

    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}

    def _bone(self, bone, kind, keys, interp):
        # A later call for the same bone and kind replaces the keys (so a base motion such as
        # breathe() can be overridden bone by bone).
        out = self.bones.setdefault(bone, {})[kind] = []
        for k in keys:
            t, v = k[0], k[1:]
            key = {"t": r2(t), "v": r2(v[0]) if len(v) == 1 else [r2(x) for x in v]}
            if interp != "linear":
                key["interp"] = interp
            out.append(key)
        out.sort(key=lambda k: k["t"])
        return self

    def rot(self, bone, *keys, interp="smooth"):
        return self._bone(bone, "rotate", keys, interp)

    def move(self, bone, *keys, interp="smooth"):
        return self._bone(bone, "translate", keys, interp)

    def scale(self, bone, *keys, interp="smooth"):
        return self._bone(bone, "scale", keys, interp)

    def show(self, slot, *keys):
        out = self.slots.setdefault(slot, {})["attachment"] = []
        out.extend({"t": r2(t), "v": name} for t, name in keys)
        return self

    def tint(self, slot, *keys, interp="smooth"):
        out = self.slots.setdefault(slot, {})["color"] = []
        for t, c in keys:
            key = {"t": r2(t), "v": [r2(x) for x in c]}
            if interp != "linear":
                key["interp"] = interp
            out.append(key)
        return self

    def json(self):
        d = {"duration": r2(self.duration)}
        if self.bones:
            d["bones"] = self.bones
        if self.slots:
            d["slots"] = self.slots
        return d


def wave(duration, period, low, high, start_high=False):
    """Keys going low, high, low, ... (or high first) every half period, ending where they began."""
    n = max(2, round(duration / (period / 2)))
    if n % 2:
        n += 1
    step = duration / n
    return [(i * step, (high if (i % 2 == 0) == start_high else low)) for i in range(n + 1)]


def pairs(keys, f):
    """Applies f to the value of each (time, value) key, for keys of two numbers."""
    return [(t,) + tuple(f(v)) for t, v in keys]


def pop(a, bone, slot, name, t0, t1, size=1.0):
    """An effect that pops in at t0, wobbles, and is gone at t1."""
    a.show(slot, (0, None), (t0, name), (t1, None))
    a.scale(bone, (0, 0, 0), (t0, 0.2, 0.2), (t0 + 0.15, 1.2 * size, 1.2 * size), (t0 + 0.28, size, size),
            ((t0 + t1) / 2, 1.08 * size, 1.08 * size), (t1 - 0.05, size, size), (t1, 0, 0))


def breathe(a, depth=1.0):
    """The idle breath: the torso swells, the head bobs, the arms sway a little."""
    d = a.duration
    a.scale("torso", (0, 1, 1), (d / 2, 1 + 0.015 * depth, 1 + 0.03 * depth), (d, 1, 1))
    a.move("head", (0, 0, 0), (d / 2, 0, 4 * depth), (d, 0, 0))
    a.rot("armL", (0, 0), (d / 2, -4 * depth), (d, 0))
    a.rot("armR", (0, 0), (d / 2, 4 * depth), (d, 0))


TINT_RED = (1, 0.5, 0.45, 1)
TINT_RED_LIGHT = (1, 0.68, 0.62, 1)
TINT_RED_BODY = (1, 0.78, 0.76, 1)
TINT_BLUE = (0.9, 0.92, 1, 1)
TINT_DIM = (0.9, 0.9, 0.97, 1)
WHITE = (1, 1, 1, 1)
SKIN_SLOTS = ("head", "torso", "armL", "armR", "handL", "handR", "legL", "legR")


def tint_all(a, keys, slots=SKIN_SLOTS):
    for s in slots:
        a.tint(s, *keys)


# ---------------------------------------------------------------------------- the animations


def idle():
    a = Anim(2.0)
    breathe(a)
    a.rot("head", (0, 0), (0.5, 2), (1.5, -2), (2.0, 0))
    return a


def look(dx, dy, tilt, duration=2.0, lean=1.0):
    """Turn the head towards (dx, dy), hold, come back."""
    a = Anim(duration)
    breathe(a, 0.6)
    d = duration
    a.move("head", (0, 0, 0), (0.35, dx, dy), (d - 0.45, dx, dy), (d, 0, 0))
    a.rot("head", (0, 0), (0.35, tilt), (d - 0.45, tilt), (d, 0))
    a.rot("torso", (0, 0), (0.4, 3 * lean * (-1 if dx > 0 else 1 if dx < 0 else 0)), (d - 0.4, 0), (d, 0))
    return a


def looking_around():
    a = Anim(3.0)
    breathe(a, 0.6)
    a.move("head", (0, 0, 0), (0.4, -16, 2), (1.1, -16, 2), (1.6, 16, 2), (2.4, 16, 2), (3.0, 0, 0))
    a.rot("head", (0, 0), (0.4, 10), (1.1, 10), (1.6, -10), (2.4, -10), (3.0, 0))
    pop(a, "fxTop", "fxTop", "question", 0.5, 2.6, 0.8)
    return a


def happy():
    """Jumping with both arms up, sparkles over the head."""
    a = Anim(1.0)
    a.move("hip", (0, 0, 0), (0.1, 0, -10), (0.3, 0, 46), (0.5, 0, 0), (0.6, 0, -10), (0.8, 0, 46), (1.0, 0, 0))
    a.scale("torso", (0, 1, 1), (0.1, 1.07, 0.92), (0.25, 0.96, 1.06), (0.5, 1, 1), (0.6, 1.07, 0.92),
            (0.75, 0.96, 1.06), (1.0, 1, 1))
    a.rot("armL", (0, -150), (0.25, -128), (0.5, -150), (0.75, -128), (1.0, -150))
    a.rot("armR", (0, 150), (0.25, 128), (0.5, 150), (0.75, 128), (1.0, 150))
    a.rot("legL", (0, 0), (0.3, -12), (0.5, 0), (0.8, -12), (1.0, 0))
    a.rot("legR", (0, 0), (0.3, 12), (0.5, 0), (0.8, 12), (1.0, 0))
    a.rot("head", (0, -6), (0.5, 6), (1.0, -6))
    a.show("fxTop", (0, "sparkles"))
    a.scale("fxTop", (0, 0.9, 0.9), (0.25, 1.15, 1.15), (0.5, 0.9, 0.9), (0.75, 1.15, 1.15), (1.0, 0.9, 0.9))
    a.rot("fxTop", (0, -8), (0.5, 8), (1.0, -8))
    return a


def full_happy():
    """Bigger jumps, arms waving, confetti."""
    a = Anim(1.2)
    a.move("hip", (0, 0, 0), (0.1, 0, -14), (0.35, 0, 70), (0.6, 0, 0), (0.7, 0, -14), (0.95, 0, 70), (1.2, 0, 0))
    a.rot("hip", (0, 0), (0.35, 8), (0.6, 0), (0.95, -8), (1.2, 0))
    a.scale("torso", (0, 1, 1), (0.1, 1.1, 0.9), (0.3, 0.95, 1.08), (0.6, 1, 1), (0.7, 1.1, 0.9), (0.9, 0.95, 1.08),
            (1.2, 1, 1))
    a.rot("armL", *[(t, -v) for t, v in wave(1.2, 0.3, 120, 165)])
    a.rot("armR", *wave(1.2, 0.3, 120, 165, start_high=True))
    a.rot("legL", (0, 0), (0.35, -18), (0.6, 0), (0.95, -18), (1.2, 0))
    a.rot("legR", (0, 0), (0.35, 18), (0.6, 0), (0.95, 18), (1.2, 0))
    a.show("fxTop", (0, "confetti"))
    a.scale("fxTop", (0, 0.9, 0.9), (0.3, 1.2, 1.2), (0.6, 0.9, 0.9), (0.9, 1.2, 1.2), (1.2, 0.9, 0.9))
    a.show("fxSide", (0, None))
    return a


def angry():
    """Shaking the head, stamping, red all over, a puff of anger above."""
    a = Anim(0.8)
    a.rot("head", *wave(0.8, 0.16, -11, 11), interp="linear")
    a.move("head", *pairs(wave(0.8, 0.16, -6, 6), lambda v: (v, 0)), interp="linear")
    a.move("hip", (0, 0, 0), (0.1, 0, 8), (0.2, 0, -4), (0.3, 0, 0), (0.5, 0, 8), (0.6, 0, -4), (0.8, 0, 0))
    a.rot("legL", (0, 0), (0.1, -10), (0.25, 0), (0.8, 0))
    a.rot("legR", (0, 0), (0.4, 0), (0.5, 10), (0.65, 0), (0.8, 0))
    a.rot("armL", (0, -24), (0.2, -32), (0.4, -24), (0.6, -32), (0.8, -24))
    a.rot("armR", (0, 24), (0.2, 32), (0.4, 24), (0.6, 32), (0.8, 24))
    a.scale("handL", (0, 0.9, 0.9))
    a.scale("handR", (0, 0.9, 0.9))
    tint_all(a, [(0, TINT_RED), (0.4, TINT_RED_LIGHT), (0.8, TINT_RED)], ("head", "handL", "handR"))
    tint_all(a, [(0, TINT_RED_BODY)], ("torso", "armL", "armR"))
    a.show("fxTop", (0, "anger"))
    a.scale("fxTop", (0, 0.8, 0.8), (0.2, 1.2, 1.2), (0.4, 0.8, 0.8), (0.6, 1.2, 1.2), (0.8, 0.8, 0.8))
    a.move("fxTop", (0, 60, -20))
    return a


def bite_cycle(t, up=0.35, hold=0.5, down=0.35, reach=-128, chest=-90):
    """Rotations of the right arm: from the chest to the mouth and back, starting at time t."""
    return [(t, chest), (t + up, reach), (t + up + hold, reach), (t + up + hold + down, chest)]


def eating():
    """A cookie goes to the mouth twice; the head chews."""
    a = Anim(2.4)
    breathe(a, 0.5)
    arm = [(0, -90)] + bite_cycle(0.1)[1:] + bite_cycle(1.3)[1:] + [(2.4, -90)]
    a.rot("armR", *arm)
    a.rot("handR", (0, 0), (0.45, -10), (0.95, -10), (1.3, 0), (1.65, -10), (2.15, -10), (2.4, 0))
    a.show("prop", (0, "cookie"))
    chew = []
    for start in (0.45, 1.65):
        chew += [(start, 1, 1), (start + 0.12, 1.04, 0.94), (start + 0.25, 1, 1), (start + 0.37, 1.04, 0.94),
                 (start + 0.5, 1, 1)]
    a.scale("head", (0, 1, 1), *chew, (2.4, 1, 1))
    a.rot("head", (0, 0), (0.45, -4), (0.95, -4), (1.3, 0), (1.65, -4), (2.15, -4), (2.4, 0))
    a.scale("prop", (0, 1, 1), (0.8, 1, 1), (0.95, 0.8, 0.8), (2.15, 0.8, 0.8), (2.3, 1, 1), (2.4, 1, 1))
    return a


def drinking(prop="cup", duration=2.4, tilt=10):
    """The cup goes to the mouth and stays a while; the head tips back to drink."""
    a = Anim(duration)
    breathe(a, 0.5)
    d = duration
    a.rot("armR", (0, -90), (0.4, -124), (d - 0.5, -124), (d, -90))
    a.rot("handR", (0, 0), (0.4, -10), (d - 0.5, -10), (d, 0))
    a.show("prop", (0, prop))
    a.rot("head", (0, 0), (0.5, -tilt), (d - 0.5, -tilt), (d, 0))
    a.move("head", (0, 0, 0), (0.5, 0, 6), (d - 0.5, 0, 6), (d, 0, 0))
    gulps = [(0.7 + i * 0.35, 1, 1 if i % 2 else 0.97) for i in range(int((d - 1.4) / 0.35) + 1)]
    a.scale("head", (0, 1, 1), *gulps, (d, 1, 1))
    return a


def hi():
    """Waving the right hand over the head."""
    a = Anim(1.6)
    breathe(a, 0.5)
    a.rot("armR", (0, 0), (0.25, 150), (0.45, 125), (0.65, 150), (0.85, 125), (1.05, 150), (1.35, 150), (1.6, 0))
    a.rot("handR", (0, 0), (0.25, 10), (0.45, -15), (0.65, 10), (0.85, -15), (1.05, 10), (1.6, 0))
    a.rot("head", (0, 0), (0.3, -6), (1.3, -6), (1.6, 0))
    return a


def sad():
    """Head hangs, arms droop, a little blue, a tear."""
    a = Anim(2.4)
    a.move("head", (0, 0, 0), (0.6, 0, -12), (1.8, 0, -12), (2.4, 0, 0))
    a.rot("head", (0, 0), (0.6, 8), (1.2, 5), (1.8, 8), (2.4, 0))
    a.rot("armL", (0, 0), (0.6, 10), (1.8, 10), (2.4, 0))
    a.rot("armR", (0, 0), (0.6, -10), (1.8, -10), (2.4, 0))
    a.scale("torso", (0, 1, 1), (0.6, 1.02, 0.96), (1.8, 1.02, 0.96), (2.4, 1, 1))
    tint_all(a, [(0, WHITE), (0.6, TINT_BLUE), (1.8, TINT_BLUE), (2.4, WHITE)], ("head", "torso"))
    a.show("tearR", (0, None), (0.7, "tear"), (1.9, None))
    a.move("tearR", (0, 0, 0), (0.7, 0, 0), (1.9, 6, -60), interp="linear")
    return a


def cry():
    """Sobbing: tears run down both cheeks, hands rub the eyes, shoulders shake."""
    a = Anim(1.2)
    # Each tear runs 90 units down in 1.2 s and starts again at the eye; the right one half a
    # cycle later than the left.
    a.show("tearL", (0, "tear"))
    a.move("tearL", (0, -4, 0), (1.2, -10, -90), interp="linear")
    a.show("tearR", (0, "tear"))
    a.move("tearR", (0, 7, -45), (0.599, 10, -90), (0.6, 4, 0), (1.2, 7, -45), interp="linear")
    a.rot("armL", (0, -150), (0.3, -140), (0.6, -150), (0.9, -140), (1.2, -150))
    a.rot("armR", (0, 150), (0.3, 140), (0.6, 150), (0.9, 140), (1.2, 150))
    a.move("hip", *pairs(wave(1.2, 0.3, 0, -5), lambda v: (0, v)))
    a.rot("head", (0, -5), (0.6, 5), (1.2, -5))
    tint_all(a, [(0, TINT_BLUE)], ("head", "torso"))
    return a


def sleeping(bubble=False):
    """Head on one side, slow breath, a little darker; a bubble grows and shrinks."""
    a = Anim(3.0)
    a.rot("head", (0, 16), (1.5, 19), (3.0, 16))
    a.move("head", (0, 6, -10), (1.5, 6, -6), (3.0, 6, -10))
    a.scale("torso", (0, 1, 1), (1.5, 1.03, 1.05), (3.0, 1, 1))
    a.rot("armL", (0, 6))
    a.rot("armR", (0, -6))
    tint_all(a, [(0, TINT_DIM)], ("head", "torso", "armL", "armR", "handL", "handR", "legL", "legR"))
    if bubble:
        a.show("fxSide", (0, "bubble"))
        a.scale("fxSide", (0, 0.3, 0.3), (1.5, 1.1, 1.1), (2.6, 1.25, 1.25), (2.7, 0, 0), (3.0, 0.3, 0.3))
    else:
        a.show("fxSide", (0, "sleep"))
        a.move("fxSide", (0, 0, 0), (3.0, 20, 40), interp="linear")
        a.scale("fxSide", (0, 0.3, 0.3), (1.0, 1, 1), (2.6, 1, 1), (3.0, 0, 0))
    return a


def yawn(duration=2.2):
    """Arms stretch up, head tips back, a hand to the mouth."""
    a = Anim(duration)
    d = duration
    a.rot("armL", (0, 0), (0.5, -165), (1.1, -165), (1.5, 0), (d, 0))
    a.rot("armR", (0, 0), (0.5, 165), (1.1, 165), (1.5, -135), (d - 0.3, -135), (d, 0))
    a.rot("head", (0, 0), (0.5, -10), (1.1, -10), (1.5, 4), (d, 0))
    a.scale("head", (0, 1, 1), (0.5, 0.97, 1.06), (1.1, 0.97, 1.06), (1.5, 1, 1), (d, 1, 1))
    a.scale("torso", (0, 1, 1), (0.5, 0.97, 1.06), (1.1, 0.97, 1.06), (1.5, 1, 1), (d, 1, 1))
    return a


def speech(kind):
    """Talking: a speech balloon bobs beside the head, the hands explain."""
    a = Anim(2.0)
    breathe(a, 0.5)
    a.show("fxSide", (0, "speech" if kind != 3 else "thought"))
    a.scale("fxSide", (0, 0.2, 0.2), (0.2, 1.1, 1.1), (0.35, 1, 1), (1.0, 1.06, 1.06), (1.75, 1, 1), (2.0, 0.2, 0.2))
    a.rot("head", (0, 0), (0.25, -4), (0.5, 3), (0.75, -4), (1.0, 3), (1.25, -4), (1.5, 3), (2.0, 0))
    if kind == 1:
        a.rot("armR", (0, 0), (0.3, 70), (0.6, 55), (0.9, 70), (1.2, 55), (1.6, 70), (2.0, 0))
    elif kind == 2:
        a.rot("armL", (0, 0), (0.3, -60), (0.7, -45), (1.1, -60), (2.0, 0))
        a.rot("armR", (0, 0), (0.3, 60), (0.7, 45), (1.1, 60), (2.0, 0))
    else:
        a.rot("armR", (0, 0), (0.4, -120), (1.6, -120), (2.0, 0))
        a.rot("handR", (0, 0), (0.4, -30), (1.6, -30), (2.0, 0))
    return a


def dance(kind):
    a = Anim(1.6)
    if kind == 1:  # sway, arms alternate up
        a.rot("hip", (0, -6), (0.4, 6), (0.8, -6), (1.2, 6), (1.6, -6))
        a.move("hip", (0, 0, 0), (0.2, 0, 10), (0.4, 0, 0), (0.6, 0, 10), (0.8, 0, 0), (1.0, 0, 10), (1.2, 0, 0),
               (1.4, 0, 10), (1.6, 0, 0))
        a.rot("armL", (0, -150), (0.4, -40), (0.8, -150), (1.2, -40), (1.6, -150))
        a.rot("armR", (0, 40), (0.4, 150), (0.8, 40), (1.2, 150), (1.6, 40))
        a.rot("head", (0, 6), (0.4, -6), (0.8, 6), (1.2, -6), (1.6, 6))
    elif kind == 2:  # hop from foot to foot
        a.move("hip", (0, -20, 0), (0.2, 0, 24), (0.4, 20, 0), (0.6, 0, 24), (0.8, -20, 0), (1.0, 0, 24),
               (1.2, 20, 0), (1.4, 0, 24), (1.6, -20, 0))
        a.rot("legL", (0, 0), (0.4, -20), (0.8, 0), (1.2, -20), (1.6, 0))
        a.rot("legR", (0, 20), (0.4, 0), (0.8, 20), (1.2, 0), (1.6, 20))
        a.rot("armL", (0, -60), (0.4, -100), (0.8, -60), (1.2, -100), (1.6, -60))
        a.rot("armR", (0, 100), (0.4, 60), (0.8, 100), (1.2, 60), (1.6, 100))
    elif kind == 3:  # arms wave overhead, hips slide
        a.move("hip", (0, -14, 0), (0.8, 14, 0), (1.6, -14, 0))
        a.rot("armL", *[(t, -v) for t, v in wave(1.6, 0.4, 130, 170)])
        a.rot("armR", *wave(1.6, 0.4, 130, 170))
        a.rot("torso", (0, 5), (0.8, -5), (1.6, 5))
        a.rot("head", (0, -5), (0.8, 5), (1.6, -5))
    elif kind == 4:  # squat bounce, hands on knees
        a.move("hip", *pairs(wave(1.6, 0.4, -18, 6), lambda v: (0, v)))
        a.rot("legL", *[(t, -v) for t, v in wave(1.6, 0.4, 14, 4)])
        a.rot("legR", *wave(1.6, 0.4, 14, 4))
        a.rot("armL", *wave(1.6, 0.4, 30, 10))
        a.rot("armR", *[(t, -v) for t, v in wave(1.6, 0.4, 30, 10)])
        a.scale("torso", *[(t, 1 + 0.05 * (v < 0), 1 - 0.05 * (v < 0)) for t, v in wave(1.6, 0.4, -1, 1)])
    else:  # a spin: the figure turns round by narrowing to its edge and back
        a.scale("hip", (0, 1, 1), (0.3, 0.05, 1), (0.31, -0.05, 1), (0.6, -1, 1), (1.0, -1, 1), (1.3, -0.05, 1),
                (1.31, 0.05, 1), (1.6, 1, 1), interp="linear")
        a.move("hip", (0, 0, 0), (0.4, 0, 30), (0.8, 0, 0), (1.2, 0, 30), (1.6, 0, 0))
        a.rot("armL", (0, -110))
        a.rot("armR", (0, 110))
    if kind in (1, 3, 5):
        a.show("fxTop", (0, "music"))
        a.rot("fxTop", (0, -10), (0.8, 10), (1.6, -10))
        a.move("fxTop", (0, 0, 0), (0.8, 0, 14), (1.6, 0, 0))
    return a


def tap(kind):
    """Short reactions to a tap; each plays once in about a second."""
    a = Anim(1.0)
    if kind == 1:  # giggle: squash and stretch
        a.scale("torso", (0, 1, 1), (0.15, 1.1, 0.9), (0.3, 0.94, 1.08), (0.45, 1.06, 0.95), (0.6, 1, 1), (1.0, 1, 1))
        a.scale("head", (0, 1, 1), (0.15, 1.08, 0.92), (0.3, 0.95, 1.06), (0.45, 1.04, 0.97), (0.6, 1, 1))
        a.rot("head", (0, 0), (0.2, 8), (0.4, -8), (0.6, 4), (0.8, 0))
    elif kind == 2:  # a hop
        a.move("hip", (0, 0, 0), (0.12, 0, -12), (0.35, 0, 60), (0.6, 0, 0), (0.7, 0, -6), (0.8, 0, 0))
        a.rot("armL", (0, 0), (0.35, -60), (0.7, 0))
        a.rot("armR", (0, 0), (0.35, 60), (0.7, 0))
    elif kind == 3:  # wiggle
        a.rot("torso", (0, 0), (0.15, 8), (0.3, -8), (0.45, 8), (0.6, -8), (0.75, 0))
        a.rot("head", (0, 0), (0.15, -6), (0.3, 6), (0.45, -6), (0.6, 6), (0.75, 0))
    elif kind == 4:  # shake it off
        shake = wave(0.8, 0.1, -8, 8)[1:-1]
        a.move("hip", (0, 0, 0), *pairs(shake, lambda v: (v, 0)), (0.8, 0, 0), (1.0, 0, 0), interp="linear")
        a.rot("armL", (0, 0), (0.2, -40), (0.6, -40), (0.9, 0))
        a.rot("armR", (0, 0), (0.2, 40), (0.6, 40), (0.9, 0))
    elif kind == 5:  # star-struck
        pop(a, "fxTop", "fxTop", "star", 0.05, 0.95)
        a.scale("head", (0, 1, 1), (0.2, 1.08, 1.08), (0.8, 1.08, 1.08), (1.0, 1, 1))
        a.rot("armL", (0, 0), (0.2, -30), (0.8, -30), (1.0, 0))
        a.rot("armR", (0, 0), (0.2, 30), (0.8, 30), (1.0, 0))
    elif kind == 6:  # a heart
        pop(a, "fxTop", "fxTop", "heart", 0.05, 0.95)
        a.rot("head", (0, 0), (0.3, -10), (0.7, -10), (1.0, 0))
        a.rot("armL", (0, 0), (0.3, 70), (0.7, 70), (1.0, 0))
        a.rot("armR", (0, 0), (0.3, -70), (0.7, -70), (1.0, 0))
    else:  # surprise: a jump back with an exclamation mark
        pop(a, "fxTop", "fxTop", "surprise", 0.05, 0.95)
        a.move("hip", (0, 0, 0), (0.15, 0, 30), (0.35, 0, 0), (1.0, 0, 0))
        a.scale("head", (0, 1, 1), (0.15, 1.12, 1.12), (0.5, 1.0, 1.0))
        a.rot("armL", (0, 0), (0.15, -110), (0.6, -110), (1.0, 0))
        a.rot("armR", (0, 0), (0.15, 110), (0.6, 110), (1.0, 0))
    return a


def no():
    """Shaking the head and wagging a finger."""
    a = Anim(1.2)
    a.rot("head", *wave(1.2, 0.3, -12, 12))
    a.move("head", *pairs(wave(1.2, 0.3, -6, 6), lambda v: (v, 0)))
    a.rot("armR", (0, 0), (0.2, 150), (1.0, 150), (1.2, 0))
    a.rot("handR", (0, 0), *wave(1.0, 0.2, -20, 20)[1:-1], (1.2, 0))
    pop(a, "fxTop", "fxTop", "no", 0.05, 1.15, 0.9)
    return a


def clap():
    """Clapping the hands in front of the chest."""
    a = Anim(1.2)
    a.rot("armL", *wave(1.2, 0.3, 40, 78))
    a.rot("armR", *[(t, -v) for t, v in wave(1.2, 0.3, 40, 78)])
    a.rot("handL", *[(t, v * 0.3) for t, v in wave(1.2, 0.3, 10, 40)])
    a.rot("handR", *[(t, -v * 0.3) for t, v in wave(1.2, 0.3, 10, 40)])
    a.move("hip", *pairs(wave(1.2, 0.3, 0, 8), lambda v: (0, v)))
    pop(a, "fxTop", "fxTop", "clap", 0.05, 1.15, 0.9)
    return a


def eye_open():
    """Waking up: the head pops up a little and the eyes (the face) open wide."""
    a = Anim(1.2)
    a.move("head", (0, 6, -10), (0.3, 0, 6), (0.6, 0, 0), (1.2, 0, 0))
    a.rot("head", (0, 16), (0.3, -4), (0.6, 0), (1.2, 0))
    a.scale("head", (0, 1, 0.94), (0.3, 1.04, 1.1), (0.5, 1, 1), (1.2, 1, 1))
    tint_all(a, [(0, TINT_DIM), (0.4, WHITE)], ("head", "torso"))
    pop(a, "fxTop", "fxTop", "surprise", 0.25, 1.1, 0.8)
    return a


def build_animations():
    anims = {
        "Idle": idle(),
        "Happy": happy(),
        "Full_happy": full_happy(),
        "Tap_8_Angry": angry(),
        "Eating": eating(),
        "Drinking": drinking(),
        "Tee": drinking("tea", 2.8, 6),
        "Hi": hi(),
        "Sad": sad(),
        "Tap_9Cray": cry(),
        "Sleeping": sleeping(False),
        "Sleeping_Bubble": sleeping(True),
        "Sleeping_yawn": yawn(),
        "Tap_11_yawn": yawn(1.8),
        "Speech1": speech(1),
        "Speech2": speech(2),
        "Speech3": speech(3),
        "Tap_10_NO": no(),
        "Tap_12_Clap": clap(),
        "EyeOpen": eye_open(),
        "Looking_Around": looking_around(),
        "Looking_Left": look(-26, 0, 14),
        "Looking_Right": look(26, 0, -14),
        "Looking_Up": look(0, 14, 0),
        "Looking_Down": look(0, -20, 0),
        "Looking_Left_Cross_Down": look(-22, -16, 18),
        "Looking_Left_Cross_UP": look(-22, 12, 8),
        "Looking_Right_Cross_Down": look(22, -16, -18),
        "Looking_Right_Cross_UP": look(22, 12, -8),
    }
    for i in range(1, 6):
        anims[f"Dance_{i}"] = dance(i)
    for i in range(1, 8):
        anims[f"Tap_{i}"] = tap(i)
    missing = [n for n in ANIMATION_NAMES if n not in anims]
    extra = [n for n in anims if n not in ANIMATION_NAMES]
    if missing or extra:
        sys.exit(f"make_customers: missing {missing}, unexpected {extra}")
    return {n: anims[n].json() for n in ANIMATION_NAMES}


def figure(look, face, colour, animations):
    bones = []
    for name, parent, x, y in BONES:
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x:
            b["x"] = x
        if y:
            b["y"] = y
        bones.append(b)
    slots = []
    for name, bone, att in SLOTS:
        s = {"name": name, "bone": bone}
        if att:
            s["attachment"] = att
        slots.append(s)
    return {
        "name": f"customer_{look}",
        "bounds": {"x": -190, "y": 0, "width": 380, "height": 600},
        "bones": bones,
        "slots": slots,
        "skins": {"default": attachments(face, colour)},
        "animations": animations,
    }


def dump(value, indent=0, width=110):
    """JSON text: small objects and arrays on one line, bigger ones spread over lines."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        items = [f"{pad}{json.dumps(k)}: {dump(v, indent + 1, width)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dump(v, indent + 1, width) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def main():
    check = "--check" in sys.argv[1:]
    for face, colour in LOOKS.values():
        for f in (ROOT / "assets" / "art" / (face + ".svg"),
                  ROOT / "assets" / "art" / "shapes" / f"customer_torso_{colour}.svg"):
            if not f.exists():
                sys.exit(f"make_customers: {f} does not exist")
    animations = build_animations()
    files = {}
    for look, (face, colour) in LOOKS.items():
        files[f"customer_{look}.json"] = figure(look, face, colour, animations)
    files["customers.json"] = {"looks": [f"skeletons/customer_{look}" for look in LOOKS]}
    differ = []
    OUT.mkdir(parents=True, exist_ok=True)
    for name, doc in files.items():
        text = dump(doc) + "\n"
        path = OUT / name
        if check:
            if not path.exists() or path.read_text() != text:
                differ.append(name)
        else:
            path.write_text(text)
    if check and differ:
        print("make_customers: out of date: " + ", ".join(differ), file=sys.stderr)
        sys.exit(1)
    if not check:
        print(f"make_customers: wrote {len(files)} files to {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
