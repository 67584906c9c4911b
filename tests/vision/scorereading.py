#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads a folder of pictures of tables with readcards and scores each place against the truth.

  scorereading.py DIR [--reader PATH] [--faults DIR] [--jobs N] [--least-whole SHARE]
                  [--least-tables-whole SHARE]

Beside each picture (PNG or JPEG) lies its truth, a JSON file of the same base name: the style,
the seed and the table's cards in the order of their places ("cards": each with its "box"
[x, y, w, h] in the picture's pixels, "count" 1..3, "colour", "shape" and "fill").

The reader's k-th place is the truth's k-th slot. Only the first 12 places and slots count: the
card table has 12. A place with at least one value read is paired with the card whose box it
overlaps by at least half of their union, the largest overlaps first, each card once. Paired with
its own slot's card, its values are compared; paired with another slot's card, it is a card in
another slot; paired with none, an extra card. A place with no value read is a place left
empty. A card of slots 1..12 that is neither in its own place nor in another is missed.

Exits with 1 on a wrong value, a card in another slot, an extra card, a picture the reader gave
no answer for, or when fewer than SHARE of the cards are whole in their slot (--least-whole,
default 0.95) or of the tables read whole (--least-tables-whole, default 0).
"""
import argparse
import glob
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import time
from collections import OrderedDict, defaultdict
from concurrent.futures import ThreadPoolExecutor

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "tools",
                      "readcards")
SLOTS = 12
WORDS = {
    "count": {"één": 1, "twee": 2, "drie": 3},
    "colour": {"rood": "red", "groen": "green", "blauw": "purple"},
    "shape": {"ovaal": "oval", "ruit": "diamond", "golf": "wave"},
    "fill": {"open": "open", "half": "shaded", "vol": "solid"},
}
KEYS = ("count", "colour", "shape", "fill")
PICTURE_ENDINGS = (".png", ".jpg", ".jpeg")
HEAD = re.compile(r"^(.*): (\d+) cards?$")
LINE = re.compile(r"^(\d+) (\S+) (\S+) (\S+) (\S+) at (-?\d+),(-?\d+) (\d+)x(\d+)$")


def parse_card(m):
    k, n, c, s, f, x, y, w, h = m.groups()
    card = {"k": int(k), "box": [int(x), int(y), int(w), int(h)]}
    for key, word in zip(KEYS, (n, c, s, f)):
        if word == "-":
            card[key] = None
        else:                      # an unknown word counts as a wrong value
            card[key] = WORDS[key].get(word, "?" + word)
    return card


def parse_output(text):
    """readcards --where output -> {path: [places]}; unparsable lines kept under '#junk'."""
    out, cur = OrderedDict(), None
    for line in text.splitlines():
        m = HEAD.match(line)
        if m:
            cur = m.group(1)
            out[cur] = []
            continue
        m = LINE.match(line.strip())
        if m and cur is not None:
            out[cur].append(parse_card(m))
        elif line.strip():
            out.setdefault("#junk", []).append(line)
    return out


def run_reader(reader, paths):
    for attempt in range(20):        # the binary may be being rebuilt at this moment
        try:
            p = subprocess.run([reader, "--where", *paths], capture_output=True, text=True)
            break
        except OSError:
            if attempt == 19:
                raise
            time.sleep(3)
    res = parse_output(p.stdout)
    for path in paths:
        if path not in res:
            res[path] = None       # the reader said nothing about it (crash / error)
    return res


def iou(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    ix = max(0, min(ax + aw, bx + bw) - max(ax, bx))
    iy = max(0, min(ay + ah, by + bh) - max(ay, by))
    inter = ix * iy
    union = aw * ah + bw * bh - inter
    return inter / union if union > 0 else 0.0


def pair_by_overlap(truth, read, least=0.5):
    """Greedy, largest overlap first, each once. Returns {read index: truth index}."""
    pairs = sorted(((iou(t["box"], r["box"]), i, j) for i, t in enumerate(truth)
                    for j, r in enumerate(read)), reverse=True)
    taken_truth, paired = set(), {}
    for overlap, i, j in pairs:
        if overlap < least:
            break
        if i in taken_truth or j in paired:
            continue
        taken_truth.add(i)
        paired[j] = i
    return paired


def desc(card):
    return " ".join("-" if card[k] is None else str(card[k]) for k in KEYS)


def score_table(truth, places):
    """The counts of one picture, the lines that describe its faults, and those that name the
    values it left empty."""
    c = defaultdict(int)
    faults = []
    notes = []
    cards = truth["cards"]
    slots = min(SLOTS, len(cards))
    c["tables"] = 1
    c["cards"] = slots
    if places is None:
        c["missed"] = slots
        c["no_answer"] = 1
        return c, ["NO ANSWER from the reader"], notes
    read = [p for p in places if p["k"] <= SLOTS and any(p[k] is not None for k in KEYS)]
    paired = pair_by_overlap(cards, read)
    in_place = set()
    for j, r in enumerate(read):
        slot = r["k"] - 1
        if j not in paired:
            c["extra"] += 1
            faults.append(f"EXTRA in place {r['k']}: {desc(r)} at {r['box']}, no card there")
            continue
        i = paired[j]
        if i != slot:
            c["other_slot"] += 1
            faults.append(f"OTHER SLOT: card {i + 1} ({desc(cards[i])}) read in place {r['k']}")
            continue
        in_place.add(i)
        empty = sum(r[k] is None for k in KEYS)
        wrong = [k for k in KEYS if r[k] is not None and r[k] != cards[i][k]]
        c["empty"] += empty
        c["wrong"] += len(wrong)
        for k in wrong:
            faults.append(f"WRONG {k} in place {r['k']}: read {r[k]}, truth {cards[i][k]}"
                          f"   read={desc(r)} truth={desc(cards[i])}")
        if empty:
            notes.append(f"empty in place {r['k']}: read={desc(r)} truth={desc(cards[i])}")
        if not empty and not wrong:
            c["whole"] += 1
    elsewhere = set(paired.values()) - in_place
    c["missed"] = sum(1 for i in range(slots) if i not in in_place and i not in elsewhere)
    if c["whole"] == slots and not c["extra"] and not c["other_slot"]:
        c["tables_whole"] = 1
    return c, faults, notes


COLUMNS = [("tables", "tables"), ("tables_whole", "t.whole"), ("cards", "cards"),
           ("whole", "whole"), ("empty", "empty"), ("wrong", "WRONG"),
           ("other_slot", "OTHER"), ("missed", "missed"), ("extra", "EXTRA")]


def print_table(rows):
    w = max(len(n) for n in rows) + 1
    print("style".ljust(w) + "".join(h.rjust(9) for _, h in COLUMNS))
    for name, c in rows.items():
        print(name.ljust(w) + "".join(str(c.get(k, 0)).rjust(9) for k, _ in COLUMNS))
    total = rows["TOTAL"]
    print(f"\ntables read whole {share(total, 'tables_whole', 'tables')}, cards whole in their "
          f"slot {share(total, 'whole', 'cards')}")


def share(c, part, whole):
    return f"{100 * c[part] / c[whole]:.2f} %" if c[whole] else "-"


def picture_of(truth_path):
    base = truth_path[:-len(".json")]
    for ending in PICTURE_ENDINGS:
        if os.path.exists(base + ending):
            return base + ending
    return None


def describe(truth):
    """The truth's own notes about the picture (size, format, style choices), for fault lines."""
    notes = [f"{k}={v}" for k, v in truth.items() if k not in ("cards", "style", "seed")
             and not isinstance(v, (dict, list))]
    return ", ".join(notes)


