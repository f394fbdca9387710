"""Combat report pushes (2600): a capture event ("slave_report") or an arena fight
("arena_report"); "combat_report" sends a bare kind."""
from wire import fields

PLACE = 31

SLAVE = [("event", "u8", 1), ("uid1", "u32", 0), ("name1", "str", ""), ("role", "u8", 1), ("uid2", "u32", 0),
         ("name2", "str", ""), ("uid3", "u32", 0), ("name3", "str", ""), ("interaction", "u8", 0),
         ("value", "u32", 0)]
ARENA = [("uid", "u32", 0), ("name", "str", ""), ("passive", "bool", False), ("win", "bool", False),
         ("value", "u32", 0)]

MESSAGES = {
    "slave_report": lambda m: {"opcode": 2600, "body": [["u8", 1]] + fields(SLAVE, m)},
    "arena_report": lambda m: {"opcode": 2600, "body": [["u8", 2]] + fields(ARENA, m)},
    "combat_report": lambda m: {"opcode": 2600, "body": [["u8", m.get("kind", 3)]]},
}

HANDLERS = {}

SEEDS = [{"message": "slave_report", "event": 2, "uid1": 1001, "name1": "a", "uid2": 7, "name2": "b", "uid3": 8,
          "name3": "c", "value": 1},
         {"message": "slave_report", "event": 9, "role": 3, "uid1": 1001, "interaction": 4, "value": 5},
         {"message": "arena_report", "name": "rival", "passive": True, "value": 65535},
         {"message": "combat_report"}]
