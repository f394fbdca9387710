"""The arena's replies. arena_info (802: "ranking", "rewards" [four], "seconds"), arena_log (804:
"logs" [{"id", "name", "attacked", "won", "ranking"}]), arena_top (806: "top" [[uid, name], ...],
"count" overriding the count sent), arena_fight_count (809: "left", "bought"), arena_opponents
(811: "opponents" [[uid, ranking], ...], "count" overriding the count sent), arena_market_buy
(831: "result"). The opponent query (810) is answered with OPPONENTS and their public records
(300), which the client's world service waits for (the account's "arena_opponents" when its start
state lists them); the top query (805) with TOP, the log query
(803) with LOGS, a purchase (807) with the count after it and a drawn reward (808) with the info
of a reward a day away."""
from wire import fields

from .world import PLAYER_BASE

PLACE = 20

LOG = [("id", "u32", 0), ("name", "str", ""), ("attacked", "bool", False), ("won", "bool", False),
       ("ranking", "u32", 0)]
OPPONENTS = [[2001, 4], [2002, 5], [2003, 6]]
TOP = [[3001, "Aldo"], [3002, "Brin"], [3003, "Cato"]]
LOGS = [{"id": 1, "name": "rival2001", "won": True, "ranking": 4},
        {"id": 2, "name": "rival2002", "attacked": True, "ranking": 0}]


def arena_info(m):
    rewards = m.get("rewards", [0, 0, 0, 0])
    return {"opcode": 802, "body": [["u16", m.get("ranking", 0)]] + [["u32", r] for r in rewards]
            + [["i64", m.get("seconds", 0)]]}


def arena_log(m):
    logs = m.get("logs", [])
    return {"opcode": 804, "body": [["u16", len(logs)]] + [field for log in logs for field in fields(LOG, log)]}


def arena_top(m):
    top = m.get("top", [])
    return {"opcode": 806, "body": [["u16", m.get("count", len(top))]]
            + [field for uid, name in top for field in (["u32", uid], ["str", name])]}


def arena_opponents(m):
    opponents = m.get("opponents", [])
    return {"opcode": 811, "body": [["u16", m.get("count", len(opponents))]]
            + [field for uid, ranking in opponents for field in (["u32", uid], ["u16", ranking])]}


def on_opponents(server, _body):
    # An account may list its own opponents ("arena_opponents" in its start state), none too.
    opponents = ((server.account or {}).get("start") or {}).get("arena_opponents", OPPONENTS)
    records = [{"message": "player_brief", "uid": uid, "nickname": "rival%d" % uid, "level": 10 + i}
               for i, (uid, _ranking) in enumerate(opponents)]
    return [{"message": "arena_opponents", "opponents": opponents}] + records


MESSAGES = {
    "arena_info": arena_info,
    "arena_log": arena_log,
    "arena_top": arena_top,
    "arena_fight_count": lambda m: {"opcode": 809, "body": [["u16", m.get("left", 15)], ["u16", m.get("bought", 0)]]},
    "arena_opponents": arena_opponents,
    "arena_market_buy": lambda m: {"opcode": 831, "body": [["u8", m.get("result", 0)]]},
}

HANDLERS = {
    810: on_opponents,
    805: lambda _server, _body: [{"message": "arena_top", "top": TOP}],
    803: lambda _server, _body: [{"message": "arena_log", "logs": LOGS}],
    807: lambda _server, _body: [{"message": "arena_fight_count", "left": 5, "bought": 1}],
    808: lambda _server, _body: [{"message": "arena_info", "ranking": 20, "seconds": 86400}],
}

SEEDS = [
    {"message": "arena_info", "ranking": 12, "rewards": [1, 2, 3, 4], "seconds": 3600},
    {"message": "arena_log", "logs": [{"id": 1, "name": "a", "attacked": True, "ranking": 65535}, {"id": 2}]},
    {"message": "arena_top", "top": [[1, "a"], [2, "b"], [3, "c"], [4, "d"], [5, "e"]]},
    {"message": "arena_fight_count", "left": 14, "bought": 1},
    {"message": "arena_opponents", "opponents": [[7, 1], [8, 2], [9, 3], [10, 4], [11, 5], [12, 6]]},
    {"message": "arena_market_buy", "result": 2},
]
