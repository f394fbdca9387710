"""Horoscope replies: points, stage and free divinations (1500), the bag (1501: stones put and
positions emptied), the divination pool (1520) and the pick (1506) and sale (1508) results."""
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

SEEDS = [
    {"message": "horoscope_props", "integral": 300, "stage": 2, "free": 1},
    {"message": "horoscope_bag", "stones": [{"position": 0, "tplid": 2, "level": 3}, {"position": 9, "tplid": 3},
                                            {"position": 12, "tplid": 77, "locked": 1}], "removed": [11, 0]},
    {"message": "horoscope_pool", "stones": [{"key": 1, "tplid": 1}, {"key": 2, "tplid": 3, "value": 9}]},
    {"message": "horoscope_pick", "result": 0, "key": 1},
    {"message": "horoscope_sell", "result": 1, "key": 2},
]
