"""The VIP replies: the VIP state (2400: "kind", "seconds" of VIP left, "weekly" absolute time of
the next weekly gift) and the lottery (2403: "state", "wheel" and "results", lists of lottery ids).
Ready state: "vip" (the fields of 2400), pushed after the login-ready notice. A card purchase
(2401) answers with a month of VIP of that card; the weekly draw (2402) with the gift a week
away; the lottery requests (2404 open, 2405 open up, 2406 reset) with the sample wheel."""
import struct
import time

PLACE = 2

MONTH = 30 * 86400
WEEK = 7 * 86400
SAMPLE_WHEEL = [1, 2, 3, 1, 2, 1]


def info(m):
    return {"opcode": 2400, "body": [["u8", m.get("kind", 0)], ["i64", m.get("seconds", 0)],
                                     ["i64", m.get("weekly", 0)]]}


def lottery(m):
    wheel, results = m.get("wheel", []), m.get("results", [])
    return {"opcode": 2403, "body": [["u8", m.get("state", 0)], ["u16", len(wheel)]] + [["u32", i] for i in wheel]
            + [["u16", len(results)]] + [["u32", i] for i in results]}


def on_open(_server, body):
    (card,) = struct.unpack_from("<B", body)
    return [{"message": "vip_info", "kind": card, "seconds": MONTH}]


def on_weekly(_server, _body):
    return [{"message": "vip_info", "kind": 1, "seconds": MONTH, "weekly": int(time.time()) + WEEK}]


def on_lottery(state, results):
    return lambda _server, _body: [{"message": "vip_lottery", "state": state, "wheel": SAMPLE_WHEEL,
                                    "results": results}]


MESSAGES = {"vip_info": info, "vip_lottery": lottery}

HANDLERS = {2401: on_open, 2402: on_weekly, 2404: on_lottery(1, []), 2405: on_lottery(2, [1]),
            2406: on_lottery(0, [])}

SEEDS = [{"message": "vip_info", "kind": 2, "seconds": 3600, "weekly": 1767300000},
         {"message": "vip_lottery", "state": 1, "wheel": list(range(1, 21)), "results": [2, 3, 99]}]


def READY_STATE(start):
    return [dict(start["vip"], message="vip_info")] if "vip" in start else []
