#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Draws tables of cards as web pages (HTML, CSS and SVG figures), has Chromium render each one
headless at a display scale of 1 to 2, and writes the screenshot (PNG or JPEG) with its truth.

  drawpages.py --tables N [--first SEED] [--style NAME] --out DIR [--jobs J] [--list]

For each style and seed it writes DIR/STYLE-SEED.html, the screenshot DIR/STYLE-SEED.png (or
.jpg) and DIR/STYLE-SEED.json: the picture's size and scale and the table's cards in the order
of their places (rows from top to bottom, each from left to right), each with its box in the
screenshot's pixels. The boxes come from the positions the page is laid out with, so they are
exact. The small cards of the found sets beside the table are not table cards and are not in
the truth. One (style, seed) always draws the same page.
"""
import argparse
import json
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from html import escape

from PIL import Image

COUNTS = (1, 2, 3)
COLOURS = ("red", "green", "purple")
SHAPES = ("oval", "diamond", "wave")
FILLS = ("open", "shaded", "solid")
SCALES = (1, 1.25, 1.5, 2)
# A card as the indices of its count, colour, shape and fill.
ALL_CARDS = [(n, c, s, f) for n in range(3) for c in range(3) for s in range(3) for f in range(3)]
FONTS = '"DejaVu Sans", "Liberation Sans", sans-serif'

# Inks as web palettes have them: (red, green, the third colour).
PALETTES = {
    "classic": ("#e3262e", "#1b9e3e", "#6b2d8f"),
    "flat": ("#e74c3c", "#27ae60", "#8e44ad"),
    "tailwind": ("#ef4444", "#16a34a", "#7c3aed"),
    "crimson": ("#dc143c", "#2e8b57", "#8a2be2"),
    "blue": ("#d62828", "#2a9d3f", "#1d4ed8"),
    "material": ("#f44336", "#009688", "#673ab7"),
    "material-pink": ("#e91e63", "#009688", "#3f51b5"),
    "bright": ("#ff4d5e", "#2ecc71", "#9b59f6"),
    "deep": ("#c0182b", "#0f7a3a", "#4b2a85"),
}

# The wave: a bean whose middle line bends like an S, thinner at its waist, in the figure's own
# frame (length along x from -1 to 1, breadth along y from -0.5 to 0.5): (bend, waist).
WAVES = {"gentle": (0.09, 0.15), "deep": (0.13, 0.3)}


def wave_points(bend, waist, steps=64):
    """The wave's outline, scaled so that its breadth is 1."""
    points = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x = math.cos(t)
        half_thickness = 0.3 * (1 - waist * (1 - x * x))
        points.append((x, -bend * math.sin(math.pi * x) + half_thickness * math.sin(t)))
    top = max(abs(y) for _, y in points)
    return [(x, y * 0.5 / top) for x, y in points]


# ---------------------------------------------------------------- figures and cards in SVG

def figure_path(shape, length, breadth, look):
    """The outline of one figure, centred on (0, 0), its length along x, as SVG path data."""
    hx, hy = length / 2, breadth / 2
    if shape == "diamond":
        return f"M{-hx:.2f},0 L0,{-hy:.2f} L{hx:.2f},0 L0,{hy:.2f} Z"
    if shape == "oval":
        if look["oval"] == "ellipse":
            return (f"M{-hx:.2f},0 A{hx:.2f},{hy:.2f} 0 1,1 {hx:.2f},0 "
                    f"A{hx:.2f},{hy:.2f} 0 1,1 {-hx:.2f},0 Z")
        r = hy
        return (f"M{-hx + r:.2f},{-hy:.2f} L{hx - r:.2f},{-hy:.2f} A{r:.2f},{r:.2f} 0 0,1 "
                f"{hx - r:.2f},{hy:.2f} L{-hx + r:.2f},{hy:.2f} A{r:.2f},{r:.2f} 0 0,1 "
                f"{-hx + r:.2f},{-hy:.2f} Z")
    xy = [(x * hx, y * breadth) for x, y in wave_points(*WAVES[look["wave"]])]
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in xy) + " Z"


