"""Army replies: units (200), the army nature level (201), the formation (210: three bytes in
wire order, last slot first) and the mercenaries (2100). START_STATE reads "armies", "army_nature"
({"level", "experience"}), "formation" (the three bytes) and "mercenaries". When the account's
start state holds them, the requests change them there and are answered with the new state:
upgrade (205), nature upgrade (206), nature transfer (207), formation (211), mercenary (2101)."""
import struct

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



def start_of(server):
    return (server.account or {}).get("start", {})


def army_of(server, army_type):
    return next((a for a in start_of(server).get("armies", []) if a.get("type", 0) == army_type), None)


def on_upgrade(server, body):
    army = army_of(server, body[0])
    if army is None:
        return []
    army["level"] = army.get("level", 1) + 1
    return [{"message": "armies", "armies": [army]}]


def on_nature_upgrade(server, _body):
    nature = start_of(server).get("army_nature")
    if nature is None:
        return []
    nature.update(level=nature.get("level", 0) + 1, experience=0)
    return [dict(nature, message="army_nature")]


def on_transfer(server, body):
    army = army_of(server, body[1])
    if army is None:
        return []
    army["nature"] = body[2]
    return [{"message": "armies", "armies": [army]}]


def on_formation(server, body):
    start = start_of(server)
    if "formation" not in start:
        return []
    place, army_type = body[0], body[1]
    slots = [255 if army_type != 255 and value == army_type else value for value in start["formation"]]
    slots[2 - place] = army_type  # wire order: the last place first
    start["formation"] = slots
    return [{"message": "formation", "bytes": slots}]


def on_mercenary(server, body):
    start = start_of(server)
    if "mercenaries" not in start:
        return []
    grid, uid = struct.unpack_from("<HI", body)
    kept = [e for e in start["mercenaries"] if e.get("grid", 0) != grid and (uid == 0 or e.get("uid", 0) != uid)]
    start["mercenaries"] = kept + ([{"grid": grid, "uid": uid}] if uid else [])
    return [{"message": "mercenaries", "mercenaries": start["mercenaries"]}]


HANDLERS = {205: on_upgrade, 206: on_nature_upgrade, 207: on_transfer, 211: on_formation, 2101: on_mercenary}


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
