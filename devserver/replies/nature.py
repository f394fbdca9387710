"""Talent replies: the nature level and points with the learned and raisable nature ids (43)."""
from replies.spell import ids

PLACE = 29

MESSAGES = {
    "natures": lambda m: {"opcode": 43, "body": [["u16", m.get("level", 0)], ["u16", m.get("points", 0)]] +
                          ids(m.get("learned", [])) + ids(m.get("raisable", []))},
}

HANDLERS = {}

SEEDS = [{"message": "natures", "level": 3, "points": 2, "learned": [11, 31, 999], "raisable": [12, 32]}]
