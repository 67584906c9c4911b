#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The scorer's pairing by place on small made-up tables: what a shift, a gap, an extra card and
a wrong value count as."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scorereading import score_table  # noqa: E402

CARD = {"count": 2, "colour": "green", "shape": "wave", "fill": "shaded"}


def table(n):
    """n cards in rows of four, 100 x 150 pixels each, 20 apart."""
    return {"cards": [dict(CARD, box=[(i % 4) * 120, (i // 4) * 170, 100, 150]) for i in range(n)]}


def read_as(truth, slots, **changes):
    """The places the reader gives: place k holds the card of slot slots[k-1] (None: empty)."""
    places = []
    for k, slot in enumerate(slots, 1):
        if slot is None:
            places.append({"k": k, "box": [0, 0, 0, 0], "count": None, "colour": None,
                           "shape": None, "fill": None})
        else:
            card = dict(truth["cards"][slot], k=k)
            card.update(changes.get(f"place{k}", {}))
            places.append(card)
    return places


class PairingByPlace(unittest.TestCase):
    def counts(self, truth, places):
        c, _, _ = score_table(truth, places)
        return {k: c.get(k, 0) for k in ("tables_whole", "whole", "empty", "wrong", "other_slot",
                                          "missed", "extra")}

    def test_cases(self):
        t12, t15 = table(12), table(15)
        cases = [
            ("every card in its place", t12, read_as(t12, range(12)),
             dict(tables_whole=1, whole=12)),
            # Card 7 unread and the cards after it moved up one place: one missed, five elsewhere.
            ("a shift after a missed card", t12, read_as(t12, [0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11]),
             dict(whole=6, other_slot=5, missed=1)),
            ("a place left empty stays its own gap", t12,
             read_as(t12, [0, 1, 2, 3, 4, 5, None, 7, 8, 9, 10, 11]), dict(whole=11, missed=1)),
            ("a value left empty", t12, read_as(t12, range(12), place3={"shape": None}),
             dict(whole=11, empty=1)),
            ("a wrong value", t12, read_as(t12, range(12), place5={"count": 3}),
             dict(whole=11, wrong=1)),
            ("a card where none lies", t12,
             read_as(t12, range(12), place12={"box": [1000, 1000, 100, 150]}),
             dict(whole=11, extra=1, missed=1)),
            ("half a card is no card", t12,
             read_as(t12, range(12), place2={"box": [120, 0, 100, 70]}),
             dict(whole=11, extra=1, missed=1)),
            ("only the first 12 of 15 count", t15, read_as(t15, range(15)),
             dict(tables_whole=1, whole=12)),
            ("card 13 in place 12 is elsewhere", t15, read_as(t15, list(range(11)) + [12]),
             dict(whole=11, other_slot=1, missed=1)),
        ]
        for name, truth, places, expected in cases:
            with self.subTest(name):
                want = dict.fromkeys(("tables_whole", "whole", "empty", "wrong", "other_slot",
                                      "missed", "extra"), 0)
                want.update(expected)
                self.assertEqual(self.counts(truth, places), want)

    def test_empty_values_are_named_apart_from_faults(self):
        t12 = table(12)
        _, faults, notes = score_table(t12, read_as(t12, range(12), place3={"shape": None}))
        self.assertEqual(faults, [])
        self.assertEqual(len(notes), 1)
        self.assertIn("place 3", notes[0])

    def test_no_answer_misses_every_slot(self):
        c, faults, _ = score_table(table(12), None)
        self.assertEqual((c["missed"], c["no_answer"], c.get("whole", 0)), (12, 1, 0))
        self.assertTrue(faults)


if __name__ == "__main__":
    unittest.main()
