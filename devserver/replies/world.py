"""World replies: players' public records. PLAYER ("player" command): "uid", "area" and the
fields of PLAYER_BASE and PLAYER_PROPERTY, "equipment" (worn ITEMs, see items.py) and "horoscopes"
([[tplid, level], ...]); the query (301) is answered with the detail reply 302."""
import struct

from items import item_fields
from wire import fields

PLACE = 5

PLAYER_BASE = [("profession", "u8", 1), ("gender", "u8", 1), ("nickname", "str", "player"), ("level", "u16", 1),
               ("vip_level", "u16", 0), ("vip_active", "bool", False), ("guild_id", "u32", 0),
               ("guild_name", "str", ""), ("stamp_level", "u16", 0), ("score", "u32", 0), ("weapon", "u32", 0)]
PLAYER_PROPERTY = [("p%d" % (i + 1), kind, 0) for i, kind in enumerate(
    ["u16", "u16", "u16", "u16", "u16", "u32", "u32", "u32", "u32", "u16", "u16", "u32", "u16", "u32"])]


def player_detail(m):
    return {"opcode": 302, "body": [["u32", m["uid"]], ["u16", m.get("area", 0)]] + fields(PLAYER_BASE, m)
            + fields(PLAYER_PROPERTY, m) + counted_items(m.get("equipment", []))
            + [["u16", len(m.get("horoscopes", []))]]
            + [field for tplid, level in m.get("horoscopes", []) for field in (["u16", tplid], ["u8", level])]}


def counted_items(items):
    return [["u16", len(items)]] + [field for item in items for field in item_fields(item)]


def on_player_query(server, body):
    uid, area = struct.unpack_from("<IH", body)
    player = server.players.get((uid, area))
    return [dict(player, message="player_detail")] if player else []


MESSAGES = {
    "player_brief": lambda m: {"opcode": 300, "body": [["u32", m["uid"]], ["u16", m.get("area", 0)]]
                               + fields(PLAYER_BASE, m)},
    "player_detail": player_detail,
}

HANDLERS = {301: on_player_query}

SEEDS = [{"message": "player_brief", "uid": 7}, {"message": "player_detail", "uid": 7},
         {"message": "player_detail", "uid": 302, "level": 45, "stamp_level": 2,
          "equipment": [{"tplid": 1001, "grid": 4, "uid": 3}], "horoscopes": [[2, 3], [4, 1]]}]
