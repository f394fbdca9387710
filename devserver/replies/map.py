"""The map's replies. MAP (map_enter 600, map_reload 606): "map_id" (default 1), "x", "y",
"first", "passed", "type" (1 story with "story", 5 maze with "value16" and "value8", other types
nothing more). UNIT (map_unit 603): "id", "x", "y", "type" (3 monster, 6 building, 12 prop with
"tplid"; 10 player with "uid", "area", "dead"; 1, 5, 9 nothing more). Start state: "map" (a MAP
with "units", a list of UNIT), pushed as 600 and one 603 per unit. The monsters' unit ids sent
are kept in MONSTERS: an interaction with one of them starts a battle (replies/game.py).
The sample story (SAMPLE_UNITS): entering a story (701) puts its map, the forest, with a patrolling
wolf, the final wolf king, the hermit NPC, a silver box, the big prize box, a prop and the own player,
into the account's start "map" (so a later login stands on it as it is left) and the run's state into
"story_map". On it a monster's first battle is lost and its rematch won (the monster then leaves); the
last monster's win brings the settlement and the pass and records the story in the start's "stories".
A box's first interaction answers its contents (611), the next puts them into the bag (50) and takes
the box (604); a prop's interaction and an NPC's removal request (609) remove the unit; a move's end
(601) puts the own player there on the account's map; the exit (620) leaves the map."""
import struct

import account
import tables
from wire import fields

from . import bag as bag_replies
from . import maze as maze_replies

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

# The sample story's map, entered through the story service.
SAMPLE_UNITS = [
    {"id": 42, "type": 3, "tplid": 2, "x": 450.0, "y": 250.0},
    {"id": 43, "type": 3, "tplid": 3, "x": 1400.0, "y": 1000.0},
    {"id": 44, "type": 3, "tplid": 5, "x": 300.0, "y": 1000.0},
    {"id": 45, "type": 1, "x": 1300.0, "y": 200.0},
    {"id": 46, "type": 9, "x": 1450.0, "y": 1100.0},
    {"id": 47, "type": 12, "tplid": 4, "x": 800.0, "y": 300.0},
]
SAMPLE_PLAYER = {"id": 41, "type": 10, "x": 200.0, "y": 200.0}
BOX_ITEMS = {45: [[2001, 2]], 46: [[2001, 5], [2002, 1]]}
SAMPLE_GRADE = 4  # the settlement's grade (SETTLEMENT)


def story_map(server):
    """The account's run of the sample story (its start field "story_map"), None outside one."""
    return account.start(server).get("story_map")


def on_story_enter(server, body):
    (story,) = struct.unpack_from("<H", body)
    start = account.start(server)
    uid = account.character(server).get("uid", 1001)
    passed = any(row.get("id") == story for row in start.get("stories", []))
    start["story_map"] = {"story": story, "fights": {}, "opened": [], "fighting": None,
                          "monsters": [u["id"] for u in SAMPLE_UNITS if u["type"] == 3 and u["tplid"] != 5]}
    start["map"] = {"map_id": 1, "story": story, "first": not passed, "passed": passed, "x": 200.0, "y": 200.0,
                    "units": [dict(SAMPLE_PLAYER, uid=uid)] + [dict(unit) for unit in SAMPLE_UNITS]}
    return START_STATE(start)


def remove_unit(server, unit):
    """The unit taken off the account's map; its removal message."""
    entered = account.start(server).get("map")
    if entered is not None:
        entered["units"] = [u for u in entered.get("units", []) if u["id"] != unit]
    return {"message": "map_unit_remove", "id": unit}


def fight_winner(server, unit):
    """The sample map's monsters win their first battle; every other battle is won."""
    sample = story_map(server)
    if sample is None:
        return 1
    sample["fighting"] = unit
    fights = sample["fights"][unit] = sample["fights"].get(unit, 0) + 1
    return 2 if fights == 1 else 1


def fight_drops(server):
    """The currencies a won fight on the map drops: a maze step's, else those of the map's story."""
    if maze_replies.running(server):
        return maze_replies.STEP_CURRENCIES
    return tables.story_drops((account.start(server).get("map") or {}).get("story", 1))


def battle_end(server, winner, end):
    """After a map battle: a maze step won goes on to the next step; the sample map removes a
    beaten monster and, once none is left, is passed: the story's progress gets the grade."""
    stepped = maze_replies.floor_won(server) if winner == 1 else None
    if stepped is not None:
        return stepped
    sample = story_map(server)
    if sample is None:
        return end
    if winner != 1:
        return []
    beaten = sample["fighting"]
    sample["monsters"] = [m for m in sample["monsters"] if m != beaten]
    removal = [remove_unit(server, beaten)]
    if sample["monsters"]:
        return removal
    mark_passed(server, sample["story"])
    return removal + end


def mark_passed(server, story):
    start = account.start(server)
    start["map"]["passed"] = True
    rows = start.setdefault("stories", [])
    row = next((r for r in rows if r.get("id") == story), None)
    if row is None:
        rows.append({"id": story, "grade": SAMPLE_GRADE})
    else:
        row["grade"] = max(row.get("grade", 1), SAMPLE_GRADE)


def on_unit_interact(server, unit):
    """A box's first interaction shows its contents, the next puts them into the bag and takes it."""
    sample = story_map(server)
    if sample is None:
        return []
    if unit not in BOX_ITEMS:
        return [remove_unit(server, unit)]
    if unit not in sample["opened"]:
        sample["opened"].append(unit)
        return [{"message": "map_box_content", "id": unit, "items": BOX_ITEMS[unit]}]
    if not bag_replies.fits(server, [tplid for tplid, _count in BOX_ITEMS[unit]]):
        return []
    return [bag_replies.give(server, tplid, count) for tplid, count in BOX_ITEMS[unit]] + [remove_unit(server, unit)]


def on_remove_npc(server, body):
    (unit,) = struct.unpack_from("<I", body)
    return [remove_unit(server, unit)]


def on_move(server, body):
    x, y = struct.unpack_from("<ff", body)
    entered = account.start(server).get("map")
    if entered is None:
        return []
    uid = account.character(server).get("uid", 1001)
    for unit in entered.get("units", []):
        if unit["type"] == 10 and unit.get("uid") == uid:
            unit["x"], unit["y"] = x, y
    return []


def on_exit(server, _body):
    """Leaving the map ends the account's stay on it: a later login enters no map."""
    start = account.start(server)
    start.pop("map", None)
    start.pop("story_map", None)
    return []


HANDLERS = {601: on_move, 609: on_remove_npc, 620: on_exit, 701: on_story_enter}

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
