"""Capture mode's replies. PLAYER rows: "uid", "nickname", "profession", "gender", "level", and
"guild" (the guild name) where the row carries it.
  slave_info (2200): "identity" (default 1), "catches", "bought", "interactions", "resists",
      "value16", "value32", "experience"; for identity 3 also "master" (PLAYER with guild),
      "servitude", "cooldown".
  slave_cages (2201): "cages" [{"index", "state", and for state 2 the PLAYER fields with
      guild, "servitude", "cooldown", "value16", "experience"}].
  slave_rescue_list (2203): "stamp" (default 1), "rescues" [{"captive": PLAYER, "master":
      PLAYER with guild}]; slave_loser_list (2220), slave_enemy_list (2222): "stamp",
      "players" [PLAYER with guild and "value"]. "short": true sends only the stamp.
  slave_catch (2216): "uid", "result", for result 4 "other_uid", "other_name", "other_value".
  slave_interactive (2207): "result", for 0 "currency", "amount"; slave_collect_exp (2218):
      "result", for 0 "experience".
  slave_records (2227): "records" [{"event", "uid1", "name1", "role", "uid2", "name2", "uid3",
      "name3", "interaction", "value", "time"}].
  One result byte ("result", default 0): slave_rescue (2205), slave_release (2209), slave_resist
      (2211), slave_ransom (2212), slave_cage (2214), slave_buy_catch (2226), slave_seize
      (2229), slave_buy_resist (2231).
The other requests n are answered by their reply n+1 with the defaults; the ransom (2212) by 2212.
Any answer can be scripted with the "on" command (a named message with its "result").
The account's capture state: START_STATE reads "slave" {"info": slave_info fields, "cages": [...],
"records": [...], "losers": [...], "enemies": [...], "rescues": [...]} and pushes the info, the
cages and the records; the lists answer their requests (2202, 2219, 2221) and a cage update (2232)
is answered by the account's cages. A catch (2215) takes one of the info's "catches" (refused with result 1
when none is left) and, like a seize (2229), starts the sample battle; after its stop the first
empty cage holds the caught player (from the loser or enemy list), a capture record (event 1, value
1) and the info (a master now, one catch fewer) follow. An interaction (2206) with a caged player
takes one of the info's "interactions" and gives the kind's currency, the caged player's level
times INTERACTIONS, answering the wallet, 2207 and the info; a release (2208) empties the cage and
answers 2209, the cages, the info and a release record; opening a locked cage (2213) charges its
CAGE_PRICES diamonds and answers the wallet, 2214 and the cages (the wallet and a refusal when it
cannot pay); buying a catch (2225) charges CATCH_PRICES diamonds by the info's "bought" and answers
the wallet, the info (one catch more, one bought more) and then 2226 (result 1 when it cannot pay)."""
import struct

import account
from wire import fields

from . import game as game_replies

PLACE = 27

PLAYER = [("uid", "u32", 0), ("nickname", "str", ""), ("profession", "u8", 0), ("gender", "u8", 0),
          ("level", "u16", 0)]
GUILD_PLAYER = PLAYER + [("guild", "str", "")]
LISTED = GUILD_PLAYER + [("value", "u8", 0)]
STATE = [("identity", "u8", 1), ("catches", "u8", 0), ("bought", "u16", 0), ("interactions", "u8", 0),
         ("resists", "u8", 0), ("value16", "u16", 0), ("value32", "u32", 0), ("experience", "u32", 0)]
CAGE_TAIL = [("servitude", "u32", 0), ("cooldown", "u32", 0), ("value16", "u16", 0), ("experience", "u32", 0)]
RECORD = [("event", "u8", 0), ("uid1", "u32", 0), ("name1", "str", ""), ("role", "u8", 0), ("uid2", "u32", 0),
          ("name2", "str", ""), ("uid3", "u32", 0), ("name3", "str", ""), ("interaction", "u8", 0),
          ("value", "u32", 0), ("time", "u64", 0)]
LOCKED, EMPTY, OCCUPIED = 0, 1, 2
FREE, MASTER = 1, 2
CAPTIVE = 3
CONTESTED = 4
SLAVE_BATTLE = 8
# A won capture fight's drops, gold and soul: no shipped table has the capture mode's.
CAPTURE_DROPS = [[1, 200], [2, 15]]

