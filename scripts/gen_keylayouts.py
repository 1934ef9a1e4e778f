#!/usr/bin/env python3
"""Writes the key layout files under resources/configDir/ from one
description of standard ANSI layouts.

Every key is described once (HID usage, Windows virtual-key code, caption);
each model is a list of rows of (key, width in units, gap before in units).
A key's matrix column is the whole unit it starts in, so the same key sits in
the same column on every model and lighting effects that run along columns
line up; the cells a model leaves empty get placeholder entries.

Each model's picture size is read from the device model list
(resources/configDir/hidList.xml), and the keys are fitted into it.

The files are written as the program expects them: GBK text, CR LF line
ends, tab indentation, and integers that may carry leading zeros.

Run from anywhere: python3 scripts/gen_keylayouts.py
"""

import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "configDir")

COLUMNS = 22
ROWS = 6

# id: (HID usage, Windows virtual-key code, caption)
# The backslash key's caption is stored as a double quote and a vertical bar,
# the quote key's as a lone double quote: readers print the value back as a
# JSON literal and drop the double quotes, so the first shows as "\|" and the
# second is named by its usage.
KEYS = {
    "esc": (41, 27, "Esc"),
    "f1": (58, 112, "F1"), "f2": (59, 113, "F2"), "f3": (60, 114, "F3"),
    "f4": (61, 115, "F4"), "f5": (62, 116, "F5"), "f6": (63, 117, "F6"),
    "f7": (64, 118, "F7"), "f8": (65, 119, "F8"), "f9": (66, 120, "F9"),
    "f10": (67, 121, "F10"), "f11": (68, 122, "F11"), "f12": (69, 123, "F12"),
    "prtsc": (70, 44, "PrtSc"), "scrlk": (71, 145, "ScrLk"), "pause": (72, 19, "Pause"),
    "ins": (73, 45, "Insert"), "home": (74, 36, "Home"), "pgup": (75, 33, "PgUp"),
    "del": (76, 46, "Delete"), "end": (77, 35, "End"), "pgdn": (78, 34, "PgDn"),
    "right": (79, 39, "Right"), "left": (80, 37, "Left"), "down": (81, 40, "Down"), "up": (82, 38, "Up"),
    "numlk": (83, 144, "Num Lock"), "kpdiv": (84, 111, "/"), "kpmul": (85, 106, "*"),
    "kpsub": (86, 109, "-"), "kpadd": (87, 107, "+"), "kpenter": (88, 13, "Enter"),
    "kp1": (89, 97, "1"), "kp2": (90, 98, "2"), "kp3": (91, 99, "3"), "kp4": (92, 100, "4"),
    "kp5": (93, 101, "5"), "kp6": (94, 102, "6"), "kp7": (95, 103, "7"), "kp8": (96, 104, "8"),
    "kp9": (97, 105, "9"), "kp0": (98, 96, "0"), "kpdot": (99, 110, "."),
    "grave": (53, 192, "`"),
    "1": (30, 49, "1"), "2": (31, 50, "2"), "3": (32, 51, "3"), "4": (33, 52, "4"),
    "5": (34, 53, "5"), "6": (35, 54, "6"), "7": (36, 55, "7"), "8": (37, 56, "8"),
    "9": (38, 57, "9"), "0": (39, 48, "0"),
    "minus": (45, 189, "-"), "equal": (46, 187, "="), "bksp": (42, 8, "Backspace"),
    "tab": (43, 9, "Tab"),
    "q": (20, 81, "Q"), "w": (26, 87, "W"), "e": (8, 69, "E"), "r": (21, 82, "R"),
    "t": (23, 84, "T"), "y": (28, 89, "Y"), "u": (24, 85, "U"), "i": (12, 73, "I"),
    "o": (18, 79, "O"), "p": (19, 80, "P"),
    "lbracket": (47, 219, "["), "rbracket": (48, 221, "]"), "backslash": (49, 220, '"|'),
    "caps": (57, 20, "Caps Lock"),
    "a": (4, 65, "A"), "s": (22, 83, "S"), "d": (7, 68, "D"), "f": (9, 70, "F"),
    "g": (10, 71, "G"), "h": (11, 72, "H"), "j": (13, 74, "J"), "k": (14, 75, "K"),
    "l": (15, 76, "L"), "semicolon": (51, 186, ";"), "quote": (52, 222, '"'),
    "enter": (40, 13, "Enter"),
    "lshift": (225, 160, "Shift"),
    "z": (29, 90, "Z"), "x": (27, 88, "X"), "c": (6, 67, "C"), "v": (25, 86, "V"),
    "b": (5, 66, "B"), "n": (17, 78, "N"), "m": (16, 77, "M"),
    "comma": (54, 188, ","), "period": (55, 190, "."), "slash": (56, 191, "/"),
    "rshift": (229, 161, "Shift"),
    "lctrl": (224, 162, "Ctrl"), "lwin": (227, 91, "Win"), "lalt": (226, 164, "Alt"),
    "space": (44, 32, "Space"), "ralt": (230, 165, "Alt"), "rwin": (231, 92, "Win"),
    "menu": (101, 93, "Menu"), "rctrl": (228, 163, "Ctrl"), "fn": (-10, -1, "Fn"),
}