def shading_defs(pid, ink, shade, breadth):
    """An SVG pattern that shades a figure in its ink, or None for a tint. However sparse the
    style's stripes, a figure is crossed by at least five, so that it reads as shaded."""
    kind = shade["kind"]
    if kind == "tint":
        return None
    gap = min(shade["gap"], max(2.0, breadth / 5))
    width, angle = min(shade["width"], 0.4 * gap), shade["angle"]
    lines = f'<rect x="0" y="0" width="{width:.2f}" height="{gap:.2f}" fill="{ink}"/>'
    if kind == "hatch":
        lines += f'<rect x="0" y="0" width="{gap:.2f}" height="{width:.2f}" fill="{ink}"/>'
    return (f'<pattern id="{pid}" patternUnits="userSpaceOnUse" width="{gap:.2f}" '
            f'height="{gap:.2f}" patternTransform="rotate({angle})">{lines}</pattern>')


def card_svg(card, width, height, look, pid, stroke):
    """The figures of one card as an SVG of width x height CSS pixels."""
    count, colour, shape, fill = card
    ink = look["palette"][colour]
    lying = width > height
    long_side, short_side = max(width, height), min(width, height)
    length = short_side * look["figure_length"]
    breadth = length * look["figure_breadth"]
    span = breadth * (2 * look["figure_pitch"] + 1)    # three figures from end to end
    if span > 0.8 * long_side:
        length, breadth = (v * 0.8 * long_side / span for v in (length, breadth))
    pitch = breadth * look["figure_pitch"]
    defs, paint = "", ""
    if fill == 2:
        paint = f'fill="{ink}"'
    elif fill == 0:
        paint = 'fill="none"'
    else:
        pattern = shading_defs(pid, ink, look["shade"], breadth)
        if pattern is None:
            paint = f'fill="{ink}" fill-opacity="{look["shade"]["opacity"]}"'
        else:
            defs = f"<defs>{pattern}</defs>"
            paint = f'fill="url(#{pid})"'
    path = figure_path(SHAPES[shape], length, breadth, look)
    join = look["join"]
    figures = []
    for i in range(COUNTS[count]):
        offset = (i - count / 2) * pitch
        x, y = (width / 2 + offset, height / 2) if lying else (width / 2, height / 2 + offset)
        turn = " rotate(90)" if lying else ""
        figures.append(f'<path transform="translate({x:.2f},{y:.2f}){turn}" d="{path}" {paint} '
                       f'stroke="{ink}" stroke-width="{stroke:.2f}" stroke-linejoin="{join}"/>')
    size = f'width="{width:.2f}" height="{height:.2f}"'
    return (f'<svg {size} viewBox="0 0 {width:.2f} {height:.2f}">'
            f'{defs}{"".join(figures)}</svg>')


def card_div(card, x, y, width, height, look, pid, small=False):
    """One card, absolutely placed, with border-box sizing so its box is its visible edge."""
    skin = look["small_card"] if small else look["card"]
    border = skin["border_width"]
    inner_w, inner_h = width - 2 * border, height - 2 * border
    stroke = look["stroke"] * (0.6 if small else 1.0)
    style = (f"left:{x}px;top:{y}px;width:{width}px;height:{height}px;"
             f"background:{skin['background']};border-radius:{skin['radius']}px;"
             f"box-shadow:{skin['shadow']};")
    if border:
        style += f"border:{border}px solid {skin['border_colour']};"
    return (f'<div class="card" style="{style}">'
            f'{card_svg(card, inner_w, inner_h, look, pid, stroke)}</div>')


# ---------------------------------------------------------------- the looks of the styles

def pick_shade(rng, kinds):
    kind = rng.choice(kinds)
    return {
        "kind": kind,
        "gap": rng.choice((2.5, 3, 3.5, 4, 5, 6)),
        "width": rng.choice((0.8, 1.0, 1.2, 1.5)),
        "angle": rng.choice((0, 0, 90, 45, -45, 30, -60)),
        "opacity": rng.choice((0.22, 0.28, 0.35)),
    }


def card_skin(background, border_width=0, border_colour="#cccccc", radius=8, shadow="none"):
    return {"background": background, "border_width": border_width,
            "border_colour": border_colour, "radius": radius, "shadow": shadow}