# Interactions by kind: the currency (1 gold, 2 soul, 4 crystal) and its amount per level of the
# caged player; the VIP ones give twice as much.
INTERACTIONS = {1: (1, 1000), 2: (1, 2000), 3: (4, 43), 4: (4, 86), 5: (2, 400), 6: (2, 800)}
CURRENCIES = {1: "gold", 2: "soul", 4: "crystal"}
CAGE_PRICES = {1: 85, 2: 175, 3: 1650}
CATCH_PRICES = (2, 4, 8, 10)  # diamonds by catches bought so far, the last for any more
RELEASE_EVENT = 3
# Refusals: not the account's slave or cage, nothing left today, a cage the wallet cannot pay.
NOT_YOURS, NO_CATCH_LEFT, NO_INTERACTION_LEFT, CAGE_CANNOT_PAY, CATCH_CANNOT_PAY = 1, 1, 3, 2, 1

RESULTS = {"slave_rescue": 2205, "slave_release": 2209, "slave_resist": 2211, "slave_ransom": 2212,
           "slave_cage": 2214, "slave_buy_catch": 2226, "slave_seize": 2229, "slave_buy_resist": 2231}


def result(opcode):
    return lambda m: {"opcode": opcode, "body": [["u8", m.get("result", 0)]]}


def slave_info(m):
    body = fields(STATE, m)
    if m.get("identity", 1) == CAPTIVE:
        body += fields(GUILD_PLAYER, m.get("master", {})) + [["u32", m.get("servitude", 0)], ["u32", m.get("cooldown", 0)]]
    return {"opcode": 2200, "body": body}


def slave_cages(m):
    cages = m.get("cages", [])
    body = [["u16", len(cages)]]
    for cage in cages:
        body += [["u8", cage.get("index", 0)], ["u8", cage.get("state", 0)]]
        if cage.get("state", 0) == OCCUPIED:
            body += fields(GUILD_PLAYER + CAGE_TAIL, cage)
    return {"opcode": 2201, "body": body}


def stamped(opcode, key, row):
    def build(m):
        body = [["u32", m.get("stamp", 1)]]
        if not m.get("short"):
            entries = m.get(key, [])
            body += [["u16", len(entries)]] + [field for entry in entries for field in row(entry)]
        return {"opcode": opcode, "body": body}
    return build


def rescue_row(entry):
    return fields(PLAYER, entry.get("captive", {})) + fields(GUILD_PLAYER, entry.get("master", {}))


def slave_catch(m):
    body = [["u32", m.get("uid", 0)], ["u8", m.get("result", 0)]]
    if m.get("result", 0) == CONTESTED:
        body += [["u32", m.get("other_uid", 0)], ["str", m.get("other_name", "")], ["u16", m.get("other_value", 0)]]
    return {"opcode": 2216, "body": body}


def slave_interactive(m):
    body = [["u8", m.get("result", 0)]]
    if m.get("result", 0) == 0:
        body += [["u8", m.get("currency", 0)], ["u32", m.get("amount", 0)]]
    return {"opcode": 2207, "body": body}


def slave_collect_exp(m):
    body = [["u8", m.get("result", 0)]]
    if m.get("result", 0) == 0:
        body += [["u32", m.get("experience", 0)]]
    return {"opcode": 2218, "body": body}


def slave_records(m):
    records = m.get("records", [])
    return {"opcode": 2227, "body": [["u16", len(records)]] + [f for record in records for f in fields(RECORD, record)]}


MESSAGES = dict({name: result(opcode) for name, opcode in RESULTS.items()},
                slave_info=slave_info, slave_cages=slave_cages,
                slave_rescue_list=stamped(2203, "rescues", rescue_row),
                slave_loser_list=stamped(2220, "players", lambda entry: fields(LISTED, entry)),
                slave_enemy_list=stamped(2222, "players", lambda entry: fields(LISTED, entry)),
                slave_catch=slave_catch, slave_interactive=slave_interactive,
                slave_collect_exp=slave_collect_exp, slave_records=slave_records)


def answer(name):
    return lambda _server, _body: [{"message": name}]