def main():
    ap = argparse.ArgumentParser(description="Scores readcards on pictures with a truth file.")
    ap.add_argument("dir")
    ap.add_argument("--reader", default=READER)
    ap.add_argument("--faults", help="copy the pictures with a fault (and their truth) here")
    ap.add_argument("--empty", action="store_true", help="name the values left empty too")
    ap.add_argument("--least-whole", type=float, default=0.95)
    ap.add_argument("--least-tables-whole", type=float, default=0.0)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--batch", type=int, default=25)
    a = ap.parse_args()
    truths = OrderedDict()
    for truth_path in sorted(glob.glob(os.path.join(a.dir, "*.json"))):
        picture = picture_of(truth_path)
        if picture is None:
            sys.exit(f"no picture beside {truth_path}")
        with open(truth_path, encoding="utf-8") as f:
            truths[picture] = json.load(f)
    if not truths:
        sys.exit("no truth files in " + a.dir)
    with open(a.reader, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()[:16]
    mtime = time.strftime('%Y-%m-%d %H:%M:%S', time.localtime(os.stat(a.reader).st_mtime))
    print(f"reader {a.reader}  sha256 {digest}  mtime {mtime}")
    paths = list(truths)
    batches = [paths[i:i + a.batch] for i in range(0, len(paths), a.batch)]
    results = {}
    with ThreadPoolExecutor(max(1, a.jobs)) as ex:
        for res in ex.map(lambda b: run_reader(a.reader, b), batches):
            if res.get("#junk"):
                print("unparsed reader lines:", *res["#junk"][:5], sep="\n  ", file=sys.stderr)
            results.update({k: v for k, v in res.items() if not k.startswith("#")})
    per_style = OrderedDict()
    total = defaultdict(int)
    faulty = []
    for path in paths:
        t = truths[path]
        c, faults, notes = score_table(t, results.get(path))
        style = per_style.setdefault(t["style"], defaultdict(int))
        for k, v in c.items():
            style[k] += v
            total[k] += v
        if faults:
            faulty.append(path)
        shown = faults + notes if a.empty else faults
        if shown:
            print(f"{path}  ({describe(t)})")
            for line in shown:
                print("    " + line)
    rows = OrderedDict(sorted(per_style.items()))
    rows["TOTAL"] = total
    print()
    print_table(rows)
    if a.faults:
        os.makedirs(a.faults, exist_ok=True)
        for path in faulty:
            shutil.copy(path, a.faults)
            shutil.copy(os.path.splitext(path)[0] + ".json", a.faults)
        print(f"{len(faulty)} pictures with a fault copied to {a.faults}")
    failed = []
    for key in ("wrong", "other_slot", "extra", "no_answer"):
        if total[key]:
            failed.append(f"{total[key]} {key.replace('_', ' ')}")
    if total["whole"] < a.least_whole * total["cards"]:
        failed.append(f"cards whole below {a.least_whole}")
    if total["tables_whole"] < a.least_tables_whole * total["tables"]:
        failed.append(f"tables whole below {a.least_tables_whole}")
    if failed:
        print("FAILED: " + "; ".join(failed))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
