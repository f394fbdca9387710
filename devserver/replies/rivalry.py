"""The long war's replies. long_war_info (1851: "ranking", "wave", "seconds", "entry",
"rewards" [four], and either "xml", the ranking text as sent, or "rows", a list of attribute
dicts written as <rank><row .../></rank>), long_war_inspire (1853: "inspires" [[kind, level]]),
long_war_share (1862: "shared")."""
from xml.sax.saxutils import quoteattr

import account

from . import game as game_replies

PLACE = 30


def ranking_xml(rows):
    lines = ["<row %s/>" % " ".join("%s=%s" % (key, quoteattr(str(value))) for key, value in row.items())
             for row in rows]
    return "<rank>%s</rank>" % "".join(lines)


def long_war_info(m):
    rewards = m.get("rewards", [0, 0, 0, 0])
    text = m["xml"] if "xml" in m else ranking_xml(m.get("rows", []))
    return {"opcode": 1851, "body": [["u16", m.get("ranking", 0)], ["u16", m.get("wave", 0)], ["u32", m.get("seconds", 0)],
                                     ["u16", m.get("entry", 0)]] + [["u32", r] for r in rewards] + [["str", text]]}


def long_war_inspire(m):
    inspires = m.get("inspires", [])
    return {"opcode": 1853, "body": [["u16", len(inspires)]]
            + [field for kind, level in inspires for field in (["u8", kind], ["u16", level])]}


MESSAGES = {
    "long_war_info": long_war_info,
    "long_war_inspire": long_war_inspire,
    "long_war_share": lambda m: {"opcode": 1862, "body": [["u8", m.get("shared", 1)]]},
}

# The account's long war: its start's "long_war" ("wave", the best wave reached, "seconds", the
# time that took, "entry"; STANDING fills what it leaves out), ranked among RIVALS by wave, then by
# time. A fight (1860) is won and reaches FIGHT_WAVES more waves, each WAVE_SECONDS long; its
# stop is followed by the new standing (1851), so the window reopened after the battle shows it.
STANDING = {"wave": 12, "seconds": 3725, "entry": 1}
RIVALS = [{"uid": 2001, "nickname": "Ada", "profession": 1, "wave": 20, "time": 600, "vip": 0},
          {"uid": 2002, "nickname": "Brann", "profession": 2, "wave": 19, "time": 660, "vip": 0},
          {"uid": 2003, "nickname": "Cyra", "profession": 4, "wave": 18, "time": 720, "vip": 0}]
# The rewards of a place (gold, soul, and two item counts), the last for every place after.
PLACE_REWARDS = [[3000, 1500, 2, 6], [2000, 1000, 1, 5], [1000, 800, 1, 4], [0, 500, 0, 3]]
FIGHT_WAVES = 7
WAVE_SECONDS = 60


def long_war(server):
    state = account.start(server).setdefault("long_war", {})
    for key, value in STANDING.items():
        state.setdefault(key, value)
    return state


def own_row(server, state):
    character = account.character(server)
    return {"uid": character.get("uid", 1001), "nickname": character.get("nickname", "hero"),
            "profession": character.get("profession", 1), "wave": state["wave"], "time": state["seconds"],
            "vip": character.get("vip_level", 0)}


def standing(server):
    """The long war's info: the rivals and the account in ranking order, its place and rewards."""
    state = long_war(server)
    rows = sorted(RIVALS + [own_row(server, state)], key=lambda row: (-row["wave"], row["time"]))
    ranking = 1 + next(i for i, row in enumerate(rows) if row["uid"] == own_row(server, state)["uid"])
    return {"message": "long_war_info", "ranking": ranking, "wave": state["wave"], "seconds": state["seconds"],
            "entry": state["entry"], "rewards": PLACE_REWARDS[min(ranking, len(PLACE_REWARDS)) - 1], "rows": rows}


def on_fight(server, _body):
    state = long_war(server)
    packets = game_replies.start_battle(server, {"type": game_replies.GAME_RIVALRY}, False)
    if server.battle["winner"] == 1:
        state["wave"] += FIGHT_WAVES
        state["seconds"] += FIGHT_WAVES * WAVE_SECONDS
    server.battle["after"] = [standing(server)]
    return packets


def on_inspire(server, body):
    """One more level of the kind asked (1 life, 2 attack); the server keeps the account's levels."""
    levels = account.start(server).setdefault("long_war_inspires", {})
    kind = body[0] if body else 0
    if kind in (1, 2):
        levels[kind] = levels.get(kind, 0) + 1
    return [{"message": "long_war_inspire", "inspires": sorted(levels.items())}]


HANDLERS = {
    1850: lambda server, _body: [standing(server)],
    1852: on_inspire,
    1860: on_fight,
}

SEEDS = [
    {"message": "long_war_info", "ranking": 3, "wave": 9, "rewards": [1, 2, 3, 4],
     "rows": [{"nickname": "a", "profession": 2, "uid": 7, "wave": 9, "time": 60, "vip": 1}, {"uid": 8}]},
    {"message": "long_war_info", "xml": "<rank><row uid='1'/><row"},
    {"message": "long_war_info", "xml": ""},
    {"message": "long_war_inspire", "inspires": [[1, 2], [2, 3]]},
    {"message": "long_war_share", "shared": 0},
]