def account_slave(server):
    """The account's capture state, kept in its start fields so that a catch changes it."""
    start = (server.account or {}).setdefault("start", {})
    return start.setdefault("slave", {})


def listed(message, key, field, stamp_key):
    """A list of the account's state under a stamp that grows with every request."""
    def build(server, _body):
        state = account_slave(server)
        state[stamp_key] = state.get(stamp_key, 0) + 1
        return [{"message": message, "stamp": state[stamp_key], field: state.get(key, [])}]
    return build


def on_cage_update(server, _body):
    return [{"message": "slave_cages", "cages": account_slave(server).get("cages", [])}]


def caught_player(state, uid):
    for player in state.get("losers", []) + state.get("enemies", []):
        if player.get("uid") == uid:
            return player
    return {"uid": uid}


def after_capture(server, uid):
    """The caught player in the first empty cage and the capture record, sent after the battle."""
    state = account_slave(server)
    cages = state.setdefault("cages", [])
    player = caught_player(state, uid)
    for cage in cages:
        if cage.get("state") == 1:
            cage.update({k: v for k, v in player.items() if k != "value"}, state=OCCUPIED, servitude=7200)
            break
    own = game_replies.own_uid(server)
    record = {"event": 1, "uid1": own, "name1": "", "uid2": uid, "name2": player.get("nickname", ""), "value": 1,
              "time": 1 << 31}
    state.setdefault("records", []).insert(0, record)
    return [{"message": "slave_cages", "cages": cages}, {"message": "slave_records", "records": [record]}]


def capture_battle(server, uid):
    packets = game_replies.start_battle(server, {"type": SLAVE_BATTLE}, False, drops=CAPTURE_DROPS)
    server.battle["after"] = after_capture(server, uid)
    return packets


def own_info(server):
    return account_slave(server).setdefault("info", {})


def info_message(server):
    return dict(own_info(server), message="slave_info")


def on_catch(server, body):
    (uid,) = struct.unpack_from("<I", body)
    info = own_info(server)
    if info.get("catches", 0) == 0:
        return [{"message": "slave_catch", "uid": uid, "result": NO_CATCH_LEFT}]
    info["catches"] -= 1
    info["identity"] = MASTER
    packets = [{"message": "slave_catch", "uid": uid}] + capture_battle(server, uid)
    server.battle["after"].append(info_message(server))
    return packets


def occupied_cage(server, uid):
    return next((cage for cage in account_slave(server).get("cages", [])
                 if cage.get("state") == OCCUPIED and cage.get("uid") == uid), None)


def on_interact(server, body):
    uid, kind = struct.unpack_from("<IB", body)
    cage, info = occupied_cage(server, uid), own_info(server)
    if cage is None or kind not in INTERACTIONS:
        return [{"message": "slave_interactive", "result": NOT_YOURS}]
    if info.get("interactions", 0) == 0:
        return [{"message": "slave_interactive", "result": NO_INTERACTION_LEFT}]
    currency, per_level = INTERACTIONS[kind]
    amount = cage.get("level", 1) * per_level
    account.gain(server, CURRENCIES[currency], amount)
    info["interactions"] -= 1
    return [account.wallet_message(server), {"message": "slave_interactive", "currency": currency, "amount": amount},
            info_message(server)]


def own_record(server, event, player):
    record = {"event": event, "uid1": game_replies.own_uid(server), "name1": "", "uid2": player.get("uid", 0),
              "name2": player.get("nickname", ""), "value": 1, "time": 1 << 31}
    account_slave(server).setdefault("records", []).insert(0, record)
    return {"message": "slave_records", "records": [record]}


def on_release(server, body):
    (uid,) = struct.unpack_from("<I", body)
    cage = occupied_cage(server, uid)
    if cage is None:
        return [{"message": "slave_release", "result": NOT_YOURS}]
    released = dict(cage)
    cage.clear()
    cage.update(index=released.get("index", 0), state=EMPTY)
    if occupied_cage_count(server) == 0:
        own_info(server)["identity"] = FREE
    return [{"message": "slave_release"}, {"message": "slave_cages", "cages": account_slave(server)["cages"]},
            info_message(server), own_record(server, RELEASE_EVENT, released)]


