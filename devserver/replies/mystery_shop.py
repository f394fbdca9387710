"""The mystery shop: the offer (2711: "items" [[item id, on sale], ...], "left", "total",
"points"), a purchase result (2701: "result", "left", "total", "value", "points"), a refresh
result (2721: "result", "value", "points") and lucky buyers (2731: "players" [[player id,
nickname, value, item tplid], ...]). The shop keeps its offer from SAMPLE for the account:
- a purchase (2700, u32 item id, u8 lucky flag) of an offered item still on sale (flag 1), while
  purchases are left, charges its sample-table price (diamonds, then bound diamonds, or points)
  and answers the bag (50), the wallet (22) and 2701 result 0 with the item id as value; a lucky item also
  pushes the buyer (2731). Refusals: 1 bag full, 2 diamonds short, 3 points short, 4 nothing left
  or the item sold; an item not on offer gets no answer;
- a refresh (2720) charges REFRESH_PRICE diamonds and answers 2721 result 0, the offer turned by
  one with every item on sale again (2711), the wallet and cooldown 14 renewed for
  REFRESH_SECONDS (110); 2721 result 1 when short.
A script ("on") overrides any of them."""
import os
import struct
import xml.etree.ElementTree as ElementTree

import account
from account import wallet_message

from .bag import fits, give

PLACE = 35

REFRESH_PRICE = 10
REFRESH_SECONDS = 3600
TABLE = os.path.join(os.path.dirname(__file__), "..", "..", "data", "app", "tpl", "mystery_market.xml")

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


def prices():
    """tplid -> (diamonds, points, lucky) of the sample table."""
    root = ElementTree.parse(TABLE).getroot()
    return {int(i.get("tplid")): (int(i.get("price_diamond")), int(i.get("price_score")), i.get("is_lucky") == "1")
            for i in root.iter("item")}


def shop(server):
    if getattr(server, "mystery", None) is None:
        server.mystery = {"items": [list(item) for item in SAMPLE["items"]], "left": SAMPLE["left"],
                          "total": SAMPLE["total"], "points": SAMPLE["points"]}
    return server.mystery


def result_of(server, item_id, diamonds, points):
    state = shop(server)
    if state["left"] == 0:
        return 4
    if not fits(server, [item_id]):
        return 1
    if points > state["points"]:
        return 3
    if not account.pay(server, diamonds=diamonds):
        return 2
    state["points"] -= points
    return 0


def on_buy(server, body):
    item_id, _lucky = struct.unpack_from("<IB", body)
    state, price = shop(server), prices().get(item_id)
    offered = next((item for item in state["items"] if item[0] == item_id), None)
    if offered is None or price is None:
        return []
    diamonds, points, lucky = price
    result = result_of(server, item_id, diamonds, points) if offered[1] else 4
    answer = {"message": "mystery_buy_result", "result": result, "left": state["left"], "total": state["total"],
              "value": item_id, "points": state["points"]}
    if result != 0:
        return [answer]
    offered[1], state["left"] = 0, state["left"] - 1
    answer["left"] = state["left"]
    replies = [give(server, item_id, 1), wallet_message(server), answer]
    if lucky:
        character = account.character(server)
        replies.append({"message": "mystery_lucky", "players": [[character.get("uid", 1001),
                                                                  character.get("nickname", "hero"), diamonds, item_id]]})
    return replies


def on_refresh(server, _body):
    state = shop(server)
    if not account.pay(server, diamonds=REFRESH_PRICE):
        return [{"message": "mystery_refresh_result", "result": 1, "value": REFRESH_PRICE, "points": state["points"]}]
    state["items"] = [[tplid, 1] for tplid, _on_sale in state["items"][1:] + state["items"][:1]]
    return [{"message": "mystery_refresh_result", "value": REFRESH_PRICE, "points": state["points"]},
            dict(state, message="mystery_offer"), wallet_message(server),
            {"message": "cooldowns", "cooldowns": [{"kind": 14, "seconds": REFRESH_SECONDS}]}]


MESSAGES = {"mystery_offer": offer, "mystery_buy_result": buy_result, "mystery_refresh_result": refresh_result,
            "mystery_lucky": lucky}

HANDLERS = {2700: on_buy, 2710: lambda server, _body: [dict(shop(server), message="mystery_offer")],
            2720: on_refresh}

SEEDS = [dict(SAMPLE, message="mystery_offer"), {"message": "mystery_buy_result", "result": 1, "left": 3, "total": 5},
         {"message": "mystery_refresh_result", "result": 2, "value": 10, "points": 7},
         {"message": "mystery_lucky", "players": [[7, "ann", 100, 2003], [8, "", 0, 9999]]}]
