#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Draws the pictures without cards in this folder, which the reader must read no card from:
pages and screens rendered by headless Chromium from pages written here (text, a form, a grid of
tiles, a chart), and scenes drawn with numpy as a camera might see them. Each seed draws the same
picture again.

  drawnocards.py [--out DIR]        (DIR defaults to this script's folder)
"""
import argparse
import math
import os
import random
import sys
import tempfile

import numpy as np
from PIL import Image, ImageFilter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "webdrawing"))
from drawpages import find_chromium, render  # noqa: E402

WORDS = ("the of and a to in is you that it he was for on are as with his they at be this have "
         "from or one had by word but not what all were we when your can said there use an each "
         "which she do how their if will up other about out many then them these so some her "
         "would make like him into time has look two more write go see number no way could people "
         "my than first water been call who oil its now find long down day did get come made may "
         "part over new sound take only little work know place year live me back give most very "
         "after thing our just name good sentence man think say great where help through much "
         "before line right too mean old any same tell boy follow came want show also around "
         "form three small set put end does another well large must big even such because turn "
         "here why ask went men read need land different home us move try kind hand picture "
         "again change off play spell air away animal house point page letter mother answer").split()

INKS = ("#d0202a", "#1d9a48", "#7a2a9c", "#2456c8", "#e07b00", "#0d8f8f", "#c2185b")


def sentence(rng, words):
    text = " ".join(rng.choice(WORDS) for _ in range(words))
    return text[0].upper() + text[1:] + "."


def text_page(rng):
    """A page of an article: headings in colour, paragraphs, a coloured quote and links."""
    parts = []
    for section in range(4):
        colour = INKS[section % 3]
        parts.append(f'<h2 style="color:{colour}">{sentence(rng, 4)[:-1]}</h2>')
        for _ in range(2):
            words = " ".join(
                f'<a href="#" style="color:{rng.choice(INKS)}">{w}</a>' if rng.random() < 0.05
                else w for w in sentence(rng, 60).split())
            parts.append(f"<p>{words}</p>")
        parts.append(f'<blockquote style="border-left:6px solid {colour};color:{colour}">'
                     f"{sentence(rng, 20)}</blockquote>")
    return f"""<html><body style="margin:40px 120px;font:16px/1.5 serif;background:#fdfdfb">
<h1 style="font:bold 34px sans-serif;color:#7a2a9c">{sentence(rng, 5)[:-1]}</h1>
{''.join(parts)}</body></html>"""


def form_page(rng):
    """A settings window: a toolbar of round coloured icons, fields, switches and buttons."""
    icons = "".join(
        f'<span style="display:inline-block;width:28px;height:28px;border-radius:50%;'
        f'background:{INKS[i % len(INKS)]};margin:10px"></span>' for i in range(9))
    rows = []
    for index in range(7):
        on = rng.random() < 0.5
        rows.append(f"""<div style="display:flex;align-items:center;margin:14px 0">
<label style="width:260px">{sentence(rng, 3)[:-1]}</label>
<input value="{sentence(rng, 2)[:-1]}" style="width:300px;padding:6px;border:1px solid #aaa">
<span style="margin-left:30px;display:inline-block;width:44px;height:24px;border-radius:12px;
background:{'#1d9a48' if on else '#ccc'}"></span></div>""")
    buttons = "".join(
        f'<button style="margin:8px;padding:10px 26px;border:0;border-radius:6px;color:white;'
        f'background:{c};font:15px sans-serif">{w}</button>'
        for c, w in zip(INKS[:4], ("Opslaan", "Annuleren", "Verwijderen", "Help")))
    return f"""<html><body style="margin:0;font:15px sans-serif;background:#eceff1">
<div style="background:#37474f;height:48px">{icons}</div>
<div style="margin:30px 60px;padding:20px 40px;background:white;border-radius:8px;
box-shadow:0 2px 6px #999">{''.join(rows)}{buttons}</div></body></html>"""


def tiles_page(rng):
    """A dashboard of white tiles in a grid, each with a coloured round badge, a number and words:
    rounded light rectangles in rows and columns, as cards lie, with a mark of colour on each."""
    tiles = []
    for index in range(12):
        colour = INKS[index % 3]
        tiles.append(f"""<div style="background:white;border-radius:12px;padding:18px;
box-shadow:0 1px 4px #888;height:170px">
<div style="width:46px;height:46px;border-radius:50%;background:{colour}"></div>
<div style="font:bold 30px sans-serif;color:{colour};margin-top:12px">{rng.randint(3, 9999)}</div>
<div style="color:#555">{sentence(rng, 3)[:-1]}</div></div>""")
    return f"""<html><body style="margin:30px;font:15px sans-serif;background:#dfe4ea">
<div style="display:grid;grid-template-columns:repeat(4,1fr);gap:24px">{''.join(tiles)}</div>
</body></html>"""


