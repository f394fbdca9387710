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
The sample battle (STEPS): an interaction (610) with a monster of the map sent (replies/map.py, a
story battle with the script "battle1.lua"), an arena challenge (replies/arena.py, type 6), an activity stage entry (replies/story.py, type 2), a long-war fight
(replies/rivalry.py, type 10) or the server's "battle" command (any type, a 501 per fight) answers 501, 504, the
creatures and the first turn; each turn end (522) answers the next turn (520, its commands, 521);
after the last one the stop (530: a won fight's currencies, from the stage's table where it has one,
then the sample items DROPS), followed by the settlement (613) and the pass (612) for a map
battle, then what the battle's starter left in battle["after"]. A cast (505) answers 506 and the spell comes in the next own turn; auto fight (507) 508."""
import struct

import account
from wire import fields

from . import map as map_replies
from .world import PLAYER_BASE

PLACE = 14

MEMBER = [("index", "u16", 0), ("uid", "u32", 0), ("value1", "u16", 0), ("byte1", "u8", 0), ("byte2", "u8", 0),
          ("name", "str", ""), ("value4", "u16", 0), ("value5", "u16", 0), ("score", "u16", 0), ("state", "u8", 1)]

GAME_STORY, GAME_NOVICE, GAME_ARENA, GAME_RIVALRY, GAME_GUILD = 1, 4, 3, 10, 11
GAME_ACTIVE = 2  # an activity stage, entered with 1803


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

# The sample battle, in named steps. Masks name one creature or a group: grid bits + team × 0x4000.
def T1(grid):
    return 0x4000 | grid


def T2(grid):
    return 0x8000 | grid


def hit(target, damage=0, lost=20, shown=None):
    return {"target": target, "type": 2, "sections": [[damage, lost, lost if shown is None else shown]]}


CRIT, BLOCK, IMMUNE, PASSIVE = 2, 4, 0x10, 0x20
# Both teams on every grid: the own hero, soldiers and another player against six wolves.
CREATURES = [{"kind": 3, "team": 1, "grid": 1, "max_hp": 300, "hp": 300, "nickname": "hero", "extra": 40,
              "bar": [[0, 11, 2000, 10], [1, 21, 5000, 40]]},
             {"kind": 2, "team": 1, "grid": 2, "army_type": 1, "level": 3},
             {"kind": 2, "team": 1, "grid": 4, "army_type": 0, "level": 2},
             {"kind": 3, "team": 1, "grid": 8, "uid": 2002, "max_hp": 250, "hp": 250, "nickname": "ally", "extra": 60},
             {"kind": 2, "team": 1, "grid": 16, "army_type": 1, "level": 1},
             {"kind": 2, "team": 1, "grid": 32, "army_type": 0, "level": 1}] + [
             {"kind": 1, "team": 2, "grid": grid, "monster_id": 101, "max_hp": 100, "hp": 100} for grid in (1, 2, 4, 8, 16, 32)]
