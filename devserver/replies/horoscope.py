"""Horoscope replies: points, stage and free divinations (1500), the bag (1501: stones put and
positions emptied), the divination pool (1520) and the pick (1506) and sale (1508) results."""
import struct

from wire import counted

PLACE = 22

STONE = [("position", "u16", 10), ("tplid", "u16", 1), ("level", "u8", 1), ("experience", "u32", 0),
         ("locked", "u8", 0)]
POOL = [("key", "u16", 1), ("tplid", "u16", 1), ("level", "u8", 1), ("value", "u32", 0)]


def bag(m):
    removed = m.get("removed", [])
    return {"opcode": 1501, "body": counted(STONE, m.get("stones", [])) +
            [["u16", len(removed)]] + [["u16", position] for position in removed]}


def result(opcode):
    return lambda m: {"opcode": opcode, "body": [["u8", m.get("result", 0)], ["u16", m.get("key", 1)]]}


MESSAGES = {
    "horoscope_props": lambda m: {"opcode": 1500, "body": [["u32", m.get("integral", 0)], ["u8", m.get("stage", 0)],
                                                           ["u8", m.get("free", 0)]]},
    "horoscope_bag": bag,
    "horoscope_pool": lambda m: {"opcode": 1520, "body": counted(POOL, m.get("stones", []))},
    "horoscope_pick": result(1506),
    "horoscope_sell": result(1508),
}

HANDLERS = {}


# Divination and star wearing, as the horoscope guide walks them (the guide account's replies,
# devserver/guide_account.py). The start state's
# "horoscope_bag" and "horoscope_pool" (stones as in the messages) are pushed after a login and
# kept in the account's start state: a divination (1503) or a one-key divination (1510) lists one
# wearable stone more; a one-key pick (1512) puts every pool stone on the first free bag
# places (10-25) and answers the bag, then the emptied pool; a move (1509) answers the bag.
DIVINED_TPLID = 101  # a star that may be worn (templates up to 100 only feed merges)
FIRST_BAG, LAST_BAG = 10, 25


def stars(server, key):
    return server.account["start"].setdefault(key, [])


def on_divine(server, _body):
    pool = stars(server, "horoscope_pool")
    pool.append({"key": max([s["key"] for s in pool], default=0) + 1, "tplid": DIVINED_TPLID, "level": 1})
    return [{"message": "horoscope_pool", "stones": pool}]


def on_pick_all(server, _body):
    pool, bag = stars(server, "horoscope_pool"), stars(server, "horoscope_bag")
    taken = {s["position"] for s in bag}
    free = [p for p in range(FIRST_BAG, LAST_BAG + 1) if p not in taken]
    picked = [{"position": place, "tplid": s["tplid"], "level": s.get("level", 1)} for place, s in zip(free, pool)]
    bag += picked
    pool[:] = pool[len(picked):]
    return [{"message": "horoscope_bag", "stones": picked}, {"message": "horoscope_pool", "stones": pool}]


def on_move(server, body):
    source, target = struct.unpack_from("<HH", body)
    bag = stars(server, "horoscope_bag")
    moved = next((s for s in bag if s["position"] == source), None)
    if moved is None or any(s["position"] == target for s in bag):
        return []
    moved["position"] = target
    return [{"message": "horoscope_bag", "stones": [moved], "removed": [source]}]


GUIDE_HANDLERS = {1503: on_divine, 1510: on_divine, 1512: on_pick_all, 1509: on_move}


def START_STATE(start):
    pushes = []
    if "horoscope_bag" in start:
        pushes.append({"message": "horoscope_bag", "stones": start["horoscope_bag"]})
    if "horoscope_pool" in start:
        pushes.append({"message": "horoscope_pool", "stones": start["horoscope_pool"]})
    return pushes

SEEDS = [
    {"message": "horoscope_props", "integral": 300, "stage": 2, "free": 1},
    {"message": "horoscope_bag", "stones": [{"position": 0, "tplid": 2, "level": 3}, {"position": 9, "tplid": 3},
                                            {"position": 12, "tplid": 77, "locked": 1}], "removed": [11, 0]},
    {"message": "horoscope_pool", "stones": [{"key": 1, "tplid": 1}, {"key": 2, "tplid": 3, "value": 9}]},
    {"message": "horoscope_pick", "result": 0, "key": 1},
    {"message": "horoscope_sell", "result": 1, "key": 2},
]