def base_look(rng):
    """What every style varies alike; the styles then set what makes them what they are."""
    palette = PALETTES[rng.choice(("classic", "flat", "tailwind", "crimson", "blue"))]
    return {
        "grid": rng.choice(((3, 4), (3, 4), (4, 3))),
        "lying": False,
        "card_height_px": rng.uniform(110, 220),
        "aspect": rng.uniform(0.62, 0.72),
        "gap_rel": rng.uniform(0.08, 0.25),
        "palette": dict(zip(range(3), palette)),
        "stroke": rng.choice((1.5, 2, 2.5, 3)),
        "shade": pick_shade(rng, ("stripes", "stripes", "hatch", "tint")),
        "figure_length": rng.uniform(0.62, 0.76),
        "figure_breadth": rng.uniform(0.44, 0.54),
        "figure_pitch": rng.uniform(1.25, 1.5),
        "oval": rng.choice(("stadium", "stadium", "ellipse")),
        "wave": rng.choice(tuple(WAVES)),
        "join": rng.choice(("round", "miter")),
        "page": "#ffffff",
        "text": "#222222",
        "accent": "#3b6fd4",
        "table_back": None,
        "card": card_skin("#ffffff", 1, "#c8c8c8", rng.choice((4, 6, 8, 10, 12))),
        "small_card": card_skin("#ffffff", 1, "#c8c8c8", 3),
        "header": rng.random() < 0.6,
        "panel": rng.random() < 0.3,
        "jpeg": rng.random() < 0.25,
        "quality": rng.choice((60, 70, 80, 90, 95)),
    }


def set_palette(look, rng, names):
    look["palette"] = dict(zip(range(3), PALETTES[rng.choice(names)]))


def style_plain_border(look, rng):
    look["page"] = rng.choice(("#ffffff", "#f4f4f4", "#eef1f5"))
    border = rng.choice(("#bbbbbb", "#d0d0d0", "#999999"))
    look["card"] = card_skin("#ffffff", rng.choice((1, 1, 2)), border, rng.choice((4, 8, 12)))


def style_soft_shadow(look, rng):
    look["page"] = "#ffffff"
    shadow = rng.choice(("0 1px 4px rgba(0,0,0,0.10)", "0 2px 8px rgba(0,0,0,0.08)",
                         "0 4px 14px rgba(0,0,0,0.09)", "0 1px 2px rgba(0,0,0,0.12), "
                         "0 3px 10px rgba(0,0,0,0.06)"))
    look["card"] = card_skin("rgb(252,252,250)", 0, radius=rng.choice((6, 10, 14)), shadow=shadow)
    look["small_card"] = card_skin("rgb(252,252,250)", 0, radius=3, shadow=shadow)
    set_palette(look, rng, ("classic", "tailwind", "material", "flat"))


def style_figures_only(look, rng):
    page = rng.choice(("#ffffff", "#fbfaf6", "#f3f6f8"))
    look["page"] = page
    look["card"] = card_skin(page, 0, radius=8)
    look["small_card"] = card_skin(page, 1, "#dddddd", 3)
    look["gap_rel"] = rng.uniform(0.15, 0.3)


def style_dark_theme(look, rng):
    look["page"] = rng.choice(("#121212", "#1e2127", "#23272f"))
    look["text"] = "#e6e6e6"
    look["accent"] = "#5c8df6"
    card = rng.choice(("#fafafa", "#f1f1f4", "#e9ecf2"))
    look["card"] = card_skin(card, 0, radius=rng.choice((6, 10)),
                             shadow=rng.choice(("none", "0 2px 6px rgba(0,0,0,0.6)")))
    look["small_card"] = card_skin(card, 0, radius=3)
    set_palette(look, rng, ("classic", "bright", "crimson", "material"))


def style_material(look, rng):
    look["page"] = rng.choice(("linear-gradient(135deg, #e3ecfa 0%, #f7f2fb 100%)",
                               "linear-gradient(180deg, #fafafa 0%, #e8eef3 100%)",
                               "radial-gradient(circle at 30% 20%, #ffffff 0%, #e6e9f0 80%)"))
    look["card"] = card_skin("#ffffff", 0, radius=rng.choice((4, 8)),
                             shadow=rng.choice(("0 2px 1px -1px rgba(0,0,0,.2), 0 1px 1px 0 "
                                                "rgba(0,0,0,.14), 0 1px 3px 0 rgba(0,0,0,.12)",
                                                "0 3px 5px -1px rgba(0,0,0,.2), 0 6px 10px 0 "
                                                "rgba(0,0,0,.14), 0 1px 18px 0 rgba(0,0,0,.12)")))
    look["small_card"] = card_skin("#ffffff", 0, radius=2, shadow="0 1px 2px rgba(0,0,0,.3)")
    look["shade"] = pick_shade(rng, ("tint", "stripes"))
    look["accent"] = "#009688"
    set_palette(look, rng, ("material", "material-pink"))


