"""The bag's replies. Start state: "open_count" (pushed as 51) and "bag" (a list of ITEM, see
items.py, pushed as one 50)."""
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

HANDLERS = {}


def START_STATE(start):
    pushes = []
    if "open_count" in start:
        pushes.append({"message": "bag_open_count", "count": start["open_count"]})
    if "bag" in start:
        pushes.append({"message": "bag_update", "items": start["bag"]})
    return pushes
