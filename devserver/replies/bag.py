"""The bag's replies. Start state: "open_count" (pushed as 51) and "bag" (a list of ITEM, see
items.py, pushed as one 50). A fetch of an item shown in chat (60, u64 uid) is answered with the
start's "shown_items" entry of that uid (an ITEM), else a template 1001 item of that uid."""
import struct

from items import item_fields

PLACE = 8


def bag_update(m):
    items, clears = m.get("items", []), m.get("clears", [])
    body = [["u16", len(items)]] + [field for item in items for field in item_fields(item)]
    return {"opcode": 50, "body": body + [["u16", len(clears)]] + [["u16", grid] for grid in clears]}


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


HANDLERS = {60: on_fetch_show}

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
