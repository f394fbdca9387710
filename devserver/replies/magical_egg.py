"""Magic egg: "egg_info" (2900: "eggs" [[tplid, state]], "pool" and "gained" [[tplid, count]],
"open_in" and "end_in" seconds, "lucky" [LUCKY]), "egg_old_prize" (2901: "state", "prizes"),
"egg_prize_result" (2903: "result", then on 0 "state" and "prizes") and "egg_lucky" (2904, one
LUCKY). LUCKY: {"value", "name", "tplid", "count"}. A break (2902) of n eggs wins n of item 2001
unless a script says otherwise."""
import struct

PLACE = 34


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


def on_break(_server, body):
    (eggs,) = struct.unpack_from("<B", body)
    return [{"message": "egg_prize_result", "state": 1, "prizes": [[2001, eggs]]}]


MESSAGES = {
    "egg_info": egg_info,
    "egg_old_prize": lambda m: {"opcode": 2901, "body": [["u8", m.get("state", 0)]] + pairs(m.get("prizes", []))},
    "egg_prize_result": prize_result,
    "egg_lucky": lambda m: {"opcode": 2904, "body": lucky_fields(m)},
}

HANDLERS = {2902: on_break}

SEEDS = [{"message": "egg_info", "eggs": [[2001, 1], [77, 0]], "pool": [[2002, 3]], "open_in": 60, "end_in": 0,
          "gained": [[2001, 2]], "lucky": [{"value": 1, "name": "a", "tplid": 2001, "count": 1}]},
         {"message": "egg_old_prize", "state": 2, "prizes": [[2001, 1]]},
         {"message": "egg_prize_result", "state": 1, "prizes": [[2001, 1], [2001, 2]]},
         {"message": "egg_prize_result", "result": 3}, {"message": "egg_lucky", "name": "b"}]