# The soft keyboard names the number keys with their shifted signs and the
# modifiers by side; everything else as above.
SOFT_CAPTIONS = {
    "1": "1!", "2": "2@", "3": "3#", "4": "4$", "5": "5%", "6": "6^", "7": "7&",
    "8": "8*", "9": "9(", "0": "0)", "grave": "`~", "minus": "-_", "equal": "=+",
    "lshift": "L-Shift", "rshift": "R-Shift", "lctrl": "L-Ctrl", "rctrl": "R-Ctrl",
    "lalt": "L-Alt", "ralt": "R-Alt", "lwin": "Win",
}

# International keys that some layouts map but no picture shows (row 07).
INTERNATIONAL = [
    (137, -1, "\uffe5"),          # yen
    (50, 223, "#~"),              # non-US hash
    (100, 226, '"|'),             # non-US backslash
    (135, 193, "\u308d"),         # ro
    (139, 29, "\u65e0\u53d8\u6362"),  # no conversion
    (145, 25, "\u6c49\u5b57"),    # hanja
    (144, 21, "\u97e9/\u82f1"),   # han/yeong
    (138, 28, "\u53d8\u6362"),    # conversion
    (136, 21, "\u30ab\u30ca"),    # kana
]


def k(name, width=1.0, gap=0.0):
    return (name, width, gap)


F_ROW_FULL = [k("esc"), k("f1", gap=1), k("f2"), k("f3"), k("f4"),
              k("f5", gap=0.5), k("f6"), k("f7"), k("f8"),
              k("f9", gap=0.5), k("f10"), k("f11"), k("f12"),
              k("prtsc", gap=0.25), k("scrlk"), k("pause")]
NUM_ROW = [k("grave"), k("1"), k("2"), k("3"), k("4"), k("5"), k("6"), k("7"),
           k("8"), k("9"), k("0"), k("minus"), k("equal"), k("bksp", 2)]
TOP_ROW = [k("tab", 1.5), k("q"), k("w"), k("e"), k("r"), k("t"), k("y"), k("u"),
           k("i"), k("o"), k("p"), k("lbracket"), k("rbracket"), k("backslash", 1.5)]
HOME_ROW = [k("caps", 1.75), k("a"), k("s"), k("d"), k("f"), k("g"), k("h"), k("j"),
            k("k"), k("l"), k("semicolon"), k("quote"), k("enter", 2.25)]
SHIFT_LETTERS = [k("z"), k("x"), k("c"), k("v"), k("b"), k("n"), k("m"),
                 k("comma"), k("period"), k("slash")]

# 104 keys: main block, navigation cluster, number pad.
FULL_104 = [
    F_ROW_FULL,
    NUM_ROW + [k("ins", gap=0.25), k("home"), k("pgup"),
               k("numlk", gap=0.25), k("kpdiv"), k("kpmul"), k("kpsub")],
    TOP_ROW + [k("del", gap=0.25), k("end"), k("pgdn"),
               k("kp7", gap=0.25), k("kp8"), k("kp9"), k("kpadd")],
    HOME_ROW + [k("kp4", gap=3.5), k("kp5"), k("kp6")],
    [k("lshift", 2.25)] + SHIFT_LETTERS + [k("rshift", 2.75), k("up", gap=1.25),
                                           k("kp1", gap=1.25), k("kp2"), k("kp3"), k("kpenter")],
    [k("lctrl", 1.25), k("lwin", 1.25), k("lalt", 1.25), k("space", 6.25),
     k("ralt", 1.25), k("rwin", 1.25), k("menu", 1.25), k("rctrl", 1.25),
     k("left", gap=0.25), k("down"), k("right"), k("kp0", 2, gap=0.25), k("kpdot")],
]
# Tall number-pad keys (units high) of the full and compact layouts.
TALL = {"kpadd": 2, "kpenter": 2}

