"""Talent replies: the nature level and points with the learned and raisable nature ids (43).
START_STATE reads "natures" (the fields of that reply)."""
from replies.spell import ids

PLACE = 29

MESSAGES = {
    "natures": lambda m: {"opcode": 43, "body": [["u16", m.get("level", 0)], ["u16", m.get("points", 0)]] +
                          ids(m.get("learned", [])) + ids(m.get("raisable", []))},
}

HANDLERS = {}


def START_STATE(start):
    return [dict(start["natures"], message="natures")] if "natures" in start else []

SEEDS = [{"message": "natures", "level": 3, "points": 2, "learned": [11, 31, 999], "raisable": [12, 32]}]
