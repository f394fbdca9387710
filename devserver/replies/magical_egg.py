"""Magic egg: "egg_info" (2900: "eggs" [[tplid, state]], "pool" and "gained" [[tplid, count]],
"open_in" and "end_in" seconds, "lucky" [LUCKY]), "egg_old_prize" (2901: "state", "prizes"),
"egg_prize_result" (2903: "result", then on 0 "state" and "prizes") and "egg_lucky" (2904, one
LUCKY). LUCKY: {"value", "name", "tplid", "count"}. "egg_sample" is SAMPLE's egg_info: open now,
ending in three days, four featured prizes, a pool of 20 and three lucky records.
Ready state: the start's "egg" (egg_info fields), pushed after the login-ready notice.
A break (2902) of n eggs takes up to n hammers (item 2010200) from the account's bag and 20
diamonds (then bound diamonds) for each one missing; it wins n prizes of the pool (the start's
"egg" pool, else SAMPLE's), taken in turn from where the last break stopped, and answers the bag
update (50), the wallet (22) when diamonds went, and 2903 with state n and the prizes. Diamonds
short: 2903 with result 1, nothing taken."""
import struct

import account
from replies import bag

PLACE = 34
HAMMER = 2010200
HAMMER_PRICE = 20
SAMPLE_POOL = [[2001, 5], [2002, 5], [2003, 2], [101, 10], [102, 3], [103, 3], [104, 5], [2302, 2], [2304, 2],
               [2305, 2], [2502, 8], [2503, 1], [2040013, 1], [2040021, 2], [2040031, 2], [2040041, 2],
               [2040051, 2], [1001, 1], [1002, 1], [HAMMER, 5]]
SAMPLE = {"eggs": [[2503, 1], [2040013, 1], [1001, 0], [2003, 0]], "pool": SAMPLE_POOL, "open_in": 0,
          "end_in": 3 * 86400, "gained": [],
          "lucky": [{"value": 1, "name": "Aldric", "tplid": 2503, "count": 1},
                    {"value": 2, "name": "Brenna", "tplid": 2040013, "count": 1},
                    {"value": 3, "name": "Corwin", "tplid": 102, "count": 3}]}


def pairs(items):
    return [["u16", len(items)]] + [field for tplid, count in items for field in (["u32", tplid], ["u32", count])]


def lucky_fields(m):
    return [["u32", m.get("value", 0)], ["str", m.get("name", "")], ["u32", m.get("tplid", 2001)],
            ["u32", m.get("count", 1)]]


def egg_info(m):
    eggs = m.get("eggs", [])
    body = [["u16", len(eggs)]] + [field for tplid, state in eggs for field in (["u32", tplid], ["u8", state])]
    body += pairs(m.get("pool", [])) + [["u32", m.get("open_in", 0)], ["u32", m.get("end_in", 0)]]
    body += pairs(m.get("gained", []))
    lucky = m.get("lucky", [])
    return {"opcode": 2900, "body": body + [["u16", len(lucky)]] + [f for record in lucky for f in lucky_fields(record)]}


def prize_result(m):
    body = [["u8", m.get("result", 0)]]
    if m.get("result", 0) == 0:
        body += [["u8", m.get("state", 0)]] + pairs(m.get("prizes", []))
    return {"opcode": 2903, "body": body}


def egg_start(server):
    return (server.account or {}).get("start", {}).get("egg", {})


def take_hammers(server, count):
    """Takes count hammers from the bag's stacks in order; the bag update of the stacks touched."""
    updates, clears = [], []
    for item in [i for i in bag.account_bag(server) if i["tplid"] == HAMMER]:
        if count == 0:
            break
        taken = min(count, item.get("count", 1))
        count -= taken
        update = bag.take(server, item, taken)
        updates += update.get("items", [])
        clears += update.get("clears", [])
    return {"message": "bag_update", "items": updates, "clears": clears}


def draw(server, eggs):
    pool = egg_start(server).get("pool") or SAMPLE_POOL
    at = getattr(server, "egg_draws", 0)
    server.egg_draws = at + eggs
    return [list(pool[(at + i) % len(pool)]) for i in range(eggs)]


def on_break(server, body):
    (eggs,) = struct.unpack_from("<B", body)
    if not server.account:
        return [{"message": "egg_prize_result", "state": eggs, "prizes": draw(server, eggs)}]
    held = sum(i.get("count", 1) for i in bag.account_bag(server) if i["tplid"] == HAMMER)
    price = max(0, eggs - held) * HAMMER_PRICE
    if not account.pay(server, diamonds=price):
        return [{"message": "egg_prize_result", "result": 1}]
    answers = [take_hammers(server, min(eggs, held))] if held else []
    answers += [account.wallet_message(server)] if price else []
    return answers + [{"message": "egg_prize_result", "state": eggs, "prizes": draw(server, eggs)}]


MESSAGES = {
    "egg_info": egg_info,
    "egg_old_prize": lambda m: {"opcode": 2901, "body": [["u8", m.get("state", 0)]] + pairs(m.get("prizes", []))},
    "egg_prize_result": prize_result,
    "egg_lucky": lambda m: {"opcode": 2904, "body": lucky_fields(m)},
    "egg_sample": lambda m: egg_info(dict(SAMPLE, **{k: v for k, v in m.items() if k != "message"})),
}

HANDLERS = {2902: on_break}

SEEDS = [{"message": "egg_info", "eggs": [[2001, 1], [77, 0]], "pool": [[2002, 3]], "open_in": 60, "end_in": 0,
          "gained": [[2001, 2]], "lucky": [{"value": 1, "name": "a", "tplid": 2001, "count": 1}]},
         {"message": "egg_old_prize", "state": 2, "prizes": [[2001, 1]]},
         {"message": "egg_prize_result", "state": 1, "prizes": [[2001, 1], [2001, 2]]},
         {"message": "egg_prize_result", "result": 3}, {"message": "egg_lucky", "name": "b"},
         {"message": "egg_sample"}]


def READY_STATE(start):
    return [dict(start["egg"], message="egg_info")] if "egg" in start else []
