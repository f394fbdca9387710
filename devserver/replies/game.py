"""The battle's replies and the scripted battle.
Messages: game_start (501: "type", story "story" and "text", novice "text", guild "first_id",
"first_name", "first_percent", "second_id", "second_name", "second_percent"), game_ready (504),
creature (502: "team", "grid", "max_hp", "hp", "kind" 1 monster "monster_id", 2 soldier
"army_type" "level", 3 player "uid" "area" "extra" with PLAYER_BASE fields and "bar"
[[slot, spell, first, second], ...]), creature_pos (535), wave (503), spell (510: "caster",
"target", "spell", "actions" [ACTION, ...]), damage_rate (512), buff (513), remove_buff (514),
guild_team (540: "members" [MEMBER, ...]), game_stop (530: "winner", "drops" [[tplid, count]]),
turn_begin (520), turn_end (521), cast_spell (506), auto_fight (508), game_spell_bar (509: "entries"
[[slot, spell, first, second], ...], the values left out for spell 0), game_exit (537).
ACTION: "target", "type" (1 "cure" "hp" "shown"; 2 "sections" [[damage, lost, shown]]; 3 "buff"
"turns"; 4 "buff"; 5 and 6 "mana"; other types nothing more).
The scripted battle: an interaction (610) with a monster of the map sent (replies/map.py), an
arena challenge (801) or a long-war start (1860) answers 501, 504, the creatures and the first
turn; each turn end (522) answers the next turn (520, its commands, 521); after the last one the
stop (530), followed by the settlement (613) and the pass (612) for a map battle."""
import struct

from wire import fields

from . import map as map_replies
from .world import PLAYER_BASE

PLACE = 14

MEMBER = [("index", "u16", 0), ("uid", "u32", 0), ("value1", "u16", 0), ("byte1", "u8", 0), ("byte2", "u8", 0),
          ("name", "str", ""), ("value4", "u16", 0), ("value5", "u16", 0), ("score", "u16", 0), ("state", "u8", 1)]

GAME_STORY, GAME_NOVICE, GAME_ARENA, GAME_RIVALRY, GAME_GUILD = 1, 4, 3, 10, 11


def game_start(m):
    kind = m.get("type", GAME_STORY)
    body = [["u8", kind]]
    if kind == GAME_STORY:
        body += [["u16", m.get("story", 1)], ["str", m.get("text", "")]]
    elif kind == GAME_NOVICE:
        body.append(["str", m.get("text", "")])
    elif kind == GAME_GUILD:
        body += [["u32", m.get("first_id", 0)], ["str", m.get("first_name", "")], ["u16", m.get("first_percent", 0)],
                 ["u32", m.get("second_id", 0)], ["str", m.get("second_name", "")],
                 ["u16", m.get("second_percent", 0)]]
    return {"opcode": 501, "body": body}


def bar_entries(entries):
    body = [["u16", len(entries)]]
    for slot, spell, *values in entries:
        body += [["u8", slot], ["u16", spell]]
        if spell:
            body += [["u16", values[0]], ["u16", values[1]]]
    return body


def creature(m):
    kind = m.get("kind", 1)
    body = [["u8", m.get("team", 1)], ["u16", m.get("grid", 1)], ["u32", m.get("max_hp", 100)],
            ["u32", m.get("hp", 100)], ["u8", kind]]
    if kind == 1:
        body.append(["u32", m.get("monster_id", 101)])
    elif kind == 2:
        body += [["u8", m.get("army_type", 1)], ["u16", m.get("level", 1)]]
    elif kind == 3:
        uid, area = m.get("uid", 1001), m.get("area", 0)
        body += [["u32", uid], ["u16", area], ["u16", m.get("extra", 0)], ["u32", uid], ["u16", area]]
        body += fields(PLAYER_BASE, m) + bar_entries(m.get("bar", []))
    return {"opcode": 502, "body": body}