# The hero's bar from the second wave on: six slots, slot 2 empty, each with its cool-down.
SIX_SLOTS = [[0, 11, 2000, 10], [1, 21, 5000, 40], [2, 0], [3, 31, 3000, 20], [4, 11, 1500, 5], [5, 21, 4000, 30]]
STEPS = [
    ("opening", 1, [
        {"message": "wave", "current": 1, "count": 3},
        {"message": "spell", "caster": T1(1), "target": T2(1), "spell": 11,
         "actions": [hit(T2(1), CRIT, 40), {"target": T1(1), "type": 6, "mana": 10}]},
        {"message": "spell", "caster": T1(8), "target": T2(2 | 4), "spell": 21,
         "actions": [hit(T2(2), BLOCK, 10), hit(T2(4), IMMUNE, 0, 0), {"target": T2(2), "type": 3, "buff": 9, "turns": 2},
                     {"target": T2(4), "type": 3, "buff": 9, "turns": 3}, {"target": T1(8), "type": 5, "mana": 20}]},
        {"message": "spell", "caster": T1(2), "target": T2(16 | 32), "spell": 901,
         "actions": [hit(T2(16)), hit(T2(32), PASSIVE, 5), {"target": T1(2), "type": 3, "buff": 2, "turns": 1}]},
        {"message": "buff", "mask": T2(1), "buff": 9, "hp": -5 & 0xFFFFFFFF, "shown": -5}]),
    ("counter", 2, [
        {"message": "spell", "caster": T2(1), "target": T1(1), "spell": 900,
         "actions": [hit(T1(1), 0, 30), {"target": T1(1), "type": 3, "buff": 11, "turns": 1}]},
        {"message": "spell", "caster": T2(2), "target": T1(2), "spell": 900, "actions": [hit(T1(2), CRIT, 150)]},
        {"message": "spell", "caster": T2(4), "target": T1(4), "spell": 900,
         "actions": [hit(T1(4)), {"target": T2(4), "type": 1, "hp": 15, "shown": 15}]},
        {"message": "creature_pos", "team": 2, "old": 16, "new": 32},
        {"message": "buff", "mask": T1(1), "buff": 7, "hp": 12, "shown": 12},
        {"message": "damage_rate", "rate": 120}]),
    ("second wave", 1, [
        {"message": "wave", "current": 2, "count": 3},
        {"message": "creature", "kind": 1, "team": 2, "grid": 1, "monster_id": 101, "max_hp": 120, "hp": 120},
        {"message": "remove_buff", "mask": T2(2), "buff": 9},
        {"message": "spell", "caster": T1(8), "target": T2(1), "spell": 11,
         "actions": [hit(T2(1), 0, 30), {"target": T2(4), "type": 4, "buff": 9}, {"target": T1(1), "type": 5, "mana": 35}]},
        {"message": "spell", "caster": T1(16), "target": T2(32), "spell": 11, "actions": [hit(T2(32), 0, 100)]},
        {"message": "game_spell_bar", "entries": SIX_SLOTS}]),
    ("boss", 2, [
        {"message": "wave", "current": 3, "count": 3},
        {"message": "creature", "kind": 1, "team": 2, "grid": 2, "monster_id": 102, "max_hp": 400, "hp": 400},
        {"message": "spell", "caster": T2(2), "target": T1(1 | 8), "spell": 901,
         "actions": [hit(T1(1), 0, 25), hit(T1(8), BLOCK, 5), {"target": T1(1), "type": 6, "mana": 35}]}]),
    ("finale", 1, [
        {"message": "spell", "caster": T1(8), "target": T2(2), "spell": 21,
         "actions": [hit(T2(2), CRIT, 400), {"target": T1(8), "type": 6, "mana": 40}]}]),
]
# The spell the hero casts from its bar (505): shown at once (506), played in the next own turn.
CAST = {"message": "spell", "caster": T1(1), "target": T2(4), "spell": 11, "actions": [hit(T2(4), 0, 35)]}
DROPS = [[2001, 2], [9999, 1]]
MAP_BATTLE_END = [{"message": "map_settlement"}, {"message": "map_pass"}]
GAME_ARENA_TYPE, GAME_TUTORIAL = 6, GAME_NOVICE
STARTS = {GAME_STORY: {"story": 1, "text": "battle1.lua"}, GAME_NOVICE: {"text": "battle1.lua"}}


def own_uid(server):
    return ((server.account or {}).get("character") or {}).get("uid", 1001)


def next_turn(server):
    battle = server.battle
    number = battle["played"] + 1
    name, team, commands = STEPS[battle["played"]]
    battle["played"] = number
    commands = list(commands) + battle.get("extra", {}).get(name, [])
    if team == 1 and battle.pop("cast", False):
        commands.append(CAST)
    return [{"message": "turn_begin", "turn": number, "team": team}] + commands + [
        {"message": "turn_end", "turn": number}]


def start_battle(server, start, map_battle, winner=1, drops=()):
    """The sample battle begins; a won one drops the currencies given ([tplid, count]) before DROPS."""
    server.battle = {"played": 0, "map": map_battle, "winner": winner, "drops": [list(d) for d in drops]}
    start = dict(STARTS.get(start.get("type", GAME_STORY), {}), **start)
    hero = dict(CREATURES[0], uid=own_uid(server))
    creatures = [dict(c, message="creature") for c in [hero] + CREATURES[1:]]
    return [dict(start, message="game_start"), {"message": "game_ready"}] + creatures + next_turn(server)


def on_interact(server, body):
    (unit,) = struct.unpack_from("<I", body)
    if unit not in map_replies.MONSTERS:
        return map_replies.on_unit_interact(server, unit)
    return start_battle(server, {"type": GAME_STORY}, True, map_replies.fight_winner(server, unit),
                        map_replies.fight_drops(server))


