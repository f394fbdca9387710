"""The VIP replies: the VIP state (2400: "kind", "seconds" of VIP left, "weekly" absolute time of
the next weekly gift) and the lottery (2403: "state", "wheel" and "results", lists of lottery ids;
"results" are the prizes just drawn). Ready state: "vip" (the fields of 2400), pushed after the
login-ready notice, and with "lottery" true the sample wheel (2403) at stage 0. The server keeps
the account's VIP from that state and the "character" fields "vip_level", "vip_experience" and
"profession":
- a card purchase (2401, u8 months 1, 3 or 6) charges CARD_PRICES diamonds, adds the price to the
  VIP experience and answers the wallet (22), the VIP level (28) and experience (29) from the
  sample table's "exp_need", and 2400 with those months added to the VIP left;
- the weekly draw (2402) puts the weekly drops of the VIP level for the profession into the bag
  (50) and answers 2400 with the gift a week away;
- a single draw (2404) takes stage + 1 tickets (bag item 102) and a draw-all (2405) draws while the
  tickets last; both answer the bag and 2403 with the new stage and the prizes drawn (the wheel's
  ids in turn); the end of a cycle (2406) answers 2403 with stage 0.
A card the table lacks, a purchase the wallet cannot pay, a weekly draw before its time, a bag
without room or a draw without tickets get no answer; a script ("on") overrides any of them."""
import os
import struct
import time
import xml.etree.ElementTree as ElementTree

import account
from account import wallet_message

from .bag import bag_stack, fits, give, take

PLACE = 2

MONTH = 30 * 86400
WEEK = 7 * 86400
SAMPLE_WHEEL = [1, 2, 3, 1, 2, 1]
CARD_PRICES = {1: 799, 3: 2279, 6: 4319}
TICKET = 102
CYCLE = 8
TABLE = os.path.join(os.path.dirname(__file__), "..", "..", "data", "app", "tpl", "vip.xml")


def info(m):
    return {"opcode": 2400, "body": [["u8", m.get("kind", 0)], ["i64", m.get("seconds", 0)],
                                     ["i64", m.get("weekly", 0)]]}


def lottery(m):
    wheel, results = m.get("wheel", []), m.get("results", [])
    return {"opcode": 2403, "body": [["u8", m.get("state", 0)], ["u16", len(wheel)]] + [["u32", i] for i in wheel]
            + [["u16", len(results)]] + [["u32", i] for i in results]}


def levels():
    """(level, experience needed, [(tplid, count, profession mask), ...]) of the sample table."""
    root = ElementTree.parse(TABLE).getroot()
    return [(int(row.get("level")), int(row.get("exp_need")),
             [(int(i.get("tplid")), int(i.get("count")), int(i.get("need_profession"))) for i in row.iter("item")])
            for row in root.iter("level")]


def state(server):
    if getattr(server, "vip_state", None) is None:
        start = (server.account or {}).get("start", {}).get("vip", {})
        server.vip_state = {"kind": start.get("kind", 0), "end": time.time() + start.get("seconds", 0),
                            "weekly": start.get("weekly", 0), "stage": 0}
    return server.vip_state


def info_message(server):
    vip = state(server)
    return {"message": "vip_info", "kind": vip["kind"], "seconds": max(0, int(vip["end"] - time.time() + 0.5)),
            "weekly": vip["weekly"]}


def lottery_message(server, drawn):
    return {"message": "vip_lottery", "state": state(server)["stage"], "wheel": SAMPLE_WHEEL, "results": drawn}


def on_open(server, body):
    (card,) = struct.unpack_from("<B", body)
    price, purse = CARD_PRICES.get(card), account.character(server)
    if price is None or purse.get("diamonds", 0) < price:
        return [wallet_message(server)]
    purse["diamonds"] -= price
    purse["vip_experience"] = purse.get("vip_experience", 0) + price
    purse["vip_level"] = max([lv for lv, need, _ in levels() if need <= purse["vip_experience"]], default=0)
    vip = state(server)
    vip["kind"], vip["end"] = card, max(vip["end"], time.time()) + card * MONTH
    return [wallet_message(server), {"message": "vip_level", "vip_level": purse["vip_level"]},
            {"message": "vip_experience", "vip_experience": purse["vip_experience"]}, info_message(server)]


def on_weekly(server, _body):
    vip, character = state(server), account.character(server)
    profession = character.get("profession", 1)
    drops = next((d for lv, _, d in levels() if lv == character.get("vip_level", 0)), [])
    drops = [(tplid, count) for tplid, count, mask in drops if mask & profession]
    if time.time() < vip["weekly"] or not fits(server, [tplid for tplid, _ in drops]):
        return []
    vip["weekly"] = int(time.time()) + WEEK
    return [give(server, tplid, count) for tplid, count in drops] + [info_message(server)]


def draw(server, all_of_them):
    """Draws once, or while the tickets last; the bag update and the lottery answer."""
    vip, tickets = state(server), bag_stack(server, TICKET)
    held, cost, drawn = tickets.get("count", 1) if tickets else 0, 0, []
    while vip["stage"] < CYCLE and held - cost > vip["stage"] and (all_of_them or not drawn):
        cost += vip["stage"] + 1
        drawn.append(SAMPLE_WHEEL[vip["stage"] % len(SAMPLE_WHEEL)])
        vip["stage"] += 1
    if not drawn:
        return []
    return [take(server, tickets, cost), lottery_message(server, drawn)]


def on_reset(server, _body):
    state(server)["stage"] = 0
    return [lottery_message(server, [])]


MESSAGES = {"vip_info": info, "vip_lottery": lottery}

HANDLERS = {2401: on_open, 2402: on_weekly, 2404: lambda server, _body: draw(server, False),
            2405: lambda server, _body: draw(server, True), 2406: on_reset}

SEEDS = [{"message": "vip_info", "kind": 2, "seconds": 3600, "weekly": 1767300000},
         {"message": "vip_lottery", "state": 1, "wheel": list(range(1, 21)), "results": [2, 3, 99]}]


def READY_STATE(start):
    state = [dict(start["vip"], message="vip_info")] if "vip" in start else []
    # a start state asking for the lottery gets the sample wheel at stage 0
    return state + ([{"message": "vip_lottery", "state": 0, "wheel": SAMPLE_WHEEL, "results": []}]
                    if start.get("lottery") else [])
