"""The market: the goods (1301: "stamp" and "tabs", one list per server page of [tplid, flags,
buy limit, price]) and a purchase result (1401: "result", 0 bought). A fetch (1300) answers with
SAMPLE_TABS under SAMPLE_STAMP whatever stamp it carries; a purchase (1400) of goods of SAMPLE_TABS
within their limits charges the account's diamonds, then bound diamonds, and answers the bag (50),
the wallet (22) and 1401 result 0; goods not offered get result 2, a count over the limit 1, a full
bag 3, and a purchase the wallet cannot pay the wallet (22) and result CANNOT_PAY. A gold or soul
purchase (1402, 1403), while the account's cooldown 10 (gold) or 11 (soul) has purchases left,
charges 50 diamonds plus 10 a purchase made today (at most 200), gives the yield of the council's or
the barrack's level and answers the wallet and that cooldown (110) with one purchase fewer left;
one the wallet cannot pay the wallet alone."""
import struct

import account
from account import wallet_message

from .bag import fits, give

PLACE = 10

SAMPLE_STAMP = 3
# Pages 3 and 4 are the VIP pages (the window's tabs 4 and 5); flag 4 also shows goods on tab 0.
SAMPLE_TABS = [[[2001, 4, 10, 20], [2101, 1, 0, 5]], [[2301, 6, 3, 8], [9999, 4, 1, 1]],
               [[2304, 0, 0, 30], [2305, 2, 0, 30]], [[103, 4, 0, 50], [2002, 0, 5, 40]],
               [[104, 0, 0, 60], [2003, 4, 2, 90]]]
# A purchase the wallet cannot pay: the market knows no such result, so the refusal takes the
# first value past the known ones and comes after the wallet that shows why.
CANNOT_PAY = 4
# Gold (cooldown 10) and soul (11) bought for diamonds: the yield grows with a building's level.
RESOURCE_PURCHASES = {10: ("gold", 0, lambda level: level * 3200 + 11600), 11: ("soul", 1, lambda level: level * 1500)}
RESOURCE_PRICE, RESOURCE_PRICE_STEP, RESOURCE_PRICE_TOP = 50, 10, 200


def goods(m):
    tabs = m.get("tabs", [])
    body = [["u16", m.get("stamp", 0)], ["u16", len(tabs)]]
    for tab in tabs:
        body.append(["u16", len(tab)])
        for tplid, flags, limit, price in tab:
            body += [["u32", tplid], ["u8", flags], ["u16", limit], ["u32", price]]
    return {"opcode": 1301, "body": body}


def building_level(server, building):
    city = getattr(server, "city", None)
    if city is not None:
        return city.buildings.get(building, 0)
    return next((b["level"] for b in account.start(server).get("buildings", []) if b["type"] == building), 0)


def resource_purchase(kind):
    currency, building, gained = RESOURCE_PURCHASES[kind]

    def handle(server, _body):
        entry = account.cooldowns(server).get(kind)
        if not entry or entry["count"] == 0:
            return []
        price = min(RESOURCE_PRICE + RESOURCE_PRICE_STEP * max(entry["limit"] - entry["count"], 0), RESOURCE_PRICE_TOP)
        if not account.pay(server, diamonds=price):
            return [wallet_message(server)]
        account.gain(server, currency, gained(building_level(server, building)))
        entry["count"] -= 1
        return [wallet_message(server), account.cooldowns(server).message(kind)]
    return handle


def buy_result(result):
    return {"message": "market_buy_result", "result": result}


def on_buy(server, body):
    (count,) = struct.unpack_from("<H", body)
    lines = [struct.unpack_from("<II", body, 2 + 8 * i) for i in range(count)]
    offered = {tplid: (limit, price) for tab in SAMPLE_TABS for tplid, _flags, limit, price in tab}
    if any(tplid not in offered for tplid, _n in lines):
        return [buy_result(2)]
    if any(offered[tplid][0] and n > offered[tplid][0] for tplid, n in lines):
        return [buy_result(1)]
    if not fits(server, [tplid for tplid, _n in lines]):
        return [buy_result(3)]
    if not account.pay(server, diamonds=sum(offered[tplid][1] * n for tplid, n in lines)):
        return [wallet_message(server), buy_result(CANNOT_PAY)]
    return [give(server, tplid, n) for tplid, n in lines] + [wallet_message(server), buy_result(0)]


MESSAGES = {"market_goods": goods,
            "market_buy_result": lambda m: {"opcode": 1401, "body": [["u8", m.get("result", 0)]]}}

HANDLERS = {1300: lambda _server, _body: [{"message": "market_goods", "stamp": SAMPLE_STAMP, "tabs": SAMPLE_TABS}],
            1400: lambda server, body: on_buy(server, body),
            1402: resource_purchase(10), 1403: resource_purchase(11)}

SEEDS = [{"message": "market_goods", "stamp": SAMPLE_STAMP, "tabs": SAMPLE_TABS},
         {"message": "market_buy_result", "result": 3}]
