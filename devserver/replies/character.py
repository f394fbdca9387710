"""The character's replies: the full update (20), the attribute block (23) and single-field
updates. START_STATE reads "score" (pushed as 23 with that score). Name checks (13) and sets (5) are
answered from the ACCOUNT: "taken_names" (names both refuse with 1) and "nickname_result" (the
set's result for any other name, default 0); a name set with 0 is the account's nickname from then on."""
from replies import start_pushes
from wire import fields

from .friends import read_string

PLACE = 1

# The full character update (20) in wire order, with the values used when a script names none.
CHARACTER = [("uid", "u32", 1001), ("profession", "u8", 1), ("gender", "u8", 1), ("nickname", "str", "hero"),
             ("level", "u16", 1), ("experience", "u32", 0), ("vip_level", "u16", 0), ("vip_experience", "u32", 0),
             ("vip_seconds", "i64", 0), ("rank_level", "u16", 1), ("rank_experience", "u32", 0),
             ("guild_id", "u32", 0), ("guild_name", "str", ""), ("energy", "u16", 100),
             ("stamp_level", "u16", 0), ("stamp_experience", "u32", 0)]
# The attribute block (23): fourteen values, the last the score.
PROPERTY = [("value%d" % n, kind, 0) for n, kind in enumerate(["u16"] * 5 + ["u32"] * 4 + ["u16"] * 2, 1)] + \
    [("blood", "u32", 0), ("value13", "u16", 0), ("score", "u32", 0)]
WALLET = [("gold", "u32", 0), ("soul", "u32", 0), ("crystal", "u32", 0), ("diamonds", "u32", 0),
          ("bound_diamonds", "u32", 0)]

MESSAGES = {
    "nickname_result": lambda m: {"opcode": 6, "body": [["u8", m.get("result", 0)]]},
    "kick": lambda m: {"opcode": 7, "body": [["u8", m.get("reason", 1)]]},
    "check_nickname_result": lambda m: {"opcode": 14, "body": [["u8", m.get("result", 0)]]},
    "character": lambda m: {"opcode": 20, "body": fields(CHARACTER, m) + fields(WALLET, m)},
    "level": lambda m: {"opcode": 21, "body": [["u16", m["level"]]]},
    "property": lambda m: {"opcode": 23, "body": fields(PROPERTY, m)},
    "wallet": lambda m: {"opcode": 22, "body": fields(WALLET, m)},
    "energy": lambda m: {"opcode": 24, "body": [["u16", m["energy"]]]},
    "experience": lambda m: {"opcode": 25, "body": [["u32", m["experience"]]]},
    "rank_level": lambda m: {"opcode": 26, "body": [["u16", m["rank_level"]]]},
    "rank_experience": lambda m: {"opcode": 27, "body": [["u32", m["rank_experience"]]]},
    "vip_level": lambda m: {"opcode": 28, "body": [["u16", m["vip_level"]]]},
    "vip_experience": lambda m: {"opcode": 29, "body": [["u32", m["vip_experience"]]]},
    "stamp": lambda m: {"opcode": 2500, "body": [["u16", m["stamp_level"]], ["u32", m["stamp_experience"]]]},
}


def taken(server, name):
    return name in (server.account or {}).get("taken_names", [])


def on_check_nickname(server, body):
    name, _ = read_string(body, 0)
    return [{"message": "check_nickname_result", "result": 1 if taken(server, name) else 0}]


def on_set_nickname(server, body):
    name, _ = read_string(body, 0)
    account = server.account if server.account is not None else {}
    result = 1 if taken(server, name) else account.get("nickname_result", 0)
    if result == 0:
        account.setdefault("character", {})["nickname"] = name
    return [{"message": "nickname_result", "result": result}]


HANDLERS = {5: on_set_nickname, 13: on_check_nickname}

SEEDS = [{"message": "character", "level": 12, "guild_id": 5, "guild_name": "g"}, {"message": "level", "level": 30},
         {"message": "wallet", "gold": 10}, {"message": "stamp", "stamp_level": 1, "stamp_experience": 2},
         {"message": "kick"}, {"message": "property", "blood": 300, "score": 1200}]


def START_STATE(start):
    return start_pushes(start, [("score", "property", "score")])
