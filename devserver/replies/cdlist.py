"""Cooldown replies: the entries that changed (110). START_STATE reads "cooldowns" (list of
{"kind", "seconds", "count", "limit"}, and "end" once the account's state has used it, account.py)."""
from account import seconds_left
from wire import counted

PLACE = 9

COOLDOWN = [("kind", "u8", 1), ("seconds", "u32", 0), ("count", "u16", 0), ("limit", "u16", 0)]

MESSAGES = {"cooldowns": lambda m: {"opcode": 110, "body": counted(COOLDOWN, m.get("cooldowns", []))}}

HANDLERS = {}

SEEDS = [{"message": "cooldowns", "cooldowns": [{"kind": 1, "seconds": 30}, {"kind": 3, "count": 2, "limit": 5},
                                              {"kind": 14, "seconds": 3600}]}]


def START_STATE(start):
    # Entries the account has used since carry their end: they are pushed with what is left.
    if "cooldowns" not in start:
        return []
    return [{"message": "cooldowns", "cooldowns": [dict(entry, seconds=seconds_left(entry)) for entry in start["cooldowns"]]}]
