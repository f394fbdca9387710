"""The arena's replies. arena_info (802: "ranking", "rewards" [four], "seconds"), arena_log (804:
"logs" [{"id", "name", "attacked", "won", "ranking"}]), arena_top (806: "top" [[uid, name], ...],
"count" overriding the count sent), arena_fight_count (809: "left", "bought"), arena_opponents
(811: "opponents" [[uid, ranking], ...], "count" overriding the count sent), arena_market_buy
(831: "result").
The account's arena (its start's "arena": "ranking", "rewards", "seconds", "left", "bought",
"opponents", "logs"; DEFAULTS fill what it leaves out) is pushed at login (802 and 809) and read by
every reply: the opponent query (810) answers its opponents and their public records (300), which
the client's world service waits for (the start's "arena_opponents", when listed, name them); the
top query (805) TOP, the log query (803) the account's log. A challenge (801) with challenges left
and no cooldown (type 2) running takes one challenge and starts the sample battle (won); after its
stop come the settlement: the info (802, the beaten opponent's better ranking taken over), the
count (809), the cooldown (110), the log (804) with the fight first and the report (2600). A
challenge the arena refuses is answered with the count and the cooldown as they stand. A purchase
(807) charges (bought + 1) x 4 diamonds for one challenge and answers the wallet and the count
(the count alone when the wallet cannot pay); a drawn reward (808), once its time has come, gives
the gold and soul of the rewards and answers the wallet and the info of a reward a day away."""
import copy
import struct

import account
from wire import fields

from . import game as game_replies

PLACE = 20

LOG = [("id", "u32", 0), ("name", "str", ""), ("attacked", "bool", False), ("won", "bool", False),
       ("ranking", "u32", 0)]
OPPONENTS = [[2001, 4], [2002, 5], [2003, 6]]
TOP = [[3001, "Aldo"], [3002, "Brin"], [3003, "Cato"]]
LOGS = [{"id": 1, "name": "rival2001", "won": True, "ranking": 4},
        {"id": 2, "name": "rival2002", "attacked": True, "ranking": 0}]
DEFAULTS = {"ranking": 20, "rewards": [1200, 30, 4500, 6], "seconds": 86400, "left": 15, "bought": 0,
            "logs": LOGS}
COOLDOWN = 2
COOLDOWN_SECONDS = 600
CHALLENGE_PRICE = 4
REWARD_PERIOD = 86400
ARENA_REPORT = 2
# A won challenge's drops, gold and arena tokens (the medal, 101): no shipped table has the arena's.
FIGHT_DROPS = [[1, 300], [101, 2]]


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


def arena_of(start):
    """The arena of a start state, its defaults filled in at the first use."""
    state = start.setdefault("arena", {})
    for key, value in DEFAULTS.items():
        state.setdefault(key, copy.deepcopy(value))
    state.setdefault("opponents", [list(o) for o in start.get("arena_opponents", OPPONENTS)])
    return state


def arena(server):
    return arena_of(account.start(server))


def opponent_name(uid):
    return "rival%d" % uid


def info_message(state):
    return {"message": "arena_info", "ranking": state["ranking"], "rewards": state["rewards"],
            "seconds": state["seconds"]}


def count_message(state):
    return {"message": "arena_fight_count", "left": state["left"], "bought": state["bought"]}


def on_opponents(server, _body):
    opponents = arena(server)["opponents"]
    records = [{"message": "player_brief", "uid": uid, "nickname": opponent_name(uid), "level": 10 + i}
               for i, (uid, _ranking) in enumerate(opponents)]
    return [{"message": "arena_opponents", "opponents": opponents}] + records


def settle(server, state, uid, won):
    """The fight's outcome in the account's arena; the replies that follow its stop."""
    opponent = next((o for o in state["opponents"] if o[0] == uid), [uid, state["ranking"]])
    taken = won and opponent[1] < state["ranking"]
    if taken:
        opponent[1], state["ranking"] = state["ranking"], opponent[1]
    line = {"id": max((log["id"] for log in state["logs"]), default=0) + 1, "name": opponent_name(uid),
            "won": won, "ranking": state["ranking"] if taken else 0}
    state["logs"].insert(0, line)
    return [info_message(state), count_message(state), account.cooldowns(server).set(COOLDOWN, COOLDOWN_SECONDS),
            {"message": "arena_log", "logs": state["logs"]},
            {"message": "arena_report", "uid": uid, "name": line["name"], "win": won, "value": line["ranking"]}]


def on_challenge(server, body):
    (uid,) = struct.unpack_from("<I", body)
    state, cooldowns = arena(server), account.cooldowns(server)
    if state["left"] == 0 or cooldowns.left(COOLDOWN) > 0:
        return [count_message(state)] + ([cooldowns.message(COOLDOWN)] if cooldowns.has(COOLDOWN) else [])
    state["left"] -= 1
    packets = game_replies.start_battle(server, {"type": game_replies.GAME_ARENA_TYPE}, False, drops=FIGHT_DROPS)
    server.battle["after"] = settle(server, state, uid, server.battle["winner"] == 1)
    return packets


def on_buy_challenge(server, _body):
    state = arena(server)
    if not account.pay(server, diamonds=(state["bought"] + 1) * CHALLENGE_PRICE):
        return [count_message(state)]
    state["bought"] += 1
    state["left"] += 1
    return [account.wallet_message(server), count_message(state)]


def on_draw_reward(server, _body):
    state = arena(server)
    if state["seconds"] > 0:
        return [info_message(state)]
    gold, soul = state["rewards"][0], state["rewards"][1]
    account.gain(server, "gold", gold)
    account.gain(server, "soul", soul)
    state["seconds"] = REWARD_PERIOD
    return [account.wallet_message(server), info_message(state)]


MESSAGES = {
    "arena_info": arena_info,
    "arena_log": arena_log,
    "arena_top": arena_top,
    "arena_fight_count": lambda m: {"opcode": 809, "body": [["u16", m.get("left", 15)], ["u16", m.get("bought", 0)]]},
    "arena_opponents": arena_opponents,
    "arena_market_buy": lambda m: {"opcode": 831, "body": [["u8", m.get("result", 0)]]},
}

HANDLERS = {
    801: on_challenge,
    810: on_opponents,
    805: lambda _server, _body: [{"message": "arena_top", "top": TOP}],
    803: lambda server, _body: [{"message": "arena_log", "logs": arena(server)["logs"]}],
    807: on_buy_challenge,
    808: on_draw_reward,
}

SEEDS = [
    {"message": "arena_info", "ranking": 12, "rewards": [1, 2, 3, 4], "seconds": 3600},
    {"message": "arena_log", "logs": [{"id": 1, "name": "a", "attacked": True, "ranking": 65535}, {"id": 2}]},
    {"message": "arena_top", "top": [[1, "a"], [2, "b"], [3, "c"], [4, "d"], [5, "e"]]},
    {"message": "arena_fight_count", "left": 14, "bought": 1},
    {"message": "arena_opponents", "opponents": [[7, 1], [8, 2], [9, 3], [10, 4], [11, 5], [12, 6]]},
    {"message": "arena_market_buy", "result": 2},
]


def START_STATE(start):
    state = arena_of(start)
    return [info_message(state), count_message(state)]