def action(a):
    kind = a["type"]
    body = [["u16", a.get("target", 1)], ["u8", kind]]
    if kind == 1:
        body += [["u8", a.get("cure", 1)], ["u32", a.get("hp", 10)], ["u32", a.get("shown", 10)]]
    elif kind == 2:
        sections = a.get("sections", [[1, 10, 10]])
        body.append(["u16", len(sections)])
        for damage, lost, shown in sections:
            body += [["u8", damage], ["u32", lost], ["u32", shown]]
    elif kind in (3, 4):
        body.append(["u16", a.get("buff", 1)])
        if kind == 3:
            body.append(["i8", a.get("turns", 2)])
    elif kind in (5, 6):
        body.append(["u16", a.get("mana", 5)])
    return body


def spell(m):
    actions = m.get("actions", [])
    body = [["u16", m.get("caster", 1)], ["u16", m.get("target", 1)], ["u16", m.get("spell", 11)], ["u16", len(actions)]]
    return {"opcode": 510, "body": body + [field for a in actions for field in action(a)]}


def game_stop(m):
    drops = m.get("drops", [])
    return {"opcode": 530, "body": [["u8", m.get("winner", 1)], ["u16", len(drops)]]
            + [field for tplid, count in drops for field in (["u32", tplid], ["u32", count])]}


def guild_team(m):
    members = m.get("members", [])
    return {"opcode": 540, "body": [["u16", len(members)]] + [field for member in members for field in fields(MEMBER, member)]}


MESSAGES = {
    "game_start": game_start,
    "game_ready": lambda m: {"opcode": 504, "body": []},
    "creature": creature,
    "creature_pos": lambda m: {"opcode": 535, "body": [["u8", m.get("team", 1)], ["u16", m.get("old", 1)],
                                                       ["u16", m.get("new", 2)]]},
    "wave": lambda m: {"opcode": 503, "body": [["u8", m.get("current", 1)], ["u8", m.get("count", 1)]]},
    "spell": spell,
    "damage_rate": lambda m: {"opcode": 512, "body": [["u16", m.get("rate", 100)]]},
    "buff": lambda m: {"opcode": 513, "body": [["u16", m.get("mask", 1)], ["u16", m.get("buff", 1)],
                                               ["u32", m.get("hp", 0)], ["i32", m.get("shown", 0)]]},
    "remove_buff": lambda m: {"opcode": 514, "body": [["u16", m.get("mask", 1)], ["u16", m.get("buff", 1)]]},
    "guild_team": guild_team,
    "game_stop": game_stop,
    "turn_begin": lambda m: {"opcode": 520, "body": [["u16", m["turn"]], ["u8", m.get("team", 1)]]},
    "turn_end": lambda m: {"opcode": 521, "body": [["u16", m["turn"]]]},
    "cast_spell": lambda m: {"opcode": 506, "body": [["u16", m.get("spell", 11)], ["u16", m.get("caster", 1)],
                                                     ["u16", m.get("target", 2)]]},
    "auto_fight": lambda m: {"opcode": 508, "body": [["u8", m.get("on", 1)]]},
    "game_spell_bar": lambda m: {"opcode": 509, "body": bar_entries(m.get("entries", []))},
    "game_exit": lambda m: {"opcode": 537, "body": []},
}

# The scripted battle: the own hero and a swordsman against a wolf, then the wolf king in the
# second wave; three turns with spells of every action kind, buffs and a damage rate.
CREATURES = [{"kind": 3, "team": 1, "grid": 1, "max_hp": 300, "hp": 300, "nickname": "hero",
              "bar": [[0, 11, 2000, 10]]},
             {"kind": 2, "team": 1, "grid": 2, "army_type": 1, "level": 3},
             {"kind": 1, "team": 2, "grid": 7, "monster_id": 101}]