def style_lying_hatch(look, rng):
    look["lying"] = True
    look["grid"] = rng.choice(((4, 3), (3, 4)))
    look["card_height_px"] = rng.uniform(80, 150)
    look["stroke"] = rng.choice((2.5, 3, 3.5))
    look["shade"] = pick_shade(rng, ("hatch", "stripes"))
    look["page"] = rng.choice(("#f7f3ea", "#ffffff"))
    look["card"] = card_skin("#ffffff", 2, rng.choice(("#444444", "#7a7a7a")), rng.choice((5, 9)))


def style_fifteen_small(look, rng):
    look["lying"] = rng.random() < 0.4
    look["grid"] = (5, 3) if look["lying"] else (3, 5)
    look["card_height_px"] = rng.uniform(68, 95) if not look["lying"] else rng.uniform(70, 80)
    look["stroke"] = rng.choice((1, 1.5, 2))
    look["shade"] = pick_shade(rng, ("stripes", "tint"))
    look["shade"]["gap"] = rng.choice((2.5, 3, 3.5))
    look["page"] = rng.choice(("#ffffff", "#f2f4f7"))
    look["card"] = card_skin("#ffffff", 1, "#cfcfcf", rng.choice((3, 5)),
                             shadow=rng.choice(("none", "0 1px 2px rgba(0,0,0,0.15)")))


def style_two_rows(look, rng):
    look["grid"] = (2, 6)
    look["lying"] = rng.random() < 0.5
    look["page"] = rng.choice(("linear-gradient(90deg, #fdfbfb 0%, #ebedee 100%)",
                               "linear-gradient(160deg, #fff6e5 0%, #ffe9e3 100%)"))
    look["card"] = card_skin("#ffffff", 1, "#d8d8d8", rng.choice((10, 16)),
                             shadow="0 2px 6px rgba(0,0,0,0.12)")


def style_app_panel(look, rng):
    look["header"] = True
    look["panel"] = True
    look["page"] = rng.choice(("#eef6ee", "#f5efe6", "#eaf1fb"))
    look["card"] = card_skin("#ffffff", rng.choice((0, 1)), "#c9c9c9", 8,
                             shadow=rng.choice(("0 1px 3px rgba(0,0,0,0.2)", "none")))
    look["small_card"] = card_skin("#ffffff", 1, "#c9c9c9", 3)
    set_palette(look, rng, tuple(PALETTES))


def style_jpeg_felt(look, rng):
    look["jpeg"] = True
    look["quality"] = rng.choice((55, 65, 75, 85))
    look["page"] = rng.choice(("#f0f0f0", "#2b2b2b"))
    if look["page"] == "#2b2b2b":
        look["text"] = "#eeeeee"
    look["table_back"] = rng.choice(("#0b6e3b", "#145a32", "#1d5e8c"))
    look["card"] = card_skin("#ffffff", 0, radius=rng.choice((6, 10)),
                             shadow="2px 2px 0 rgba(0,0,0,0.35)")


def style_thin_lines(look, rng):
    look["stroke"] = rng.choice((1, 1.25))
    look["shade"] = pick_shade(rng, ("stripes", "hatch"))
    look["shade"]["width"] = rng.choice((0.6, 0.8))
    look["card_height_px"] = rng.uniform(75, 120)
    look["card"] = card_skin("#ffffff", 1, "#e0e0e0", 6, shadow="0 0 0 1px rgba(0,0,0,0.04)")
    set_palette(look, rng, tuple(PALETTES))


STYLES = {
    "plain-border": style_plain_border,
    "soft-shadow": style_soft_shadow,
    "figures-only": style_figures_only,
    "dark-theme": style_dark_theme,
    "material": style_material,
    "lying-hatch": style_lying_hatch,
    "fifteen-small": style_fifteen_small,
    "two-rows": style_two_rows,
    "app-panel": style_app_panel,
    "jpeg-felt": style_jpeg_felt,
    "thin-lines": style_thin_lines,
}


# ---------------------------------------------------------------- one page

def third_of_set(a, b):
    return tuple((-x - y) % 3 for x, y in zip(a, b))


def found_sets(rng, taken, n):
    """n sets of three cards that are not on the table, for the panel of sets already found."""
    sets = []
    while len(sets) < n:
        a, b = rng.sample([c for c in ALL_CARDS if c not in taken], 2)
        c = third_of_set(a, b)
        if c not in taken:
            sets.append((a, b, c))
            taken.update((a, b, c))
    return sets