def chart_page(rng):
    """A report with a bar chart, a pie chart and a legend, in the cards' three colours."""
    bars = "".join(
        f'<rect x="{40 + i * 52}" y="{300 - h}" width="36" height="{h}" fill="{INKS[i % 3]}"/>'
        for i, h in enumerate(rng.randint(40, 260) for _ in range(10)))
    angle, slices = 0.0, []
    for share, colour in zip((0.45, 0.35, 0.2), INKS[:3]):
        end = angle + share * 2 * math.pi
        x0, y0 = 150 + 120 * math.cos(angle), 160 + 120 * math.sin(angle)
        x1, y1 = 150 + 120 * math.cos(end), 160 + 120 * math.sin(end)
        large = 1 if share > 0.5 else 0
        slices.append(f'<path d="M150,160 L{x0:.1f},{y0:.1f} A120,120 0 {large} 1 {x1:.1f},'
                      f'{y1:.1f} Z" fill="{colour}"/>')
        angle = end
    legend = "".join(
        f'<li style="color:{c}">&#9679; <span style="color:#333">{sentence(rng, 2)[:-1]}</span>'
        f"</li>" for c in INKS[:3])
    return f"""<html><body style="margin:40px;font:15px sans-serif;background:white">
<h2>{sentence(rng, 4)[:-1]}</h2><p>{sentence(rng, 30)}</p>
<svg width="600" height="320" style="border:1px solid #ddd">{bars}</svg>
<svg width="320" height="320">{''.join(slices)}</svg><ul>{legend}</ul>
<p>{sentence(rng, 40)}</p></body></html>"""


def playing_cards_page(rng):
    """A hand of playing cards of another game on green felt: white cards with rounded corners,
    their ranks in the corners and red or black suit signs, some of them as many as three."""
    suits = (("&#9830;", "#d0202a"), ("&#9829;", "#d0202a"), ("&#9824;", "#111"), ("&#9827;", "#111"))
    cards = []
    for rank, pips in (("A", 1), ("2", 2), ("3", 3), ("7", 7), ("K", 0)):
        sign, colour = rng.choice(suits)
        middle = "".join(f'<div style="font-size:44px;line-height:48px">{sign}</div>'
                         for _ in range(max(pips if pips <= 3 else 0, 1 if pips == 0 else 0)))
        if pips > 3:
            middle = '<div style="font-size:30px;line-height:34px;columns:2">' + \
                     "".join(f"<div>{sign}</div>" for _ in range(pips)) + "</div>"
        if pips == 0:
            middle = f'<div style="font:bold 64px serif">{rank}</div>'
        cards.append(f"""<div style="position:relative;width:150px;height:210px;background:white;
border-radius:12px;box-shadow:2px 2px 6px #0008;margin:18px;display:flex;flex-direction:column;
align-items:center;justify-content:center;color:{colour}">
<div style="position:absolute;left:10px;top:6px;font:bold 22px sans-serif;text-align:center">
{rank}<br>{sign}</div>{middle}
<div style="position:absolute;right:10px;bottom:6px;font:bold 22px sans-serif;text-align:center;
transform:rotate(180deg)">{rank}<br>{sign}</div></div>""")
    return f"""<html><body style="margin:0;background:#1f6b3a;font-family:sans-serif">
<div style="display:flex;flex-wrap:wrap;padding:60px 80px">{''.join(cards)}</div>
<p style="color:white;margin-left:100px;font-size:18px">{sentence(rng, 8)}</p></body></html>"""


PAGES = (("text-page", text_page, (1280, 900), 1), ("settings-form", form_page, (1280, 800), 1),
         ("tiles-dashboard", tiles_page, (1280, 800), 1), ("chart-report", chart_page, (1100, 800), 2),
         ("playing-cards", playing_cards_page, (1100, 500), 1))


def blur(array, radius):
    image = Image.fromarray(np.clip(array, 0, 255).astype(np.uint8))
    return np.asarray(image.filter(ImageFilter.GaussianBlur(radius)), dtype=np.float64)