TURNS = [
    (1, [{"message": "spell", "caster": 1, "target": 7, "spell": 11,
          "actions": [{"target": 7, "type": 2, "sections": [[2, 40, 40]]}, {"target": 1, "type": 6, "mana": 10}]},
         {"message": "buff", "mask": 7, "buff": 9, "hp": 5, "shown": -5}]),
    (2, [{"message": "spell", "caster": 7, "target": 1, "spell": 900,
          "actions": [{"target": 1, "type": 2}, {"target": 1, "type": 3, "buff": 9, "turns": 2}]},
         {"message": "damage_rate", "rate": 120}]),
    (1, [{"message": "wave", "current": 2, "count": 2},
         {"message": "creature", "kind": 1, "team": 2, "grid": 8, "monster_id": 102},
         {"message": "remove_buff", "mask": 7, "buff": 9},
         {"message": "spell", "caster": 2, "target": 8, "spell": 11, "actions": [{"target": 8, "type": 2}]},
         {"message": "spell", "caster": 1, "target": 1, "spell": 11,
          "actions": [{"target": 1, "type": 1, "hp": 30, "shown": 30}, {"target": 8, "type": 4, "buff": 9}]}]),
]
DROPS = [[2001, 2], [9999, 1]]
MAP_BATTLE_END = [{"message": "map_settlement"}, {"message": "map_pass"}]


def own_uid(server):
    return ((server.account or {}).get("character") or {}).get("uid", 1001)


def next_turn(server):
    battle = server.battle
    number = battle["played"] + 1
    team, commands = TURNS[battle["played"]]
    battle["played"] = number
    return [{"message": "turn_begin", "turn": number, "team": team}] + commands + [
        {"message": "turn_end", "turn": number}]


def start_battle(server, start, map_battle):
    server.battle = {"played": 0, "map": map_battle}
    hero = dict(CREATURES[0], uid=own_uid(server))
    creatures = [dict(c, message="creature") for c in [hero] + CREATURES[1:]]
    return [dict(start, message="game_start"), {"message": "game_ready"}] + creatures + next_turn(server)


def on_interact(server, body):
    (unit,) = struct.unpack_from("<I", body)
    if unit not in map_replies.MONSTERS:
        return []
    return start_battle(server, {"type": GAME_STORY, "story": 1}, True)


def on_turn_end(server, _body):
    battle = getattr(server, "battle", None)
    if not battle:
        return []
    if battle["played"] < len(TURNS):
        return next_turn(server)
    server.battle = None
    return [{"message": "game_stop", "winner": 1, "drops": DROPS}] + (MAP_BATTLE_END if battle["map"] else [])


HANDLERS = {
    610: on_interact,
    801: lambda server, _body: start_battle(server, {"type": GAME_ARENA}, False),
    1860: lambda server, _body: start_battle(server, {"type": GAME_RIVALRY}, False),
    522: on_turn_end,
}

SEEDS = [
    {"message": "game_start", "story": 1, "text": "wolves"},
    {"message": "game_start", "type": GAME_NOVICE, "text": "first"},
    {"message": "game_start", "type": GAME_GUILD, "first_id": 5, "first_name": "a", "second_id": 6},
    {"message": "game_start", "type": GAME_RIVALRY},
    {"message": "game_ready"},
    {"message": "creature", "kind": 3, "uid": 1001, "bar": [[0, 11, 2000, 10], [3, 0], [5, 31, 1, 2]]},
    {"message": "creature", "kind": 2, "army_type": 1, "level": 3},
    {"message": "creature", "kind": 1, "monster_id": 102},
    {"message": "turn_begin", "turn": 1},
    {"message": "spell", "spell": 11, "actions": [{"type": t} for t in range(1, 8)]},
    {"message": "spell", "spell": 900, "actions": [{"type": 2, "sections": [[2, 1, 1], [0x20, 2, 2]]}]},
    {"message": "buff", "shown": -5}, {"message": "remove_buff"}, {"message": "damage_rate"},
    {"message": "wave", "current": 2, "count": 3}, {"message": "creature_pos"},
    {"message": "guild_team", "members": [{"index": 2, "uid": 1001, "state": 3, "score": 5}, {"index": 0, "uid": 9}]},
    {"message": "turn_end", "turn": 1},
    {"message": "cast_spell"}, {"message": "cast_spell", "spell": 900},
    {"message": "auto_fight"}, {"message": "game_spell_bar", "entries": [[1, 12, 1, 2], [0, 0]]},
    {"message": "game_stop", "drops": DROPS}, {"message": "game_exit"},
]