# 98 keys: compact full size, arrows tucked under the shortened right shift.
COMPACT_98 = [
    [k("esc"), k("f1", gap=1), k("f2"), k("f3"), k("f4"), k("f5", gap=0.5), k("f6"),
     k("f7"), k("f8"), k("f9", gap=0.5), k("f10"), k("f11"), k("f12"),
     k("del", gap=1.5), k("home"), k("end"), k("pgup")],
    NUM_ROW + [k("numlk", gap=1.5), k("kpdiv"), k("kpmul"), k("kpsub")],
    TOP_ROW + [k("kp7", gap=1.5), k("kp8"), k("kp9"), k("kpadd")],
    HOME_ROW + [k("kp4", gap=1.5), k("kp5"), k("kp6")],
    [k("lshift", 2.25)] + SHIFT_LETTERS + [k("rshift", 1.75), k("up", gap=0.25),
                                           k("kp1", gap=1.25), k("kp2"), k("kp3"), k("kpenter")],
    [k("lctrl", 1.25), k("lwin", 1.25), k("lalt", 1.25), k("space", 6.25),
     k("ralt"), k("fn"), k("rctrl"), k("left", gap=0.25), k("down"), k("right"),
     k("kp0", gap=0.25), k("kpdot", gap=1)],
]

# 84 keys: the 75 % layout with a right-hand column of navigation keys.
TKL_84 = [
    [k("esc"), k("f1"), k("f2"), k("f3"), k("f4"), k("f5"), k("f6"), k("f7"),
     k("f8"), k("f9"), k("f10"), k("f11"), k("f12"), k("prtsc"), k("ins"), k("del")],
    NUM_ROW + [k("home")],
    TOP_ROW + [k("pgup")],
    HOME_ROW + [k("pgdn")],
    [k("lshift", 2.25)] + SHIFT_LETTERS + [k("rshift", 1.75), k("up"), k("end")],
    [k("lctrl", 1.25), k("lwin", 1.25), k("lalt", 1.25), k("space", 6.25),
     k("ralt"), k("fn"), k("rctrl"), k("left"), k("down"), k("right")],
]

# 61 keys: the 60 % layout; it has no function row, so matrix row 0 is empty
# and the letters keep the cells they have on the larger boards.
COMPACT_61 = [
    [],
    [k("esc")] + NUM_ROW[1:],
    TOP_ROW,
    HOME_ROW,
    [k("lshift", 2.25)] + SHIFT_LETTERS + [k("rshift", 2.75)],
    [k("lctrl", 1.25), k("lwin", 1.25), k("lalt", 1.25), k("space", 6.25),
     k("ralt", 1.25), k("fn", 1.25), k("menu", 1.25), k("rctrl", 1.25)],
]

# The key-name model: every key of the full layout plus Fn.
NAMES_105 = [row[:] for row in FULL_104]
NAMES_105[5] = [k("lctrl"), k("lwin"), k("lalt"), k("space", 5),
                k("ralt"), k("rwin"), k("fn"), k("menu"), k("rctrl"),
                k("left", gap=0.5), k("down"), k("right"), k("kp0", 2, gap=0.25), k("kpdot")]

# model: (layout, key count, side light LED counts or None)
# Side light: (left, top, right, bottom) real LEDs, plus a slot without an
# LED at each corner. The picture size of each model is the one the device
# model list gives it (hidList.xml), so the caps fall on the picture's keys.
MODELS = {
    "VR43RGB": (FULL_104, 104, (5, 20, 5, 15)),
    "PX52JDRGB": (COMPACT_98, 98, (5, 16, 5, 15)),
    "H318RGB": (COMPACT_61, 61, None),
    "QL7730VRGB": (TKL_84, 84, None),
    "H661RGB": (FULL_104, 104, None),
    "LV2TQ_MRGB": (TKL_84, 84, None),
}

# The on-board editor's key view: the same layouts fitted into the view's
# page (height 210, width by model). QL7730VRGB shows only its small pad:
# Esc, the two parenthesis keys and Fn.
ONBOARD_HEIGHT = 210
ONBOARD_WIDTH = {"QL7730VRGB": 245, "LV2TQ_MRGB": 700}
QL_PAD = [[], [k("esc"), k("9"), k("0"), k("fn")], [], [], [], []]
ONBOARD_LAYOUT = {"QL7730VRGB": QL_PAD}
ONBOARD_OUT = os.path.join(OUT, "onboardDeviceConfig")

