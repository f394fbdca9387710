"""The market: the goods (1301: "stamp" and "tabs", one list per server page of [tplid, flags,
buy limit, price]) and a purchase result (1401: "result", 0 bought). A fetch (1300) answers with
SAMPLE_TABS under SAMPLE_STAMP whatever stamp it carries; a purchase (1400) of goods of SAMPLE_TABS
within their limits charges the account's diamonds, then bound diamonds, and answers the bag (50),
the wallet (22) and 1401 result 0; goods not offered get result 2, a count over the limit 1, a full
bag 3, and a purchase the wallet cannot pay no answer; the gold and soul
purchases (1402, 1403) with the wallet (22) of SAMPLE_WALLET and, while the start state's cooldown
10 (gold) or 11 (soul) has purchases left, that cooldown (110) with one purchase fewer left."""
import struct

from .bag import fits, give, spend_diamonds, wallet_message

PLACE = 10

SAMPLE_STAMP = 3
# Pages 3 and 4 are the VIP pages (the window's tabs 4 and 5); flag 4 also shows goods on tab 0.
SAMPLE_TABS = [[[2001, 4, 10, 20], [2101, 1, 0, 5]], [[2301, 6, 3, 8], [9999, 4, 1, 1]],
               [[2304, 0, 0, 30], [2305, 2, 0, 30]], [[103, 4, 0, 50], [2002, 0, 5, 40]],
               [[104, 0, 0, 60], [2003, 4, 2, 90]]]
SAMPLE_WALLET = {"gold": 5000, "soul": 300, "diamonds": 80}


def goods(m):
    tabs = m.get("tabs", [])
    body = [["u16", m.get("stamp", 0)], ["u16", len(tabs)]]
    for tab in tabs:
        body.append(["u16", len(tab)])
        for tplid, flags, limit, price in tab:
            body += [["u32", tplid], ["u8", flags], ["u16", limit], ["u32", price]]
    return {"opcode": 1301, "body": body}


def purchases(server):
    if getattr(server, "market_purchases", None) is None:
        start = (server.account or {}).get("start", {})
        server.market_purchases = {c["kind"]: dict(c) for c in start.get("cooldowns", []) if c["kind"] in (10, 11)}
    return server.market_purchases


def resource_purchase(kind):
    def handle(server, _body):
        replies = [dict(SAMPLE_WALLET, message="wallet")]
        entry = purchases(server).get(kind)
        if entry and entry.get("count", 0) > 0:
            entry["count"] -= 1
            replies.append({"message": "cooldowns", "cooldowns": [entry]})
        return replies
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
    if not spend_diamonds(server, sum(offered[tplid][1] * n for tplid, n in lines)):
        return []
    return [give(server, tplid, n) for tplid, n in lines] + [wallet_message(server), buy_result(0)]


MESSAGES = {"market_goods": goods,
            "market_buy_result": lambda m: {"opcode": 1401, "body": [["u8", m.get("result", 0)]]}}

HANDLERS = {1300: lambda _server, _body: [{"message": "market_goods", "stamp": SAMPLE_STAMP, "tabs": SAMPLE_TABS}],
            1400: lambda server, body: on_buy(server, body),
            1402: resource_purchase(10), 1403: resource_purchase(11)}

SEEDS = [{"message": "market_goods", "stamp": SAMPLE_STAMP, "tabs": SAMPLE_TABS},
         {"message": "market_buy_result", "result": 3}]
