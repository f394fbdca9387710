"""The bag's replies. Start state: "open_count" (pushed as 51) and "bag" (a list of ITEM, see
items.py, pushed as one 50). A fetch of an item shown in chat (60, u64 uid) is answered with the
start's "shown_items" entry of that uid (an ITEM), else a template 1001 item of that uid. The requests act on the account's bag and wallet (the "character"
wallet fields): a swap (54) answers 50 with both grids; a sale (55) pays "price" gold per piece
(an ITEM field, default 0) and answers 50 and the wallet (22); a tidy (56) packs the bag from grid
20 in its order; a row unlock (52) charges the row's price from diamonds, then bound diamonds, and
answers 22 and 51 with four more cells; a use (57) answers 50; a show (58) takes 10000 gold and
answers 59 and 22. A request scripted with no packets gets no answer."""
import struct

import account
from account import wallet_message
from items import item_fields

PLACE = 8
FIRST_BAG_GRID = 20
LAST_BAG_GRID = 199  # the guild storehouse lies above
CELLS_PER_ROW = 4
SHOW_PRICE = 10000


def bag_update(m):
    items, clears = m.get("items", []), m.get("clears", [])
    body = [["u16", len(items)]] + [field for item in items for field in item_fields(item)]
    return {"opcode": 50, "body": body + [["u16", len(clears)]] + [["u16", grid] for grid in clears]}


def row_price(open_count):
    if open_count <= 32:
        return 95
    return min(95 * (1 + (open_count - 32) // CELLS_PER_ROW), 950)


def account_bag(server):
    return server.account.setdefault("start", {}).setdefault("bag", [])


def item_at(server, grid):
    return next((item for item in account_bag(server) if item.get("grid", 20) == grid), None)


def item_by_uid(server, uid):
    return next((item for item in account_bag(server) if item.get("uid", 1) == uid), None)


def on_swap(server, body):
    source, target = struct.unpack_from("<HH", body)
    moving, staying = item_at(server, source), item_at(server, target)
    if moving is None:
        return []
    moving["grid"] = target
    if staying is not None:
        staying["grid"] = source
    return [{"message": "bag_update", "items": [i for i in (moving, staying) if i],
             "clears": [] if staying else [source]}]


def take(server, item, count):
    """Takes count pieces of the item; the answer's bag update."""
    left = item.get("count", 1) - count
    if "count" in item and left > 0:
        item["count"] = left
        return {"message": "bag_update", "items": [item]}
    account_bag(server).remove(item)
    return {"message": "bag_update", "clears": [item.get("grid", 20)]}


def on_sell(server, body):
    uid, count = struct.unpack_from("<QH", body)
    item = item_by_uid(server, uid)
    if item is None:
        return []
    account.gain(server, "gold", item.get("price", 0) * count)
    return [take(server, item, count), wallet_message(server)]


def on_use(server, body):
    uid, count = struct.unpack_from("<QH", body)
    item = item_by_uid(server, uid)
    return [take(server, item, count)] if item else []


def on_tidy(server, _body):
    bag = sorted((i for i in account_bag(server) if FIRST_BAG_GRID <= i.get("grid", 20) <= LAST_BAG_GRID),
                 key=lambda i: i.get("grid", 20))
    before = {i.get("grid", 20) for i in bag}
    for grid, item in enumerate(bag, FIRST_BAG_GRID):
        item["grid"] = grid
    after = {i["grid"] for i in bag}
    return [{"message": "bag_update", "items": bag, "clears": sorted(before - after)}]


def on_unlock(server, body):
    rows = struct.unpack_from("<H", body)[0]
    start = server.account.setdefault("start", {})
    open_count = start.get("open_count", 30)
    price = row_price(open_count) * rows
    if not account.pay(server, diamonds=price):
        return [wallet_message(server)]
    start["open_count"] = open_count + CELLS_PER_ROW * rows
    return [wallet_message(server), {"message": "bag_open_count", "count": start["open_count"]}]


def on_show(server, _body):
    if not account.pay(server, gold=SHOW_PRICE):
        return [{"message": "bag_show_result", "result": 1}]
    return [{"message": "bag_show_result"}, wallet_message(server)]


MESSAGES = {
    "bag_update": bag_update,
    "bag_open_count": lambda m: {"opcode": 51, "body": [["u16", m.get("count", 30)]]},
    "bag_show_result": lambda m: {"opcode": 59, "body": [["u8", m.get("result", 0)]]},
    "bag_show_item": lambda m: {"opcode": 61, "body": item_fields(m["item"])},
}

def on_fetch_show(server, body):
    (uid,) = struct.unpack_from("<Q", body)
    shown = (server.account or {}).get("start", {}).get("shown_items", [])
    item = next((one for one in shown if one.get("uid") == uid), {"tplid": 1001, "uid": uid})
    return [{"message": "bag_show_item", "item": item}]


HANDLERS = {52: on_unlock, 54: on_swap, 55: on_sell, 56: on_tidy, 57: on_use, 58: on_show, 60: on_fetch_show}

SEEDS = [
    {"message": "bag_update", "items": [
        {"tplid": 1002, "grid": 1, "uid": 1, "strength": 2, "attributes": [[2, 5]], "gems": [0, 2001, 4294967295]},
        {"tplid": 1007, "grid": 9, "uid": 2, "expires_in": 60}, {"tplid": 1006, "grid": 22, "uid": 3},
        {"tplid": 2001, "grid": 21, "uid": 4, "count": 5}], "clears": [20, 5]},
    {"message": "bag_open_count", "count": 40},
    {"message": "bag_show_result"},
    {"message": "bag_show_item", "item": {"tplid": 1001, "uid": 9}},
]


def START_STATE(start):
    pushes = []
    if "open_count" in start:
        pushes.append({"message": "bag_open_count", "count": start["open_count"]})
    if "bag" in start:
        pushes.append({"message": "bag_update", "items": start["bag"]})
    return pushes


# What the shops give: stacks onto an item of the template, else the first free bag cell.
def bag_stack(server, tplid):
    return next((one for one in account_bag(server)
                 if one.get("tplid") == tplid and one.get("grid", 20) >= FIRST_BAG_GRID), None)


def free_grids(server):
    taken = {one.get("grid", 20) for one in account_bag(server)}
    open_count = server.account.setdefault("start", {}).get("open_count", 30)
    return [g for g in range(FIRST_BAG_GRID, FIRST_BAG_GRID + open_count) if g not in taken]


def fits(server, tplids):
    """Whether one stack of each template fits into the bag."""
    return len({t for t in tplids if bag_stack(server, t) is None}) <= len(free_grids(server))


def give(server, tplid, count):
    """The bag update of count pieces of tplid put into the account's bag (check fits first)."""
    bag = account_bag(server)
    item = bag_stack(server, tplid)
    if item is None:
        item = {"tplid": tplid, "grid": free_grids(server)[0], "count": 0,
                "uid": max((one.get("uid", 1) for one in bag), default=0) + 1}
        bag.append(item)
    item["count"] = item.get("count", 1) + count
    return {"message": "bag_update", "items": [item]}

