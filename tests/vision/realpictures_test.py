#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The reader on real screenshots, labelled by hand, read at run time from a folder that is not
part of the repository (its truth.json and score.py beside the pictures; ../shared/realpictures
beside the clone unless told otherwise).

  realpictures_test.py --reader build/tools/readcards [--pictures DIR]

Every screenshot must be read with no value wrong, no card in another card's slot and no card
extra, and with exactly as many cards whole as the floor below: a reader that reads one better
fails too, until its floor is raised, so that the floors only go up. Photos are scored and
printed, not judged. Where the folder is absent the test is skipped (exit status 77).
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

SKIPPED = 77

# Cards whole in their own slot, per screenshot, as the reader reads them today.
FLOORS = {
    "screen-01.png": 3, "screen-02.png": 3, "screen-03.png": 3, "screen-04.png": 3,
    "screen-05.png": 12, "screen-06.png": 12, "screen-07.png": 12, "screen-08.png": 12,
    "screen-09.png": 12, "screen-10.png": 12, "screen-11.png": 12, "screen-12.jpg": 10,
    "screen-13.png": 9, "screen-14.png": 9, "screen-15.png": 12, "screen-16.png": 12,
    "screen-17.png": 12,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--reader", required=True)
    ap.add_argument("--pictures",
                    default=os.path.join(here, "..", "..", "..", "shared", "realpictures"))
    a = ap.parse_args()
    scorer = os.path.join(a.pictures, "score.py")
    if not (os.path.isfile(scorer) and os.path.isfile(os.path.join(a.pictures, "truth.json"))):
        print(f"skipped: no labelled pictures in {os.path.abspath(a.pictures)}")
        return SKIPPED
    with tempfile.TemporaryDirectory(prefix="realpictures-") as folder:
        scores = os.path.join(folder, "scores.json")
        run = subprocess.run([sys.executable, scorer, a.reader, a.pictures, "--json", scores],
                             capture_output=True, text=True)
        print(run.stdout)
        if run.returncode != 0 or not os.path.isfile(scores):
            print(run.stderr, file=sys.stderr)
            print("the scorer failed", file=sys.stderr)
            return 1
        with open(scores, encoding="utf-8") as file:
            pictures = json.load(file)["pictures"]
    faults = []
    screenshots = [p for p in pictures if p["kind"] == "screenshot"]
    for picture in screenshots:
        name = picture["picture"]
        for count in ("wrong", "shifted", "extra"):
            if picture[count]:
                faults.append(f"{name}: {picture[count]} {count}")
        if name not in FLOORS:
            faults.append(f"{name}: no floor; it reads {picture['whole']} cards whole")
        elif picture["whole"] != FLOORS[name]:
            faults.append(f"{name}: {picture['whole']} cards whole, the floor says {FLOORS[name]}")
    for name in sorted(set(FLOORS) - {p["picture"] for p in screenshots}):
        faults.append(f"{name}: has a floor but was not scored")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