def occupied_cage_count(server):
    return sum(1 for cage in account_slave(server).get("cages", []) if cage.get("state") == OCCUPIED)


def on_open_cage(server, body):
    (index,) = struct.unpack_from("<B", body)
    cages = account_slave(server).setdefault("cages", [])
    cage = next((c for c in cages if c.get("index") == index and c.get("state", LOCKED) == LOCKED), None)
    if cage is None or index not in CAGE_PRICES:
        return [{"message": "slave_cage", "result": NOT_YOURS}]
    if not account.pay(server, diamonds=CAGE_PRICES[index]):
        return [account.wallet_message(server), {"message": "slave_cage", "result": CAGE_CANNOT_PAY}]
    cage["state"] = EMPTY
    return [account.wallet_message(server), {"message": "slave_cage"}, {"message": "slave_cages", "cages": cages}]


def on_buy_catch(server, _body):
    info = own_info(server)
    bought = info.get("bought", 0)
    if not account.pay(server, diamonds=CATCH_PRICES[min(bought, len(CATCH_PRICES) - 1)]):
        return [{"message": "slave_buy_catch", "result": CATCH_CANNOT_PAY}]
    info.update(catches=info.get("catches", 0) + 1, bought=bought + 1)
    # The info before the result: the window redraws its counter on the result.
    return [account.wallet_message(server), info_message(server), {"message": "slave_buy_catch"}]


def on_seize(server, body):
    first, second = struct.unpack_from("<II", body)
    return [{"message": "slave_seize"}] + capture_battle(server, second or first)


HANDLERS = {2202: listed("slave_rescue_list", "rescues", "rescues", "rescue_stamp"), 2204: answer("slave_rescue"),
            2206: on_interact, 2208: on_release, 2210: answer("slave_resist"),
            2212: answer("slave_ransom"), 2213: on_open_cage, 2215: on_catch,
            2217: answer("slave_collect_exp"), 2219: listed("slave_loser_list", "losers", "players", "loser_stamp"),
            2221: listed("slave_enemy_list", "enemies", "players", "enemy_stamp"), 2225: on_buy_catch, 2228: on_seize,
            2230: answer("slave_buy_resist"), 2232: on_cage_update}


def START_STATE(start):
    state = start.get("slave")
    if state is None:
        return []
    return ([dict(state.get("info", {}), message="slave_info"),
             {"message": "slave_cages", "cages": state.get("cages", [])}] +
            ([{"message": "slave_records", "records": state["records"]}] if state.get("records") else []))

SEEDS = [{"message": name, "result": 1} for name in RESULTS] + [
    {"message": "slave_info", "identity": 2, "catches": 3, "bought": 1, "experience": 500},
    {"message": "slave_info", "identity": 3, "master": {"uid": 7, "nickname": "ann", "level": 30, "guild": "g"},
     "servitude": 3600, "cooldown": 60},
    {"message": "slave_cages", "cages": [{"index": 0, "state": 1}, {"index": 5, "state": 2, "uid": 9,
                                                                     "nickname": "bob", "experience": 40}]},
    {"message": "slave_rescue_list", "stamp": 3, "rescues": [{"captive": {"uid": 1}, "master": {"uid": 2, "guild": "g"}}]},
    {"message": "slave_rescue_list", "stamp": 3, "short": True},
    {"message": "slave_loser_list", "stamp": 2, "players": [{"uid": 4, "nickname": "cid", "value": 1}, {"uid": 5}]},
    {"message": "slave_enemy_list", "stamp": 2, "players": [{"uid": 6}]},
    {"message": "slave_catch", "uid": 9, "result": 4, "other_uid": 8, "other_name": "dan", "other_value": 2},
    {"message": "slave_catch", "uid": 9, "result": 3},
    {"message": "slave_interactive", "currency": 2, "amount": 50}, {"message": "slave_interactive", "result": 2},
    {"message": "slave_collect_exp", "experience": 70}, {"message": "slave_collect_exp", "result": 1},
    {"message": "slave_records", "records": [{"event": 1, "uid1": 1, "name1": "a", "time": 1 << 40},
                                             {"event": 9, "interaction": 1, "value": 5, "time": 1393639509}]},
]
