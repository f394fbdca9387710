"""Buff replies: the whole list of active buffs (70). START_STATE reads "buffs" (list of
{"type", "value", "seconds"})."""
from wire import counted

PLACE = 7

BUFF = [("type", "u8", 1), ("value", "i32", 0), ("seconds", "u32", 0)]

MESSAGES = {"buffs": lambda m: {"opcode": 70, "body": counted(BUFF, m.get("buffs", []))}}

HANDLERS = {}

SEEDS = [{"message": "buffs", "buffs": [{"type": 1, "value": -20, "seconds": 60}, {"type": 10, "value": 15}]}]


def START_STATE(start):
    return [{"message": "buffs", "buffs": start["buffs"]}] if "buffs" in start else []
