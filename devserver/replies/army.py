"""Army replies: units (200), the army nature level (201), the formation (210: three bytes in
wire order, last slot first) and the mercenaries (2100). START_STATE reads "armies", "army_nature"
({"level", "experience"}), "formation" (the three bytes) and "mercenaries"."""
from replies import start_pushes
from wire import counted

PLACE = 15

ARMY = [("type", "u8", 0), ("level", "u16", 1), ("nature", "u8", 1)]
MERCENARY = [("grid", "u16", 0), ("uid", "u32", 0)]

MESSAGES = {
    "armies": lambda m: {"opcode": 200, "body": counted(ARMY, m.get("armies", []))},
    "army_nature": lambda m: {"opcode": 201, "body": [["u16", m.get("level", 0)], ["u16", m.get("experience", 0)]]},
    "formation": lambda m: {"opcode": 210, "body": [["u8", b] for b in m.get("bytes", [255, 255, 255])]},
    "mercenaries": lambda m: {"opcode": 2100, "body": counted(MERCENARY, m.get("mercenaries", []))},
}

HANDLERS = {}


def START_STATE(start):
    nature = [dict(start["army_nature"], message="army_nature")] if "army_nature" in start else []
    return start_pushes(start, [("armies", "armies", "armies")]) + nature + \
        start_pushes(start, [("formation", "formation", "bytes"), ("mercenaries", "mercenaries", "mercenaries")])

SEEDS = [
    {"message": "armies", "armies": [{"type": 1, "level": 3, "nature": 2}, {"type": 4}, {"type": 1, "level": 4}]},
    {"message": "army_nature", "level": 2, "experience": 30},
    {"message": "formation", "bytes": [1, 2, 255]},
    {"message": "mercenaries", "mercenaries": [{"grid": 3, "uid": 77}, {"grid": 5, "uid": 78}]},
]
