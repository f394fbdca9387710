"""City replies: building levels (100), the three resource-ready flags (103) and technology
levels (105). START_STATE reads "buildings" and "technologies" (lists of {"type", "level"})."""
from wire import counted

PLACE = 6

LEVEL = [("type", "u8", 0), ("level", "u16", 1)]

MESSAGES = {
    "buildings": lambda m: {"opcode": 100, "body": counted(LEVEL, m.get("buildings", []))},
    "res_flags": lambda m: {"opcode": 103, "body": [["u8", flag] for flag in m.get("flags", [0, 0, 0])]},
    "technologies": lambda m: {"opcode": 105, "body": counted(LEVEL, m.get("technologies", []))},
}

HANDLERS = {}

SEEDS = [
    {"message": "buildings", "buildings": [{"type": 0, "level": 2}, {"type": 2, "level": 2}, {"type": 9, "level": 1}]},
    {"message": "res_flags", "flags": [1, 0, 1]},
    {"message": "technologies", "technologies": [{"type": 1, "level": 2}, {"type": 2, "level": 3}]},
]


def START_STATE(start):
    return [{"message": name, name: start[name]} for name in ("buildings", "technologies") if name in start]
