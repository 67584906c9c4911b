# SPDX-License-Identifier: MIT
"""The pasted table in the real program's picture box, as a user sees it on X11: a picture on
the X clipboard, Ctrl+V, a click on "Controle", a click into the result table and the Right
arrow key to the second set. The screen is then grabbed, and the set's outline must lie along
the edges of its three cards, where the picture's truth puts them, and along no other card's.
With a folder as the third argument, the window is kept there before the paste and after.
Usage: table_picture_check.py PICTURE.png TRUTH.txt [FOLDER]"""
import os
import re
import subprocess
import sys
import time

from PIL import ImageGrab

from atspitree import descendants, find_application, truth_numbers

OUTLINE = (255, 127, 0)
BOX = (475, 290)


def in_box(boxes, picture_size):
    """Where each card lies in the picture box: the cards' region, widened by an eighth of their
    mean short side and cut to the picture, fitted into the box and centred."""
    margin = round(sum(min(w, h) for _, _, w, h in boxes) / len(boxes) / 8)
    left = max(0, min(x for x, _, _, _ in boxes) - margin)
    top = max(0, min(y for _, y, _, _ in boxes) - margin)
    right = min(picture_size[0], max(x + w for x, _, w, _ in boxes) + margin)
    bottom = min(picture_size[1], max(y + h for _, y, _, h in boxes) + margin)
    scale = min(BOX[0] / (right - left), BOX[1] / (bottom - top), 1.0)
    origin = ((BOX[0] - (right - left) * scale) / 2, (BOX[1] - (bottom - top) * scale) / 2)
    return [(origin[0] + (x - left) * scale, origin[1] + (y - top) * scale, w * scale, h * scale)
            for x, y, w, h in boxes]


def edge_points(card):
    x, y, w, h = card
    points = []
    for share in (0.25, 0.5, 0.75):
        points += [(x + share * w, y), (x + share * w, y + h), (x, y + share * h),
                   (x + w, y + share * h)]
    return points


def outlined_near(shot, point, reach=2):
    """Whether an outline pixel lies within `reach` pixels of `point`."""
    px, py = round(point[0]), round(point[1])
    return any(shot.getpixel((px + dx, py + dy)) == OUTLINE
               for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1)
               if 0 <= px + dx < shot.width and 0 <= py + dy < shot.height)


def wait_for(condition, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not condition():
        time.sleep(0.1)
    return condition()


def click(control, at=None):
    extents = control.queryComponent().getExtents(0)
    x, y = at if at else (extents.x + extents.width // 2, extents.y + extents.height // 2)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True,
                   timeout=10)


def grab(control):
    """What the screen shows of a control."""
    extents = control.queryComponent().getExtents(0)
    return ImageGrab.grab(bbox=(extents.x, extents.y, extents.x + extents.width,
                                extents.y + extents.height), xdisplay=os.environ["DISPLAY"])


picture, truth_file = sys.argv[1], sys.argv[2]
folder = sys.argv[3] if len(sys.argv) > 3 else None
boxes = truth_numbers(truth_file, r"box (-?\d+),(-?\d+) (\d+)x(\d+)")
with open(truth_file, encoding="utf-8") as lines:
    size = tuple(int(n) for n in re.search(r"picture (\d+) x (\d+)", lines.readline()).groups())

application = find_application("sethulp")
controls = list(descendants(application))
by_name = {control.name: control for control in controls}
main_window = next(c for c in application if c is not None and c.name == "Set")
image = next(c for c in controls if c.name.startswith("voorbeeld van een dagpuzzel"))
results = by_name["gevonden sets"]
message = next(c for c in controls if c.getRoleName() == "label" and c.description == "melding")
window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Set$"],
                        capture_output=True, text=True, check=True, timeout=20).stdout.split()[0]
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False, timeout=10)
if folder:
    grab(main_window).save(f"{folder}/window-before.png")

with open(picture, "rb") as data:
    subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-i"], stdin=data,
                   check=True)
subprocess.run(["xdotool", "key", "--window", window, "ctrl+v"], check=True, timeout=10)
failures = []
if not wait_for(lambda: "kaarten" in message.name):
    failures.append(f"after Ctrl+V the message line reads {message.name!r}")
if not wait_for(lambda: image.name.startswith("Geplakte afbeelding met 12 kaarten")):
    failures.append(f"after Ctrl+V the picture is named {image.name!r}")

click(by_name["Controle"])
table = results.queryTable()
wait_for(lambda: table.getAccessibleAt(0, 0).name == "1")
first = table.getAccessibleAt(1, 0).queryComponent().getExtents(0)
click(results, (first.x + first.width // 2, first.y + first.height // 2))
subprocess.run(["xdotool", "key", "--window", window, "Right"], check=True, timeout=10)
chosen = [row for row in range(1, 13) if table.getAccessibleAt(row, 1).name == str(row)]
if len(chosen) != 3:
    failures.append(f"the result table's second column holds {chosen}")
if not wait_for(lambda: image.name.endswith(" omlijnd")):
    failures.append(f"after the Right arrow key the picture is named {image.name!r}")
time.sleep(0.3)

shot = grab(image)
if folder:
    shot.save(f"{folder}/picture-after.png")
    grab(main_window).save(f"{folder}/window-after.png")
for card, place in enumerate(in_box(boxes, size), start=1):
    hits = sum(outlined_near(shot, point) for point in edge_points(place))
    if card in chosen and hits < 11:
        failures.append(f"card {card} of the set: the outline along {hits} of its 12 points")
    if card not in chosen and hits > 3:
        failures.append(f"card {card}, not in the set: the outline along {hits} of 12 points")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"set {chosen} outlined on the pasted table where the truth puts its cards;"
      f" {message.name!r}; {image.name!r}")