KEY_GAP = 2         # px between neighbouring caps
MIN_MARGIN = 8      # px at least between the picture's edge and the caps
F_ROW_GAP = 6       # px between the function row and the number row


def picture_sizes():
    """SizeWidth and SizeHeight per model code from the device model list."""
    tree = ET.parse(os.path.join(OUT, "hidList.xml"))
    return {item.get("hidName"): (int(item.get("SizeWidth")), int(item.get("SizeHeight")))
            for item in tree.getroot().iter("item")}


def fit(layout, size):
    """Pitches and margins that fit a layout into a picture, centred."""
    units = max(sum(gap + width for _, width, gap in row) for row in layout)
    rows = sum(1 for row in layout if row)
    f_gap = F_ROW_GAP if layout[0] else 0
    pitch_x = int((size[0] - 2 * MIN_MARGIN) // units)
    pitch_y = min(int((size[1] - 2 * MIN_MARGIN - f_gap) // rows), pitch_x + 3)
    left = (size[0] - round(units * pitch_x)) // 2 + KEY_GAP // 2
    top = (size[1] - rows * pitch_y - f_gap) // 2 + KEY_GAP // 2
    return pitch_x, pitch_y, left, top, f_gap


def key_entry(x, y, w, h, name, soft=False):
    dec, vk, caption = KEYS[name]
    if soft and name in SOFT_CAPTIONS:
        caption = SOFT_CAPTIONS[name]
    return {"PosX": x, "PosY": y, "Width": w, "Height": h, "Dec": dec, "qtDec": vk,
            "Character": caption}


class Zeros(str):
    """A number written with its leading zeros, as the files have them."""


PLACEHOLDER = {"PosX": -1, "PosY": -1, "Width": Zeros("00"), "Height": Zeros("00"),
               "Dec": Zeros("00"), "qtDec": Zeros("00"), "Character": "-"}


def place_rows(rows, pitch_x, pitch_y, key_h, top, left, f_gap, grid=True, soft=False):
    """Returns one list of entries per row; with grid, each list has exactly
    COLUMNS entries indexed by matrix column."""
    out = []
    y = top
    for r, row in enumerate(rows):
        cells = [None] * COLUMNS if grid else []
        u = 0.0
        for name, width, gap in row:
            u += gap
            x = left + round(u * pitch_x)
            w = round(width * pitch_x) - KEY_GAP
            h = key_h + (TALL.get(name, 1) - 1) * pitch_y
            entry = key_entry(x, y, w, h, name, soft)
            if grid:
                col = int(u + 0.01)
                if col >= COLUMNS or cells[col] is not None:
                    sys.exit("row %d: key %s has no free column (%d)" % (r + 1, name, col))
                cells[col] = entry
            else:
                cells.append(entry)
            u += width
        if grid:
            cells = [c if c is not None else PLACEHOLDER for c in cells]
        out.append(cells)
        y += pitch_y + (f_gap if r == 0 and row else 0)
        if r == 0 and not row:
            y = top  # a board without a function row starts with its number row
    return out


def segments(length, count):
    """Splits an edge into count runs of whole pixels: (start, size)."""
    edges = [round(i * length / count) for i in range(count + 1)]
    return [(edges[i], edges[i + 1] - edges[i]) for i in range(count)]


def side_lights(size, counts):
    w, h = size
    left, top, right, bottom = counts
    leds = []

    def add(x, y, sw, sh, valid, side):
        leds.append({"PosX": x, "PosY": y, "Width": sw, "Height": sh,
                     "validStatus": valid, "SidePosition": side})

    # Clockwise from the bottom-left corner, so the index runs round the board.
    add(-10, h, 10, 10, 0, 0)
    for start, size_ in reversed(segments(h, left)):
        add(-10, start, 10, size_, 1, 1)
    add(-10, -10, 10, 10, 0, 0)
    for start, size_ in segments(w, top):
        add(start, -10, size_, 10, 1, 3)
    add(w, -10, 10, 10, 0, 0)
    for start, size_ in segments(h, right):
        add(w, start, 10, size_, 1, 2)
    add(w, h, 10, 10, 0, 0)
    for start, size_ in reversed(segments(w, bottom)):
        add(start, h, size_, 10, 1, 4)
    for i, led in enumerate(leds):
        led["Index"] = i + 1
        led["Mark"] = "0x%02d" % (i + 1)
    return leds


def fmt_value(v):
    if isinstance(v, Zeros):
        return str.__str__(v)
    if isinstance(v, int):
        return str(v)
    return '"' + v.replace("\\", "\\\\").replace('"', '\\"') + '"'


def fmt_object(obj, order):
    return "{" + ", ".join('"%s": %s' % (m, fmt_value(obj[m])) for m in order) + "}"


KEY_ORDER = ["PosX", "PosY", "Width", "Height", "Dec", "qtDec", "Character"]
LED_ORDER = ["PosX", "PosY", "Width", "Height", "Index", "validStatus", "SidePosition", "Mark"]


def write_file(name, keyboard, rows, leds=None, extra=None):
    lines = ["{"]
    members = []
    kb = ["\t\t\"%s\": %s" % (m, fmt_value(v)) for m, v in keyboard]
    members.append("\t\"Keyboard\": {\r\n" + ",\r\n".join(kb) + "\r\n\t}")

    def array(member, entries, order):
        body = ",\r\n".join("\t\t" + fmt_object(e, order) for e in entries)
        return "\t\"%s\": [\r\n%s\r\n\t]" % (member, body)

    if leds:
        members.append(array("EveryKeyInfo_Row00", leds, LED_ORDER))
    for r, row in enumerate(rows):
        members.append(array("EveryKeyInfo_Row%02d" % (r + 1), row, KEY_ORDER))
    if extra:
        members.append(array("EveryKeyInfo_Row07", extra, KEY_ORDER))
    lines.append(",\r\n".join(members))
    lines.append("}")
    text = "\r\n".join(lines) + "\r\n"
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(text.encode("gbk"))


def check_inside(model, rows, size, what):
    for row in rows:
        for e in row:
            if e is not PLACEHOLDER and (e["PosX"] < 0 or e["PosY"] < 0
                                         or e["PosX"] + e["Width"] > size[0]
                                         or e["PosY"] + e["Height"] > size[1]):
                sys.exit("%s: key %s lies outside the %s" % (model, e["Character"], what))


def write_onboard_layouts():
    """One on-board key layout per model that has on-board memory: rows
    01-06 of COLUMNS entries each, placeholders where a cell has no key. The
    position of an entry is the key's position in the on-board download."""
    os.makedirs(ONBOARD_OUT, exist_ok=True)
    for model, (layout, count, _side) in MODELS.items():
        layout = ONBOARD_LAYOUT.get(model, layout)
        size = (ONBOARD_WIDTH.get(model, 700), ONBOARD_HEIGHT)
        pitch_x, pitch_y, left, top, f_gap = fit(layout, size)
        rows = place_rows(layout, pitch_x, pitch_y, pitch_y - KEY_GAP, top, left, f_gap)
        check_inside(model, rows, size, "on-board page")
        write_file(os.path.join("onboardDeviceConfig", "KeyInfo_%s.config" % model),
                   model_switches("%dKey" % count, 0, 1), rows)
        for kind, sends in FAST_LAYOUTS.items():
            write_fast_layout(model, kind, rows, sends)


# Fast layouts: what each key sends, by HID usage; a key not listed sends
# itself.
MAC_SENDS = {227: 226, 226: 227, 230: 231, 101: 230}
DVORAK_SENDS = {20: 52, 26: 54, 8: 55, 21: 19, 23: 28, 28: 9, 24: 10, 12: 6, 18: 21,
                19: 15, 47: 56, 48: 46, 22: 18, 7: 8, 9: 24, 10: 12, 11: 7, 13: 11,
                14: 23, 15: 17, 51: 22, 52: 45, 29: 51, 27: 20, 6: 13, 25: 14, 5: 27,
                17: 5, 54: 26, 55: 25, 56: 29}
FAST_LAYOUTS = {"QWERTY": {}, "Mac": MAC_SENDS, "Dvorak": DVORAK_SENDS}
# Keys that carry a multimedia function instead of a key: usage -> code.
MULTIMEDIA_KEYS = {215: 9, 129: 1, 128: 0, 127: 2}


def xml_text(value):
    return (str(value).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def fast_item(model, entry, sends):
    """keyCode, keyChar, operateType, Value of one layout position."""
    if entry is PLACEHOLDER:
        return (-1, "-", -1, 0)
    code = entry["Dec"]
    caption = "' \"" if code == 52 else entry["Character"].replace('"', "")
    if code in MULTIMEDIA_KEYS:
        return (code, caption, 3, MULTIMEDIA_KEYS[code])
    if model == "QL7730VRGB":
        if code in (38, 39):
            return (code, caption, 2, "2,%d" % code)
        if code == -10:
            return (code, caption, 0, -20)
    # Under Mac and Dvorak only the layout's own keys move; Fn stays Fn.
    return (code, caption, 0, sends.get(code, code))


def write_fast_layout(model, kind, rows, sends):
    items = [fast_item(model, e, sends) for row in rows for e in row]
    items.append((-10, "Fn", 0, -10))
    lines = ['<?xml version="1.0" encoding="UTF-8" ?>',
             '<Parameters profileIndex="1">',
             '    <config index="1" name="Profile_%s" proFileAppName="" proFileAppIco="">' % kind,
             '        <light0 usingIndex="20" ledOpenOrClose="0" SynchronizeStatus="1" />',
             '        <light1 usingIndex="2" />',
             '        <light2 usingIndex="2" />',
             '        <customColor />',
             '        <customLight />',
             '        <ribbon />',
             '        <onboardBinding />',
             '        <macro>']
    for code, caption, operate, value in items:
        lines.append('            <item keyCode="%s" keyChar="%s" operateType="%s" repeatNum="1" mode="1" '
                     'Value="%s" />' % (code, xml_text(caption), operate, xml_text(value)))
    lines += ['        </macro>',
              '        <dpi />',
              '        <function>',
              '            <Setting feature1="0" feature2="0" feature3="0" feature4="1" />',
              '        </function>',
              '        <bindMacro />',
              '    </config>',
              '</Parameters>']
    with open(os.path.join(ONBOARD_OUT, "%s_Def%s.xml" % (model, kind)), "wb") as f:
        f.write(("\n".join(lines) + "\n").encode("utf-8"))


def international_row():
    return [{"PosX": 0, "PosY": 238, "Width": 28, "Height": 28, "Dec": dec, "qtDec": vk,
             "Character": name} for dec, vk, name in INTERNATIONAL]


def model_switches(intro, side, onboard):
    return [("KeyboardIntroduction", intro), ("sideLightHave", side),
            ("supportOnboard", onboard), ("specialEnterKey", 0),
            ("showOnboardSelect", 0), ("specialEnterKeyShape", 0), ("flag", "true")]


def main():
    os.makedirs(OUT, exist_ok=True)
    sizes = picture_sizes()
    for model, (layout, count, side) in MODELS.items():
        if model not in sizes:
            sys.exit("%s: not in the device model list" % model)
        size = sizes[model]
        pitch_x, pitch_y, left, top, f_gap = fit(layout, size)
        rows = place_rows(layout, pitch_x, pitch_y, pitch_y - KEY_GAP, top, left, f_gap)
        keys = sum(1 for row in rows for e in row if e is not PLACEHOLDER)
        if keys != count:
            sys.exit("%s: %d keys, expected %d" % (model, keys, count))
        check_inside(model, rows, size, "picture")
        leds = side_lights(size, side) if side else None
        write_file("KeyInfo_%s.config" % model,
                   model_switches("%dKey" % count, 1 if side else 0, 1), rows, leds,
                   international_row())

    write_onboard_layouts()

    names = place_rows(NAMES_105, 30, 30, 28, 12, 12, F_ROW_GAP)
    # The key-name layout tells the two Enter keys apart, which share one
    # virtual-key code: the main Enter under 999, the keypad Enter under 998.
    for row in names:
        for e in row:
            if e is not PLACEHOLDER and e["Dec"] == 40:
                e["qtDec"] = 999
            elif e is not PLACEHOLDER and e["Dec"] == 88:
                e["qtDec"], e["Character"] = 998, "Num Enter"
    write_file("KeyInfo_H905RGB.config", model_switches("105Key", 0, 0), names, None,
               international_row())

    # The soft keyboard: 700 x 150 px, rows of unequal length, no placeholders.
    soft_layout = [row[:] for row in FULL_104]
    soft_layout[5] = [k("lctrl", 1.25), k("lwin", 1.25), k("lalt", 1.25), k("space", 6.25),
                      k("ralt", 1.25), k("menu", 1.25), k("rctrl", 2.5),
                      k("left", gap=0.25), k("down"), k("right"),
                      k("kp0", 2, gap=0.25), k("kpdot")]
    soft = place_rows(soft_layout, 31, 25, 23, 1, 1, 0, grid=False, soft=True)
    write_file("softKeyInfoNormalUS.config",
               [("KeyboardIntroduction", "104Key+7Key+18Key"), ("flag", "true")], soft)


if __name__ == "__main__":
    main()