def landscape(rng, size=(1200, 800)):
    """A hillside under a sky: a gradient, rolling green hills, a red house with a white wall, a
    white cloud, flowers, and a camera's noise and blur."""
    w, h = size
    y = np.arange(h)[:, None] / h
    x = np.arange(w)[None, :] / w
    picture = np.zeros((h, w, 3))
    picture[:] = np.dstack([140 + 80 * y, 180 + 50 * y, np.full_like(y, 245.0)]) * np.ones((1, w, 1))
    for layer in range(3):
        phase = rng.uniform(0, 6.3)
        ridge = 0.45 + 0.1 * layer + 0.06 * np.sin(x * (3 + layer) * math.pi + phase)
        hill = y > ridge
        shade = np.array([40 + 20 * layer, 120 + 25 * layer, 40 + 10 * layer])
        picture[np.broadcast_to(hill, (h, w))] = shade
    cloud = np.zeros((h, w))
    for _ in range(6):
        cx, cy, r = rng.uniform(0.5, 0.8) * w, rng.uniform(0.1, 0.2) * h, rng.uniform(30, 60)
        cloud += np.exp(-(((np.arange(w)[None, :] - cx) ** 2 + (np.arange(h)[:, None] - cy) ** 2)
                          / (2 * r * r)))
    picture += np.clip(cloud, 0, 1)[:, :, None] * (250 - picture)
    hx, hy = int(0.2 * w), int(0.5 * h)
    picture[hy:hy + 120, hx:hx + 170] = (235, 232, 225)
    picture[hy + 40:hy + 90, hx + 30:hx + 70] = (60, 70, 110)
    for row in range(70):
        half = int(row * 1.3)
        picture[hy - 70 + row, hx + 85 - half:hx + 85 + half] = (170, 40, 30)
    for _ in range(400):
        fx, fy = rng.randrange(w), rng.randrange(int(0.75 * h), h - 3)
        picture[fy:fy + 3, fx:fx + 3] = rng.choice(((220, 30, 60), (160, 60, 200), (250, 250, 240)))
    picture = blur(picture, 1.2)
    picture += np.random.default_rng(rng.randrange(1 << 30)).normal(0, 6, picture.shape)
    return picture


def desk(rng, size=(1200, 900)):
    """Sheets of white paper with lines of handwriting-like scribbles in coloured ink, lying
    askew on a wooden desk under uneven light."""
    w, h = size
    y, x = np.mgrid[0:h, 0:w]
    grain = 20 * np.sin(x / 7.0 + 3 * np.sin(y / 60.0))
    picture = np.dstack([120 + grain, 80 + grain * 0.7, 50 + grain * 0.4])
    image = Image.fromarray(np.clip(picture, 0, 255).astype(np.uint8))
    for sheet in range(2):
        paper = Image.new("RGB", (420, 560), (242, 240, 232))
        ink = np.asarray(paper, dtype=np.float64).copy()
        colour = ((40, 60, 160), (190, 30, 40))[sheet]
        for line in range(14):
            cy = 50 + line * 36
            for px in range(40, 380):
                py = int(cy + 6 * math.sin(px / rng.uniform(3, 6)) * rng.uniform(0.5, 1))
                if rng.random() < 0.85:
                    ink[py:py + 2, px] = colour
        paper = Image.fromarray(ink.astype(np.uint8)).rotate(rng.uniform(-25, 25), expand=True,
                                                            fillcolor=(0, 0, 0))
        mask = Image.fromarray((np.asarray(paper).sum(axis=2) > 0).astype(np.uint8) * 255)
        image.paste(paper, (80 + sheet * 520, 120 + sheet * 60), mask)
    picture = np.asarray(image, dtype=np.float64)
    light = 0.75 + 0.35 * np.exp(-((x - 0.3 * w) ** 2 + (y - 0.3 * h) ** 2) / (2 * (0.5 * w) ** 2))
    picture = blur(picture * light[:, :, None], 1.0)
    picture += np.random.default_rng(rng.randrange(1 << 30)).normal(0, 5, picture.shape)
    return picture


SCENES = (("hillside-photo", landscape), ("papers-on-a-desk", desk))


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=os.path.dirname(os.path.abspath(__file__)))
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    chromium = find_chromium()
    for seed, (name, page, size, scale) in enumerate(PAGES, start=1):
        with tempfile.TemporaryDirectory(prefix="drawnocards-") as folder:
            html = os.path.join(folder, name + ".html")
            with open(html, "w", encoding="utf-8") as file:
                file.write(page(random.Random(seed)))
            png = os.path.join(folder, name + ".png")
            render(chromium, html, png, size, scale)
            Image.open(png).convert("RGB").save(os.path.join(a.out, name + ".png"), optimize=True)
    for seed, (name, scene) in enumerate(SCENES, start=101):
        picture = np.clip(scene(random.Random(seed)), 0, 255).astype(np.uint8)
        Image.fromarray(picture).save(os.path.join(a.out, name + ".jpg"), quality=85)
    print(f"wrote {len(PAGES) + len(SCENES)} pictures to {a.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
