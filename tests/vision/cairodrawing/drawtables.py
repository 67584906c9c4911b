#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Draws pictures of tables of 12 (sometimes 15) cards with cairo, and a truth file (JSON)
beside each. Written from a description of the cards alone, apart from the reader and from
the generator in C++ beside it, so that the reader is checked on drawings it was not made on.

  drawtables.py --style NAME --seed N --out DIR            one picture
  drawtables.py --tables K [--first S] --out DIR [--styles a,b]
                                                          seeds S..S+K-1 of every style
  drawtables.py --list                                    the styles
"""
import argparse
import colorsys
import json
import math
import os
import random
from concurrent.futures import ProcessPoolExecutor

import cairo
import numpy as np
from PIL import Image, ImageFilter

COUNTS = (1, 2, 3)
COLOURS = ("red", "green", "purple")
SHAPES = ("oval", "diamond", "wave")
FILLS = ("open", "shaded", "solid")
DECK = [(n, c, s, f) for n in COUNTS for c in COLOURS for s in SHAPES for f in FILLS]


# ---------------------------------------------------------------- colours
# Hue (degrees), saturation and value ranges of the colours a person calls by these names; the
# third colour of the deck is drawn as purple, violet or blue.
COLOUR_RANGES = {
    "red": ((-12, 8), (0.80, 1.0), (0.72, 0.95)),
    "green": ((105, 155), (0.75, 1.0), (0.48, 0.72)),
    "purple": ((280, 300), (0.65, 1.0), (0.45, 0.68)),
    "violet": ((262, 278), (0.60, 0.95), (0.55, 0.80)),
    "blue": ((210, 238), (0.75, 1.0), (0.55, 0.85)),
}


def pick_colour(rng, name, third=None):
    """An RGB (0..1) a person would call red / green / purple-violet-blue."""
    kind = name if name in ("red", "green") else third or rng.choice(("purple", "violet", "blue"))
    hues, saturations, values = COLOUR_RANGES[kind]
    h = rng.uniform(*hues) / 360.0
    s = rng.uniform(*saturations)
    v = rng.uniform(*values)
    return colorsys.hsv_to_rgb(h % 1.0, s, v)


# ---------------------------------------------------------------- shapes
def path_oval(cr, L, T):
    r = T / 2.0
    cr.new_sub_path()
    cr.arc(L / 2 - r, 0, r, -math.pi / 2, math.pi / 2)
    cr.arc(-L / 2 + r, 0, r, math.pi / 2, 3 * math.pi / 2)
    cr.close_path()


def path_diamond(cr, L, T):
    cr.move_to(-L / 2, 0)
    cr.line_to(0, -T / 2)
    cr.line_to(L / 2, 0)
    cr.line_to(0, T / 2)
    cr.close_path()


def path_wave_tube(cr, L, T, amp):
    """A sine-shaped tube with rounded ends: centre line y = a*sin(pi*t)."""
    a = amp * T / 2.0
    h0 = T / 2.0 - a
    n = 90
    top, bot = [], []
    for i in range(n + 1):
        t = -1 + 2.0 * i / n
        x = t * L / 2.0
        y = a * math.sin(math.pi * t)
        dy = a * math.pi * math.cos(math.pi * t) / (L / 2.0)
        nl = math.hypot(1, dy)
        nx, ny = -dy / nl, 1 / nl
        hw = h0 * math.sqrt(max(0.0, 1 - abs(t) ** 6))
        top.append((x - nx * hw, y - ny * hw))
        bot.append((x + nx * hw, y + ny * hw))
    pts = top + bot[::-1]
    cr.move_to(*pts[0])
    for p in pts[1:]:
        cr.line_to(*p)
    cr.close_path()


def path_wave_bezier(cr, L, T, k):
    """An S squiggle from cubic curves, symmetric under a half turn;
    k in ~[0.8,1.2] varies the depth of the waist."""
    X, Y = L / 2.0, T / 2.0
    segs = [((-1.00, -0.45), (-0.80, -1.00), (-0.45, -0.95)),
            ((-0.10, -0.90), (0.00, -0.30 - 0.2 * (k - 1)), (0.35, -0.40)),
            ((0.62, -0.47), (0.70, -1.00), (0.88, -0.98)),
            ((1.02, -0.96), (1.02, -0.50), (1.00, -0.20))]
    start = (-1.00, 0.20)
    cr.move_to(start[0] * X, start[1] * Y)
    for sign in (1, -1):
        for seg in segs:
            pts = [(sign * x * X, sign * y * Y) for x, y in seg]
            cr.curve_to(*pts[0], *pts[1], *pts[2])
    cr.close_path()


def symbol_path(cr, shape, L, T, look):
    if shape == "oval":
        path_oval(cr, L, T)
    elif shape == "diamond":
        path_diamond(cr, L, T)
    elif look["wave"] == "tube":
        path_wave_tube(cr, L, T, look["wave_amp"])
    else:
        path_wave_bezier(cr, L, T, look["wave_k"])


def draw_symbol(cr, shape, fill, rgb, L, T, look, px):
    """Draw one symbol centred at the origin, long axis along x.
    px = size of one picture pixel in current user units."""
    lw = max(look["lw_rel"] * T, look["lw_min"] * px)
    cr.set_source_rgb(*rgb)
    if fill == "solid":
        symbol_path(cr, shape, L, T, look)
        cr.fill_preserve()
        cr.set_line_width(lw * 0.5)
        cr.stroke()
        return
    if fill == "shaded":
        kind = look["shade"]
        cr.save()
        symbol_path(cr, shape, L, T, look)
        cr.clip()
        if kind == "tint":
            a = look["tint_alpha"]
            cr.set_source_rgba(rgb[0], rgb[1], rgb[2], a)
            cr.paint()
        else:
            sp = max(look["stripe_rel"] * T, look["stripe_min"] * px)
            ratio = look["stripe_ratio"] * (0.7 if kind.startswith("cross") else 1.0)
            sw = max(sp * ratio, 0.9 * px)
            angles = {"across": [90], "along": [0], "diag": [look["diag"]],
                      "cross": [look["diag"], look["diag"] + 90],
                      "cross-ax": [0, 90]}[kind]
            cr.set_line_width(sw)
            R = L
            for ang in angles:
                cr.save()
                cr.rotate(math.radians(ang))
                y = -R + (look["stripe_phase"] * sp)
                while y < R:
                    cr.move_to(-R, y)
                    cr.line_to(R, y)
                    y += sp
                cr.stroke()
                cr.restore()
        cr.restore()
    cr.set_source_rgb(*rgb)
    symbol_path(cr, shape, L, T, look)
    cr.set_line_width(lw)
    cr.stroke()


def rounded_rect(cr, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    cr.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    cr.close_path()


def draw_card(cr, x, y, w, h, card, look, colours, px):
    """Card with top-left (x,y), size w x h in user units."""
    n, col, shape, fill = card
    short = min(w, h)
    rad = look["corner_rel"] * short
    if look["shadow"]:
        for i in range(6, 0, -1):
            d = look["shadow"] * i / 6.0
            cr.set_source_rgba(0, 0, 0, 0.05)
            rounded_rect(cr, x - d * 0.5, y - d * 0.2, w + d, h + d * 1.2, rad + d)
            cr.fill()
    cr.set_source_rgb(*look["card_rgb"])
    rounded_rect(cr, x, y, w, h, rad)
    cr.fill()
    if look["border"]:
        bw = look["border"] * px
        g = look["border_grey"]
        cr.set_source_rgb(g, g, g)
        cr.set_line_width(bw)
        rounded_rect(cr, x + bw / 2, y + bw / 2, w - bw, h - bw, rad)
        cr.stroke()
    lying = w > h
    L = look["sym_len"] * short
    T = look["sym_thick"] * short
    T = min(T, 0.80 * max(w, h) / (1 + 2 * look["sym_step"]))   # three symbols keep a margin
    lw = max(look["lw_rel"] * T, look["lw_min"] * px)
    step = max(T * look["sym_step"], T + lw + 4.5 * px)    # a clear gap between symbols, even when tiny
    cx, cy = x + w / 2.0, y + h / 2.0
    rgb = colours[col]
    for i in range(n):
        off = (i - (n - 1) / 2.0) * step
        cr.save()
        if lying:
            cr.translate(cx + off, cy)
            cr.rotate(math.pi / 2)
        else:
            cr.translate(cx, cy + off)
        draw_symbol(cr, shape, fill, rgb, L, T, look, px)
        cr.restore()


# ---------------------------------------------------------------- styles
def base_params(rng):
    """Default ranges; styles override some of them."""
    return dict(
        cards=12,
        grid=rng.choice([(4, 3), (3, 4), (6, 2), (2, 6)]),
        lying=False,
        long=rng.randint(120, 260),
        aspect=rng.uniform(0.62, 0.72),
        gap_rel=rng.uniform(0.04, 0.25),
        margin=rng.randint(6, 60),
        bg=rng.choice(["white", "lightgrey", "tint", "dark", "gradient", "texture", "web"]),
        border=None, shadow=None,
        scale=1,
        fmt="png", quality=95,
        title=rng.random() < 0.3, text=rng.random() < 0.3, buttons=rng.random() < 0.3,
        panel=False,
        jitter=0.0, noise=0.0, blur=0.0,
        lw=(0.05, 0.10),
        shades=["across", "along", "diag", "cross", "cross-ax", "tint"],
        stripe_rel=(0.09, 0.18),
        third=None,
    )


def st_browser_white(p, r):
    p.update(bg="web", border=True, title=r.random() < 0.5, text=True, long=r.randint(130, 240),
             grid=(4, 3))


def st_dark_theme(p, r):
    p.update(bg=r.choice(["dark", "dark", "darkgrad"]), border=False, shadow=False,
             buttons=r.random() < 0.5)


def st_tinted_jpeg(p, r):
    p.update(bg=r.choice(["tint", "gradient"]), fmt="jpeg", quality=r.randint(70, 92))


def st_tiny(p, r):
    p.update(long=r.randint(60, 90), margin=r.randint(4, 20),
             fmt=r.choice(["png", "png", "jpeg"]), quality=r.randint(85, 95),
             lw=(0.07, 0.12), stripe_rel=(0.16, 0.24), title=False, text=False, buttons=False)


def st_huge(p, r):
    p.update(long=r.randint(500, 1000), grid=r.choice([(4, 3), (6, 2)]), margin=r.randint(20, 120),
             fmt=r.choice(["png", "jpeg"]), quality=r.randint(80, 95))


def st_hidpi(p, r):
    p.update(scale=2, long=r.randint(80, 180), margin=r.randint(6, 30))


def st_puzzle_page(p, r):
    p.update(panel=True, title=True, text=True, buttons=True, grid=r.choice([(4, 3), (3, 4)]),
             bg=r.choice(["white", "lightgrey", "web", "tint"]), long=r.randint(130, 240))


def st_lying(p, r):
    p.update(lying=True, grid=r.choice([(3, 4), (2, 6), (4, 3), (6, 2)]))


def st_photo_grey(p, r):
    p.update(bg=r.choice(["lightgrey", "gradient", "texture"]), shadow=True, border=False,
             jitter=r.uniform(0.5, 2.5), noise=r.uniform(1.5, 4.0), blur=r.uniform(0.3, 0.8),
             fmt="jpeg", quality=r.randint(75, 92))


def st_thick(p, r):
    p.update(lw=(0.11, 0.16))


def st_thin_jpeg60(p, r):
    p.update(lw=(0.025, 0.045), fmt="jpeg", quality=r.randint(60, 66))


def st_dense_hatch(p, r):
    p.update(shades=["cross", "cross-ax", "diag"], stripe_rel=(0.07, 0.11))


def st_tint_fill(p, r):
    p.update(shades=["tint"])


def st_wide_layouts(p, r):
    p.update(cards=r.choice([12, 15]), gap_rel=r.uniform(0.02, 0.45), margin=r.randint(2, 150))
    if p["cards"] == 15:
        p["grid"] = r.choice([(5, 3), (3, 5)])


def st_window_chrome(p, r):
    p.update(title=True, text=True, buttons=True, bg=r.choice(["white", "lightgrey", "web", "dark"]))


def st_mixed(p, r):
    p.update(lying=r.random() < 0.4, scale=r.choice([1, 1, 1, 2]),
             long=int(math.exp(r.uniform(math.log(60), math.log(600)))),
             fmt=r.choice(["png", "jpeg"]), quality=r.randint(60, 95),
             panel=r.random() < 0.25, cards=r.choice([12, 12, 12, 15]),
             lw=(0.025, 0.16), stripe_rel=(0.07, 0.24),
             shadow=r.random() < 0.3, border=r.random() < 0.5,
             noise=r.choice([0, 0, r.uniform(1, 4)]), blur=r.choice([0, 0, r.uniform(0.3, 0.8)]),
             jitter=r.choice([0, 0, r.uniform(0.5, 2)]))
    if p["scale"] == 2:
        p["long"] = max(60, p["long"] // 2)
    if p["cards"] == 15:
        p["grid"] = r.choice([(5, 3), (3, 5)])


STYLES = {
    "browser-white": st_browser_white,
    "dark-theme": st_dark_theme,
    "tinted-page-jpeg": st_tinted_jpeg,
    "tiny-cards": st_tiny,
    "huge-cards": st_huge,
    "hidpi": st_hidpi,
    "puzzle-page": st_puzzle_page,
    "lying-cards": st_lying,
    "photo-grey": st_photo_grey,
    "thick-outlines": st_thick,
    "thin-outlines-jpeg60": st_thin_jpeg60,
    "dense-hatching": st_dense_hatch,
    "tint-fill": st_tint_fill,
    "wide-layouts": st_wide_layouts,
    "window-chrome": st_window_chrome,
    "mixed": st_mixed,
}


# ---------------------------------------------------------------- background & extras
def draw_background(cr, W, H, p, r):
    bg = p["bg"]
    if bg == "white":
        cr.set_source_rgb(1, 1, 1)
        cr.paint()
    elif bg == "lightgrey":
        g = r.uniform(0.80, 0.93)
        cr.set_source_rgb(g, g, g)
        cr.paint()
    elif bg == "tint":
        hue = r.random()
        cr.set_source_rgb(*colorsys.hsv_to_rgb(hue, r.uniform(0.08, 0.25), r.uniform(0.80, 0.95)))
        cr.paint()
    elif bg in ("dark", "darkgrad"):
        g = r.uniform(0.08, 0.25)
        hue = r.random()
        c0 = colorsys.hsv_to_rgb(hue, r.uniform(0, 0.3), g)
        if bg == "dark":
            cr.set_source_rgb(*c0)
        else:
            c1 = colorsys.hsv_to_rgb(hue, r.uniform(0, 0.3), g + 0.15)
            pat = cairo.LinearGradient(0, 0, W * r.random(), H)
            pat.add_color_stop_rgb(0, *c0)
            pat.add_color_stop_rgb(1, *c1)
            cr.set_source(pat)
        cr.paint()
    elif bg == "gradient":
        hue = r.random()
        c0 = colorsys.hsv_to_rgb(hue, r.uniform(0, 0.3), r.uniform(0.55, 0.9))
        c1 = colorsys.hsv_to_rgb((hue + r.uniform(-0.2, 0.2)) % 1, r.uniform(0, 0.3), r.uniform(0.55, 0.9))
        pat = cairo.LinearGradient(0, 0, W * r.random(), H * r.random())
        pat.add_color_stop_rgb(0, *c0)
        pat.add_color_stop_rgb(1, *c1)
        cr.set_source(pat)
        cr.paint()
    elif bg == "texture":
        g = r.uniform(0.55, 0.85)
        cr.set_source_rgb(g, g * r.uniform(0.9, 1.05), g * r.uniform(0.85, 1.0))
        cr.paint()
        # felt-like speckles and faint diagonal weave
        for _ in range(int(W * H / 60)):
            x, y = r.uniform(0, W), r.uniform(0, H)
            d = r.uniform(-0.08, 0.08)
            cr.set_source_rgba(g + d, g + d, g + d, 0.5)
            cr.rectangle(x, y, r.uniform(1, 3), r.uniform(1, 3))
            cr.fill()
        cr.set_line_width(1)
        cr.set_source_rgba(0, 0, 0, 0.04)
        s = r.randint(5, 12)
        for k in range(-H, W, s):
            cr.move_to(k, 0)
            cr.line_to(k + H, H)
        cr.stroke()
    elif bg == "web":
        cr.set_source_rgb(1, 1, 1)
        cr.paint()
        # header band and a pale content area
        cr.set_source_rgb(*colorsys.hsv_to_rgb(r.random(), r.uniform(0.3, 0.7), r.uniform(0.4, 0.8)))
        cr.rectangle(0, 0, W, r.randint(18, 40))
        cr.fill()
        g = r.uniform(0.93, 0.98)
        cr.set_source_rgb(g, g, g * 0.99)
        cr.rectangle(0, H - r.randint(15, 40), W, H)
        cr.fill()


def draw_text(cr, x, y, size, text, rgb):
    cr.select_font_face(["DejaVu Sans", "Liberation Serif", "DejaVu Sans Mono"][len(text) % 3])
    cr.set_font_size(size)
    cr.set_source_rgb(*rgb)
    cr.move_to(x, y)
    cr.show_text(text)


WORDS = ("Vind de sets Nieuw spel Tijd Score Hint Help Opnieuw puzzel vandaag gevonden "
         "kaarten tafel klaar start menu over instellingen").split()


def draw_title_bar(cr, W, h, r, dark):
    c = r.uniform(0.15, 0.25) if dark else r.uniform(0.85, 0.94)
    cr.set_source_rgb(c, c, c)
    cr.rectangle(0, 0, W, h)
    cr.fill()
    # window buttons: red/yellow/green dots or grey glyphs
    if r.random() < 0.5:
        for i, col in enumerate([(0.95, 0.33, 0.3), (0.98, 0.75, 0.2), (0.2, 0.78, 0.3)]):
            cr.set_source_rgb(*col)
            cr.arc(h * 0.6 + i * h * 0.75, h / 2, h * 0.22, 0, 2 * math.pi)
            cr.fill()
    else:
        cr.set_source_rgb(0.9, 0.2, 0.2)
        cr.rectangle(W - h * 1.4, 0, h * 1.4, h)
        cr.fill()
    tc = (0.9, 0.9, 0.9) if dark else (0.1, 0.1, 0.1)
    draw_text(cr, W * 0.35, h * 0.7, h * 0.5, " ".join(r.sample(WORDS, 3)), tc)


def draw_button(cr, x, y, w, h, rgb, label):
    rounded_rect(cr, x, y, w, h, h * 0.3)
    cr.set_source_rgb(*rgb)
    cr.fill()
    draw_text(cr, x + h * 0.3, y + h * 0.68, h * 0.5, label, (1, 1, 1))


# ---------------------------------------------------------------- table
def make_look(p, r):
    third = p["third"] or r.choice(["purple", "violet", "blue"])
    look = dict(
        corner_rel=r.uniform(0.03, 0.12),
        sym_len=r.uniform(0.66, 0.80),
        sym_thick=r.uniform(0.28, 0.36),
        sym_step=r.uniform(1.30, 1.55),
        lw_rel=r.uniform(*p["lw"]),
        lw_min=1.0,
        shade=r.choice(p["shades"]),
        stripe_rel=r.uniform(*p["stripe_rel"]),
        stripe_min=2.6,
        stripe_ratio=r.uniform(0.28, 0.5),
        stripe_phase=r.random(),
        diag=r.choice([45, -45, 30, -60, 60]),
        tint_alpha=r.uniform(0.18, 0.40),
        wave=r.choice(["tube", "bezier"]),
        wave_amp=r.uniform(0.38, 0.5),
        wave_k=r.uniform(0.8, 1.2),
    )
    cg = r.uniform(0.965, 1.0)
    look["card_rgb"] = (min(1, cg * r.uniform(1.0, 1.02)), cg, min(1, cg * r.uniform(0.97, 1.02)))
    dark_bg = p["bg"] in ("dark", "darkgrad")
    white_bg = p["bg"] in ("white", "web")
    border = p["border"] if p["border"] is not None else (r.random() < 0.5)
    shadow = p["shadow"] if p["shadow"] is not None else (r.random() < 0.35 and not dark_bg)
    if white_bg and not (border or shadow):
        border = True      # a white card on white must be told apart somehow
    look["border"] = r.uniform(0.8, 2.0) if border else 0
    look["border_grey"] = r.uniform(0.55, 0.82)
    look["shadow"] = r.uniform(2, 6) if shadow else 0
    colours = {"red": pick_colour(r, "red"), "green": pick_colour(r, "green"),
               "purple": pick_colour(r, "purple", third)}
    return look, colours, third


def third_card(a, b):
    """The card completing a set with a and b."""
    out = []
    for i, vals in enumerate((COUNTS, COLOURS, SHAPES, FILLS)):
        out.append(a[i] if a[i] == b[i] else next(v for v in vals if v not in (a[i], b[i])))
    return tuple(out)


def found_sets(r, table, nsets):
    """Sets 'already found' for the side panel: real sets, drawn from cards not on the table."""
    pool = [c for c in DECK if c not in table]
    sets = []
    while len(sets) < nsets:
        a, b = r.sample(pool, 2)
        c = third_card(a, b)
        if c in pool:
            sets.append((a, b, c))
    return sets


def render(style, seed):
    r = random.Random(f"{style}:{seed}")
    p = base_params(r)
    STYLES[style](p, r)
    look, colours, third = make_look(p, r)
    # a blurred picture must not wash the outline away: keep it wider than the blur
    look["lw_min"] = 1.0 + 1.5 * p["blur"] * p["scale"]
    s = p["scale"]
    cols, rows = p["grid"]
    n = p["cards"]
    if cols * rows != n:
        cols, rows = (5, 3) if n == 15 else (4, 3)
    long = float(p["long"])
    short = round(long * p["aspect"])
    cw, ch = (long, short) if p["lying"] else (short, long)
    gap = max(2.0, p["gap_rel"] * short)
    m = p["margin"]
    top = 0
    title_h = 0
    if p["title"]:
        title_h = r.randint(22, 34)
        top += title_h
    if p["text"] or p["buttons"]:
        top += r.randint(30, 60)
    grid_w = cols * cw + (cols - 1) * gap
    grid_h = rows * ch + (rows - 1) * gap
    panel_w = 0
    if p["panel"]:
        sm = r.uniform(0.35, 0.62)
        pcw, pch = cw * sm, ch * sm
        pgap = max(2, gap * sm * r.uniform(0.5, 1.5))
        nsets = r.randint(1, 6)
        panel_w = 3 * pcw + 4 * pgap + r.randint(10, 40)
    bottom = r.randint(0, 50) if (p["text"] or p["buttons"]) else 0
    W = int(math.ceil(2 * m + grid_w + panel_w))
    H = int(math.ceil(top + 2 * m + grid_h + bottom))
    if p["panel"]:
        H = max(H, int(top + m + (nsets * (pch + pgap)) + pgap + 2 * m))
    PW, PH = W * s, H * s
    surf = cairo.ImageSurface(cairo.FORMAT_RGB24, PW, PH)
    cr = cairo.Context(surf)
    cr.scale(s, s)
    px = 1.0 / s
    draw_background(cr, W, H, p, r)
    dark_bg = p["bg"] in ("dark", "darkgrad")
    if p["title"]:
        draw_title_bar(cr, W, title_h, r, dark_bg)
    if p["text"] or p["buttons"]:
        y0 = title_h + 8
        x = m
        if p["text"]:
            tc = (0.85, 0.85, 0.85) if dark_bg else (0.15, 0.15, 0.2)
            words = " ".join(r.sample(WORDS, 5))
            draw_text(cr, x, y0 + 18, r.randint(13, 20), words, tc)
            x += 20 + 9 * len(words)
        if p["buttons"]:
            for lab, col in [("Nieuw", (0.85, 0.15, 0.15)), ("Hint", (0.15, 0.55, 0.2)),
                             ("Stop", (0.45, 0.2, 0.7))][: r.randint(1, 3)]:
                bw = r.randint(55, 90)
                if x + bw > W:
                    break
                draw_button(cr, x, y0 + 2, bw, r.randint(22, 30), col, lab)
                x += bw + 10
    deck = DECK[:]
    r.shuffle(deck)
    table = deck[:n]
    truth = []
    gx0, gy0 = m, top + m
    for i, card in enumerate(table):
        row, col = divmod(i, cols)
        x = gx0 + col * (cw + gap) + r.uniform(-p["jitter"], p["jitter"])
        y = gy0 + row * (ch + gap) + r.uniform(-p["jitter"], p["jitter"])
        draw_card(cr, x, y, cw, ch, card, look, colours, px)
        truth.append(dict(box=[round(x * s), round(y * s), round(cw * s), round(ch * s)],
                          count=card[0], colour=card[1], shape=card[2], fill=card[3]))
    if p["panel"]:
        px0 = gx0 + grid_w + r.randint(10, 40)
        py = top + m
        cr.set_source_rgba(0, 0, 0, 0.06 if not dark_bg else 0)
        cr.rectangle(px0 - pgap, py - pgap, 3 * pcw + 4 * pgap, nsets * (pch + pgap) + pgap)
        cr.fill()
        for k, found in enumerate(found_sets(r, table, nsets)):
            for j in range(3):
                draw_card(cr, px0 + j * (pcw + pgap), py + k * (pch + pgap), pcw, pch,
                          found[j], look, colours, px)
    surf.flush()
    a = np.ndarray((PH, PW, 4), np.uint8, surf.get_data(), strides=(surf.get_stride(), 4, 1))
    img = Image.fromarray(a[:, :, [2, 1, 0]].copy(), "RGB")
    if p["blur"]:
        img = img.filter(ImageFilter.GaussianBlur(p["blur"] * s))
    if p["noise"]:
        arr = np.asarray(img).astype(np.float32)
        nr = np.random.default_rng(seed)
        arr += nr.normal(0, p["noise"], arr.shape)
        img = Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8))
    info = dict(style=style, seed=seed, width=PW, height=PH, format=p["fmt"],
                quality=p["quality"] if p["fmt"] == "jpeg" else None,
                lying=p["lying"], scale=s, long_side_px=long * s, grid=[cols, rows],
                third=third, shade=look["shade"], wave=look["wave"],
                lw_rel=round(look["lw_rel"], 3), bg=p["bg"], panel=p["panel"], cards=truth)
    return img, info


def write_one(style, seed, out):
    os.makedirs(out, exist_ok=True)
    img, info = render(style, seed)
    base = os.path.join(out, f"{style}-{seed:03d}")
    if info["format"] == "jpeg":
        path = base + ".jpg"
        img.save(path, "JPEG", quality=info["quality"])
    else:
        path = base + ".png"
        img.save(path, "PNG")
    info["picture"] = os.path.basename(path)
    with open(base + ".json", "w") as f:
        json.dump(info, f, indent=1)
    return path


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--style")
    ap.add_argument("--styles", help="comma list for --tables (default: all)")
    ap.add_argument("--seed", type=int)
    ap.add_argument("--tables", type=int)
    ap.add_argument("--first", type=int, default=1, help="first seed for --tables")
    ap.add_argument("--out")
    ap.add_argument("--list", action="store_true")
    a = ap.parse_args()
    if a.list:
        print("\n".join(STYLES))
        return
    if not a.out:
        ap.error("need --out DIR")
    if a.tables:
        styles = a.styles.split(",") if a.styles else list(STYLES)
        jobs = [(st, sd, a.out) for st in styles for sd in range(a.first, a.first + a.tables)]
        with ProcessPoolExecutor() as ex:
            for path in ex.map(write_one, *zip(*jobs)):
                pass
        print(f"wrote {len(jobs)} pictures to {a.out}")
        return
    if not a.style or a.seed is None or a.style not in STYLES:
        ap.error("need --style (one of: %s) and --seed, or --tables" % ", ".join(STYLES))
    print(write_one(a.style, a.seed, a.out))


if __name__ == "__main__":
    main()
