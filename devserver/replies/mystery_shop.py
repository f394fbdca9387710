"""The mystery shop: the offer (2711: "items" [[item id, bought], ...], "left", "total",
"points"), a purchase result (2701: "result", "left", "total", "value", "points"), a refresh
result (2721: "result", "value", "points") and lucky buyers (2731: "players" [[player id,
nickname, value, item tplid], ...]). Requests are answered from SAMPLE with result 0."""
import struct

PLACE = 35

SAMPLE = {"items": [[2003, 0], [2301, 1]], "left": 4, "total": 5, "points": 120}


def offer(m):
    items = m.get("items", [])
    body = [["u16", len(items)]] + [field for item_id, bought in items for field in (["u32", item_id], ["u8", bought])]
    return {"opcode": 2711, "body": body + [["u16", m.get("left", 0)], ["u16", m.get("total", 0)],
                                            ["u32", m.get("points", 0)]]}


def buy_result(m):
    return {"opcode": 2701, "body": [["u8", m.get("result", 0)], ["u16", m.get("left", 0)], ["u16", m.get("total", 0)],
                                     ["u32", m.get("value", 0)], ["u32", m.get("points", 0)]]}


def refresh_result(m):
    return {"opcode": 2721, "body": [["u8", m.get("result", 0)], ["u32", m.get("value", 0)],
                                     ["u32", m.get("points", 0)]]}


def lucky(m):
    players = m.get("players", [])
    body = [["u16", len(players)]]
    for player_id, nickname, value, tplid in players:
        body += [["u32", player_id], ["str", nickname], ["u32", value], ["u32", tplid]]
    return {"opcode": 2731, "body": body}


def on_buy(_server, body):
    item_id, _lucky = struct.unpack_from("<IB", body)
    return [{"message": "mystery_buy_result", "left": SAMPLE["left"] - 1, "total": SAMPLE["total"], "value": item_id,
             "points": SAMPLE["points"]}]


MESSAGES = {"mystery_offer": offer, "mystery_buy_result": buy_result, "mystery_refresh_result": refresh_result,
            "mystery_lucky": lucky}

HANDLERS = {2700: on_buy, 2710: lambda _server, _body: [dict(SAMPLE, message="mystery_offer")],
            2720: lambda _server, _body: [{"message": "mystery_refresh_result", "value": 10,
                                           "points": SAMPLE["points"]}]}

SEEDS = [dict(SAMPLE, message="mystery_offer"), {"message": "mystery_buy_result", "result": 1, "left": 3, "total": 5},
         {"message": "mystery_refresh_result", "result": 2, "value": 10, "points": 7},
         {"message": "mystery_lucky", "players": [[7, "ann", 100, 2003], [8, "", 0, 9999]]}]
