"""Cooldown replies: the entries that changed (110). START_STATE reads "cooldowns" (list of
{"kind", "seconds", "count", "limit"})."""
from wire import counted

PLACE = 9

COOLDOWN = [("kind", "u8", 1), ("seconds", "u32", 0), ("count", "u16", 0), ("limit", "u16", 0)]

MESSAGES = {"cooldowns": lambda m: {"opcode": 110, "body": counted(COOLDOWN, m.get("cooldowns", []))}}

HANDLERS = {}

SEEDS = [{"message": "cooldowns", "cooldowns": [{"kind": 1, "seconds": 30}, {"kind": 3, "count": 2, "limit": 5},
                                              {"kind": 14, "seconds": 3600}]}]


def START_STATE(start):
    return [{"message": "cooldowns", "cooldowns": start["cooldowns"]}] if "cooldowns" in start else []
