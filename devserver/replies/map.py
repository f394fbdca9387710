"""The map's replies. MAP (map_enter 600, map_reload 606): "map_id" (default 1), "x", "y",
"first", "passed", "type" (1 story with "story", 5 maze with "value16" and "value8", other types
nothing more). UNIT (map_unit 603): "id", "x", "y", "type" (3 monster, 6 building, 12 prop with
"tplid"; 10 player with "uid", "area", "dead"; 1, 5, 9 nothing more). Start state: "map" (a MAP
with "units", a list of UNIT), pushed as 600 and one 603 per unit. The monsters' unit ids sent
are kept in MONSTERS: an interaction with one of them starts a battle (replies/game.py)."""
from wire import fields

PLACE = 13

MONSTERS = set()
TEMPLATED = (3, 6, 12)

SETTLEMENT = [("grade", "u8", 4), ("experience", "u32", 120), ("attack", "u8", 5), ("deaths", "u8", 4),
              ("damage_taken", "u8", 3), ("vip_experience", "u32", 12), ("friend_bonus", "u32", 1),
              ("team_bonus", "u32", 2), ("buff_bonus", "u32", 3), ("other_bonus", "u32", 4)]


def map_body(m):
    kind = m.get("type", 1)
    body = [["u32", m.get("map_id", 1)], ["f32", m.get("x", 10.0)], ["f32", m.get("y", 20.0)],
            ["bool", m.get("first", False)], ["bool", m.get("passed", False)], ["u8", kind]]
    if kind == 1:
        body.append(["u16", m.get("story", 1)])
    elif kind == 5:
        body += [["u16", m.get("value16", 0)], ["u8", m.get("value8", 0)]]
    return body


def map_unit(m):
    kind = m["type"]
    body = [["u32", m["id"]], ["f32", m.get("x", 0.0)], ["f32", m.get("y", 0.0)], ["u8", kind]]
    if kind in TEMPLATED:
        body.append(["u16", m["tplid"]])
    elif kind == 10:
        body += [["u32", m["uid"]], ["u16", m.get("area", 0)], ["bool", m.get("dead", False)]]
    if kind == 3:
        MONSTERS.add(m["id"])
    return {"opcode": 603, "body": body}


def box_content(m):
    items = m.get("items", [])
    return {"opcode": 611, "body": [["u32", m["id"]], ["u16", len(items)]]
            + [field for tplid, count in items for field in (["u32", tplid], ["u32", count])]}


MESSAGES = {
    "map_enter": lambda m: {"opcode": 600, "body": map_body(m)},
    "map_reload": lambda m: {"opcode": 606, "body": map_body(m)},
    "map_unit": map_unit,
    "map_unit_remove": lambda m: {"opcode": 604, "body": [["u32", m["id"]]]},
    "map_move": lambda m: {"opcode": 602, "body": [["u32", m["id"]], ["f32", m["x"]], ["f32", m["y"]]]},
    "map_teleport": lambda m: {"opcode": 605, "body": [["u32", m["id"]], ["f32", m["x"]], ["f32", m["y"]]]},
    "map_player_die": lambda m: {"opcode": 607, "body": [["u32", m["id"]], ["u8", m.get("state", 1)]]},
    "map_box_content": box_content,
    "map_pass": lambda m: {"opcode": 612, "body": []},
    "map_settlement": lambda m: {"opcode": 613, "body": fields(SETTLEMENT, m)},
    "map_exit": lambda m: {"opcode": 621, "body": []},
}

HANDLERS = {}

SEEDS = [
    {"message": "map_enter", "first": True, "story": 1},
    {"message": "map_reload", "map_id": 2, "type": 5, "value16": 3, "value8": 1},
    {"message": "map_enter", "type": 2},
    {"message": "map_unit", "id": 1, "type": 3, "tplid": 2},
    {"message": "map_unit", "id": 2, "type": 6, "tplid": 1},
    {"message": "map_unit", "id": 3, "type": 12, "tplid": 4},
    {"message": "map_unit", "id": 4, "type": 10, "uid": 7},
    {"message": "map_unit", "id": 5, "type": 9},
    {"message": "map_unit", "id": 6, "type": 5},
    {"message": "map_box_content", "id": 5, "items": [[2001, 2], [9999, 1]]},
    {"message": "map_move", "id": 1, "x": 5.0, "y": 6.0},
    {"message": "map_teleport", "id": 1, "x": 5.0, "y": 6.0},
    {"message": "map_player_die", "id": 4},
    {"message": "map_unit_remove", "id": 2},
    {"message": "map_pass"},
    {"message": "map_settlement"},
    {"message": "map_exit"},
]


def START_STATE(start):
    if "map" not in start:
        return []
    entered = dict(start["map"], message="map_enter")
    return [entered] + [dict(unit, message="map_unit") for unit in start["map"].get("units", [])]