def button(x, y, text, look):
    return (f'<div class="button" style="left:{x}px;top:{y}px;background:{look["accent"]}">'
            f'{escape(text)}</div>')


def device_pixel(css, scale):
    """Where Chromium puts an edge at css pixels: on the nearest device pixel, halves upwards."""
    return math.floor(css * scale + 0.5)


def build_page(style, seed):
    """The page's HTML, its size in CSS pixels, the scale to render it at and the truth."""
    rng = random.Random(f"{style}:{seed}")
    look = base_look(rng)
    STYLES[style](look, rng)
    scale = rng.choice(SCALES)
    rows, cols = look["grid"]
    cards = rng.sample(ALL_CARDS, rows * cols)

    card_h = round(look["card_height_px"] / scale)   # in CSS pixels
    if look["lying"]:
        height, width = card_h, round(card_h / look["aspect"])
    else:
        height, width = card_h, round(card_h * look["aspect"])
    gap = max(4, round(look["gap_rel"] * min(width, height)))

    margin = rng.randint(16, 40)
    header_h = rng.randint(48, 64) if look["header"] else 0
    pad = rng.randint(12, 24) if look["table_back"] else 0
    x0, y0 = margin + pad, margin + header_h + pad
    table_w = cols * width + (cols - 1) * gap
    table_h = rows * height + (rows - 1) * gap
    body, truth_cards = [], []
    if look["table_back"]:
        body.append(f'<div class="felt" style="left:{margin}px;top:{margin + header_h}px;'
                    f'width:{table_w + 2 * pad}px;height:{table_h + 2 * pad}px;'
                    f'background:{look["table_back"]}"></div>')
    for k, card in enumerate(cards):
        r, c = divmod(k, cols)
        x, y = x0 + c * (width + gap), y0 + r * (height + gap)
        body.append(card_div(card, x, y, width, height, look, f"s{k}"))
        left, top = device_pixel(x, scale), device_pixel(y, scale)
        truth_cards.append({
            "box": [left, top, device_pixel(x + width, scale) - left,
                    device_pixel(y + height, scale) - top],
            "count": COUNTS[card[0]], "colour": COLOURS[card[1]], "shape": SHAPES[card[2]],
            "fill": FILLS[card[3]],
        })

    page_w = x0 + table_w + pad + margin
    page_h = y0 + table_h + pad + margin + 28
    note = rng.choice(("Kaarten over: 69", "Sets gevonden: 1", "Zoek een set van drie kaarten."))
    body.append(f'<div class="text" style="left:{margin}px;top:{y0 + table_h + pad + 8}px">'
                f'{escape(note)}</div>')
    if look["header"]:
        body.append(f'<div class="title" style="left:{margin}px;top:{margin}px">'
                    f'{escape(rng.choice(("Sets zoeken", "Set!", "Drie kaarten")))}</div>')
        bx = margin + 210
        for text in ("Nieuwe tafel", "Hint", "Controle"):
            body.append(button(bx, margin + 6, text, look))
            bx += 30 + 9 * len(text)
        page_w = max(page_w, bx + margin)
    if look["panel"]:
        small_h = max(24, round(height * rng.uniform(0.35, 0.45)))
        small_w = round(small_h * width / height)
        panel_x = x0 + table_w + pad + max(40, gap * 3)
        body.append(f'<div class="text" style="left:{panel_x}px;top:{y0 - 4}px">'
                    f'Gevonden sets</div>')
        sets = found_sets(rng, set(cards), rng.randint(1, 3))
        for i, found in enumerate(sets):
            for j, card in enumerate(found):
                body.append(card_div(card, panel_x + j * (small_w + 6),
                                     y0 + 24 + i * (small_h + 12), small_w, small_h, look,
                                     f"f{i}{j}", small=True))
        page_w = max(page_w, panel_x + max(3 * small_w + 12, 130) + margin)
        page_h = max(page_h, y0 + 24 + len(sets) * (small_h + 12) + margin)
    page_w, page_h = -(-page_w // 4) * 4, -(-page_h // 4) * 4   # whole pixels at every scale

    html = f"""<!doctype html>
<html lang="nl"><head><meta charset="utf-8"><title>{escape(style)} {seed}</title>
<style>
html, body {{ margin: 0; padding: 0; overflow: hidden; }}
body {{ width: {page_w}px; height: {page_h}px; background: {look["page"]};
        font-family: {FONTS}; color: {look["text"]}; position: relative; }}
.card, .felt, .text, .title, .button {{ position: absolute; box-sizing: border-box; }}
.card svg {{ position: absolute; left: 0; top: 0; display: block; }}
.felt {{ border-radius: 12px; }}
.title {{ font-size: 24px; font-weight: bold; }}
.text {{ font-size: 14px; white-space: nowrap; }}
.button {{ font-size: 14px; color: #ffffff; padding: 8px 14px; border-radius: 6px; }}
</style></head>
<body>
{chr(10).join(body)}
</body></html>
"""
    truth = {
        "style": style, "seed": seed, "width": round(page_w * scale),
        "height": round(page_h * scale), "scale": scale,
        "format": "jpeg" if look["jpeg"] else "png",
        "quality": look["quality"] if look["jpeg"] else None,
        "grid": [rows, cols], "lying": look["lying"], "card_height_px": round(height * scale),
        "shade": look["shade"]["kind"], "palette": [look["palette"][i] for i in range(3)],
        "panel": look["panel"], "cards": truth_cards,
    }
    return html, (page_w, page_h), truth


# ---------------------------------------------------------------- rendering

def find_chromium():
    for name in ("chromium", "chromium-browser"):
        path = shutil.which(name)
        if path:
            return path
    sys.exit("chromium not found on PATH")


def render(chromium, html_path, png_path, size, scale):
    """Chromium's screenshot of the page at the given size in CSS pixels and display scale."""
    profile = tempfile.mkdtemp(prefix="drawpages-")
    command = [chromium, "--headless", f"--screenshot={png_path}",
               f"--window-size={size[0]},{size[1]}", f"--force-device-scale-factor={scale}",
               "--hide-scrollbars", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--disable-extensions", "--mute-audio", f"--user-data-dir={profile}",
               # The pages hold all they show; any fetch at all goes to a closed port.
               "--proxy-server=http://127.0.0.1:9"]
    if os.geteuid() == 0:
        command.append("--no-sandbox")      # Chromium's sandbox refuses to run as root
    command.append("file://" + os.path.abspath(html_path))
    try:
        for _ in range(2):
            if os.path.exists(png_path):
                os.remove(png_path)
            try:
                subprocess.run(command, capture_output=True, timeout=60)
            except subprocess.TimeoutExpired:
                continue
            if os.path.exists(png_path):
                return
        raise RuntimeError(f"chromium wrote no screenshot of {html_path}")
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def draw_one(chromium, out, style, seed):
    html, size, truth = build_page(style, seed)
    base = os.path.join(out, f"{style}-{seed:03d}")
    with open(base + ".html", "w", encoding="utf-8") as f:
        f.write(html)
    png = base + ".png"
    render(chromium, base + ".html", png, size, truth["scale"])
    with Image.open(png) as shot:
        if shot.size != (truth["width"], truth["height"]):
            raise RuntimeError(f"{png}: screenshot is {shot.size}, the page "
                               f"{truth['width']}x{truth['height']}")
        if truth["format"] == "jpeg":
            shot.convert("RGB").save(base + ".jpg", quality=truth["quality"])
    if truth["format"] == "jpeg":
        os.remove(png)
    with open(base + ".json", "w", encoding="utf-8") as f:
        json.dump(truth, f, indent=1)


def main():
    ap = argparse.ArgumentParser(description="Tables of cards as web pages rendered by Chromium.")
    ap.add_argument("--tables", type=int, default=1, help="tables per style")
    ap.add_argument("--first", type=int, default=1, help="the first seed")
    ap.add_argument("--style", help="this style alone")
    ap.add_argument("--out", help="the folder for the pages, pictures and truths")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--list", action="store_true", help="list the styles")
    a = ap.parse_args()
    if a.list:
        print("\n".join(STYLES))
        return 0
    if not a.out:
        ap.error("--out is needed")
    if a.style and a.style not in STYLES:
        ap.error(f"no style named {a.style}; --list names them")
    styles = [a.style] if a.style else list(STYLES)
    os.makedirs(a.out, exist_ok=True)
    chromium = find_chromium()
    jobs = [(s, seed) for s in styles for seed in range(a.first, a.first + a.tables)]
    start = time.monotonic()
    with ThreadPoolExecutor(max(1, a.jobs)) as ex:
        list(ex.map(lambda job: draw_one(chromium, a.out, *job), jobs))
    print(f"wrote {len(jobs)} pictures to {a.out} in {time.monotonic() - start:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