def on_turn_end(server, _body):
    battle = getattr(server, "battle", None)
    if not battle:
        return []
    if battle["played"] < len(STEPS):
        return next_turn(server)
    server.battle = None
    won = battle["drops"] if battle["winner"] == 1 else []
    stop = {"message": "game_stop", "winner": battle["winner"], "drops": won + DROPS}
    return [stop] + (map_replies.battle_end(server, battle["winner"], MAP_BATTLE_END) if battle["map"] else []) + \
        battle.get("after", [])


def on_cast(server, body):
    battle = getattr(server, "battle", None)
    if not battle:
        return []
    battle["cast"] = True
    return [{"message": "cast_spell", "spell": 11, "caster": T1(1), "target": T2(4)}]


def on_auto_fight(_server, body):
    return [{"message": "auto_fight", "on": body[0] if body else 0}]


def battle_command(server, request):
    """The "battle" command: the sample battle of request["type"] starts now; "winner" (1) ends it."""
    start = {k: v for k, v in request.items() if k not in ("cmd", "winner")}
    return start_battle(server, start, False, request.get("winner", 1))


HANDLERS = {
    610: on_interact,
    522: on_turn_end,
    505: on_cast,
    507: on_auto_fight,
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


# The guild battle's fights: the "guild_battle" command scripts them, each request for the next
# fight (1763) takes one. Without a script the account's guild battle (its start's "guild_battle":
# {"fights": n}) gives n won fights, the last followed by the end (1766 with the fights won, 1756
# state 5); without either 1763 is answered by its result 0 alone.
# FIGHT: {"result": 1} (no match: the result alone), or {"winner": 1 or 2 (2: lost, the own hero
# falls in the boss turn and the client leaves the battle), "watch": true (the own hero is not on the field), "updates": [guild_team fields]
# (540 commands of the first turn), "over": value (1766 during the fight), "state": n (1756 during
# the fight), "first_name", "second_name", "first_percent", "second_percent"}.
GUILD_STORY_OVER = 5
GUILD_NAMES = {"first_name": "Owls", "first_percent": 4, "second_id": 8, "second_name": "Elk", "second_percent": 0}
WATCHER_UID = 2003


def guild_battle_command(server, request):
    server.guild_fights = list(request.get("fights", []))


def guild_fight(server, fight):
    character = (server.account or {}).get("character") or {}
    # The own guild is the first (team 1), so winner 1 is a won fight.
    start = dict(GUILD_NAMES, type=GAME_GUILD, first_id=character.get("guild_id", 0),
                 **{k: fight[k] for k in GUILD_NAMES if k in fight})
    packets = start_battle(server, start, False, fight.get("winner", 1))
    if fight.get("watch"):
        packets = [dict(p, uid=WATCHER_UID) if p.get("uid") == own_uid(server) else p for p in packets]
    extra = server.battle.setdefault("extra", {})
    if fight.get("winner", 1) == 2:
        extra["boss"] = [{"message": "spell", "caster": T2(2), "target": T1(1), "spell": 900,
                          "actions": [hit(T1(1), 0, 1000)]}]
    turn_end = packets.pop()
    packets += [{"message": "guild_team", "members": update} for update in fight.get("updates", [])]
    packets.append(turn_end)
    if "over" in fight:
        packets.append({"message": "guild_story_game_over", "value": fight["over"]})
    if "state" in fight:
        packets.append({"message": "guild_story_state", "state": fight["state"]})
    return packets


def next_guild_fight(server):
    """The next scripted fight, else the next of the account's guild battle (its start's
    "guild_battle": {"fights": n won fights}, the last one ending the battle); None when neither."""
    scripted = getattr(server, "guild_fights", None)
    if scripted:
        return scripted.pop(0)
    battle = account.start(server).get("guild_battle")
    if not battle or battle.get("fights", 0) == 0:
        return None
    battle["fights"] -= 1
    battle["won"] = battle.get("won", 0) + 1
    return {"end": battle["won"]} if battle["fights"] == 0 else {}


def on_guild_enter(server, _body):
    fight = next_guild_fight(server)
    if fight is None:
        return [{"message": "guild_story_enter_result", "result": 0}]
    if fight.get("result", 0) != 0:
        return [{"message": "guild_story_enter_result", "result": fight["result"]}]
    packets = [{"message": "guild_story_enter_result", "result": 0}] + guild_fight(server, fight)
    if "end" in fight:
        # The battle's end: the fights won, and the guild story closed.
        server.battle["after"] = [{"message": "guild_story_game_over", "value": fight["end"]},
                                  {"message": "guild_story_state", "state": GUILD_STORY_OVER}]
    return packets


HANDLERS[1763] = on_guild_enter
