#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads the pictures that drawtables.py wrote with readcards and compares them with their truth.

  scorereading.py DIR [--reader PATH] [--faults FILE] [--jobs N] [--least-whole SHARE]

Exits with 1 when a value is wrong, a card is extra or out of order, or fewer than SHARE of
the cards (0..1, default 0.95) are read whole.
"""
import argparse
import glob
import json
import os
import re
import subprocess
import sys
import time
import hashlib
from collections import OrderedDict, defaultdict
from concurrent.futures import ThreadPoolExecutor

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "build",
                      "tools", "readcards")
WORDS = {
    "count": {"één": 1, "twee": 2, "drie": 3},
    "colour": {"rood": "red", "groen": "green", "blauw": "purple"},
    "shape": {"ovaal": "oval", "ruit": "diamond", "golf": "wave"},
    "fill": {"open": "open", "half": "shaded", "vol": "solid"},
}
KEYS = ("count", "colour", "shape", "fill")
HEAD = re.compile(r"^(.*): (\d+) cards?$")
LINE = re.compile(r"^(\d+) (\S+) (\S+) (\S+) (\S+) at (-?\d+),(-?\d+) (\d+)x(\d+)$")


def parse_card(m):
    k, n, c, s, f, x, y, w, h = m.groups()
    card = {"k": int(k), "box": [int(x), int(y), int(w), int(h)], "bad_words": []}
    for key, word in zip(KEYS, (n, c, s, f)):
        if word == "-":
            card[key] = None
        elif word in WORDS[key]:
            card[key] = WORDS[key][word]
        else:                      # an unknown word counts as a wrong value
            card[key] = "?" + word
    return card


def parse_output(text):
    """readcards --where output -> {path: [cards]}; unparsable lines kept under '#junk'."""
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
            res[path] = None       # reader said nothing about it (crash / error)
    res.setdefault("#stderr", p.stderr)
    res["#rc"] = p.returncode
    return res


def iou(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    ix = max(0, min(ax + aw, bx + bw) - max(ax, bx))
    iy = max(0, min(ay + ah, by + bh) - max(ay, by))
    inter = ix * iy
    union = aw * ah + bw * bh - inter
    return inter / union if union > 0 else 0.0


def match(truth, read, thr=0.5):
    """Greedy best-first pairing by IoU >= thr. Returns {truth_index: read_index}."""
    pairs = sorted(((iou(t["box"], r["box"]), i, j) for i, t in enumerate(truth)
                    for j, r in enumerate(read)), reverse=True)
    ti, rj, m = set(), set(), {}
    for v, i, j in pairs:
        if v < thr:
            break
        if i in ti or j in rj:
            continue
        ti.add(i)
        rj.add(j)
        m[i] = j
    return m


def score_table(truth, read):
    """Counts for one picture, plus fault lines."""
    c = defaultdict(int)
    faults = []
    cards = truth["cards"]
    c["tables"] = 1
    c["drawn"] = len(cards)
    if read is None:
        c["missed"] = len(cards)
        c["no_output"] = 1
        return c, ["reader gave no result"]
    m = match(cards, read)
    c["read"] = len(read)
    for i, t in enumerate(cards):
        if i not in m:
            c["missed"] += 1
            continue
        r = read[m[i]]
        whole = True
        for key in KEYS:
            if r[key] is None:
                c["empty"] += 1
                whole = False
            elif r[key] != t[key]:
                c["wrong"] += 1
                whole = False
                faults.append(f"WRONG card {i + 1} (read as #{r['k']}) {key}: read {r[key]}, truth {t[key]}"
                              f"   truth={desc(t)} read={desc(r)} box={t['box']}")
        if whole:
            c["whole"] += 1
    matched_read = set(m.values())
    for j, r in enumerate(read):
        if j not in matched_read:
            c["extra"] += 1
            faults.append(f"EXTRA read #{r['k']} {desc(r)} at {r['box']} (no drawn card there)")
    order = [i for j, r in sorted(enumerate(read), key=lambda jr: jr[1]["k"])
             for i in [next((ti for ti, rj in m.items() if rj == j), None)] if i is not None]
    if order != sorted(order):
        c["out_of_order"] = 1
    return c, faults


def desc(card):
    return " ".join(str(card[k]) if card[k] is not None else "-" for k in KEYS)


COLS = [("tables", "tables"), ("drawn", "drawn"), ("whole", "whole"), ("empty", "empty"),
        ("wrong", "WRONG"), ("missed", "missed"), ("extra", "extra"), ("out_of_order", "order")]


def print_table(rows, file):
    w = max(len(n) for n in rows) + 1
    print("style".ljust(w) + "".join(h.rjust(8) for _, h in COLS), file=file)
    for name, c in rows.items():
        print(name.ljust(w) + "".join(str(c.get(k, 0)).rjust(8) for k, _ in COLS), file=file)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("dir")
    ap.add_argument("--reader", default=READER)
    ap.add_argument("--faults", help="write the pictures with a wrong value or extra card here")
    ap.add_argument("--least-whole", type=float, default=0.95)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--batch", type=int, default=25)
    a = ap.parse_args()
    truths = {}
    for jf in sorted(glob.glob(os.path.join(a.dir, "*.json"))):
        t = json.load(open(jf))
        truths[os.path.join(a.dir, t["picture"])] = t
    if not truths:
        sys.exit("no truth files in " + a.dir)
    paths = list(truths)
    st = os.stat(a.reader)
    print(f"reader {a.reader}  sha256 {hashlib.sha256(open(a.reader, 'rb').read()).hexdigest()[:16]}"
          f"  mtime {time.strftime('%Y-%m-%d %H:%M:%S', time.localtime(st.st_mtime))}")
    batches = [paths[i:i + a.batch] for i in range(0, len(paths), a.batch)]
    results = {}
    with ThreadPoolExecutor(a.jobs) as ex:
        for res in ex.map(lambda b: run_reader(a.reader, b), batches):
            if res.get("#junk"):
                print("unparsed reader lines:", *res["#junk"][:5], sep="\n  ", file=sys.stderr)
            results.update({k: v for k, v in res.items() if not k.startswith("#")})
    per_style = OrderedDict()
    total = defaultdict(int)
    fault_lines = []
    for path in paths:
        t = truths[path]
        c, faults = score_table(t, results.get(path))
        st = per_style.setdefault(t["style"], defaultdict(int))
        for k, v in c.items():
            st[k] += v
            total[k] += v
        bad = [f for f in faults if f.startswith(("WRONG", "EXTRA", "reader"))]
        if bad:
            fault_lines.append(f"{path}  ({t['format']}{'' if t['quality'] is None else ' q' + str(t['quality'])},"
                               f" long side {t['long_side_px']:.0f}px, shade={t['shade']}, wave={t['wave']},"
                               f" lying={t['lying']}, bg={t['bg']})")
            fault_lines += ["    " + f for f in bad]
    rows = OrderedDict(sorted(per_style.items()))
    rows["TOTAL"] = total
    print_table(rows, sys.stdout)
    if a.faults:
        with open(a.faults, "w") as f:
            f.write("\n".join(fault_lines) + ("\n" if fault_lines else ""))
    print(f"\n{sum(1 for l in fault_lines if not l.startswith('    '))} pictures with a wrong value or "
          f"extra card")
    for l in fault_lines:
        print(l)
    return 0 if total["wrong"] == 0 and total["extra"] == 0 and total["out_of_order"] == 0 and \
        total["whole"] >= a.least_whole * total["drawn"] else 1


if __name__ == "__main__":
    sys.exit(main())
