"""The workshop's replies: one result byte per request (1 done, 0 failed; "result" scripts it)
and the refined attributes (960) of "item_id" with "attributes" ([[type, value], ...]).
Requests act on the account's bag and wallet (see bag.py) and the sample tables, answering the
bag update (50) and the wallet (22) before the result: a strengthening (950) takes its gold and
stone and raises the level; an inlay (952) moves the gemstone into the hole, a removal (956)
back into the bag (bound); opening a hole (954) uses an opener (2041101); a make (963) uses the
materials and gold and adds the product; a change (965) turns the stack for its diamonds. The
wash keeps one result per item: 958 answers it (960, none: no entries), 959 rolls a new one
(locked attributes kept; gold, or 45 diamonds a lock), 961 applies it (962). The start's
"workshop_fail" (a list of request opcodes) makes those fail: a failed strengthening still takes
its gold and stone; any other failure changes nothing. A request the account cannot pay gets 0."""
import os
import struct
import xml.etree.ElementTree as ElementTree

import account
from account import pay, wallet_message

from .bag import account_bag, item_by_uid, take

PLACE = 18

SAMPLE_WASH = [[24, 35], [7, 12]]
HOLE_OPENER = 2041101
LOCK_PRICE = 45
TABLES = os.path.join(os.path.dirname(__file__), "..", "..", "data", "app", "tpl")

RESULTS = {"workshop_strength": 951, "workshop_inlay": 953, "workshop_open_hole": 955,
           "workshop_remove_inlay": 957, "workshop_replace": 962, "workshop_make": 964,
           "workshop_change_gem": 966}


def result(opcode):
    return lambda m: {"opcode": opcode, "body": [["u8", m.get("result", 1)]]}


def wash_attributes(m):
    attributes = m.get("attributes", [])
    body = [["u64", m.get("item_id", 0)], ["u16", len(attributes)]]
    for kind, value in attributes:
        body += [["u16", kind], ["u32", value]]
    return {"opcode": 960, "body": body}


def templates():
    root = ElementTree.parse(os.path.join(TABLES, "item.xml")).getroot()
    found = {}
    for item in root.iter("item"):
        entry = {"quality": int(item.get("quality", 0))}
        equip, prop = item.find("equip"), item.find("prop")
        if equip is not None:
            entry["need_level"] = int(equip.get("need_level", 0))
        if prop is not None:
            entry.update(prop_type=int(prop.get("prop_type", 0)), level=int(prop.get("param2", 0) or 0),
                         max_stack=int(prop.get("max_stack", 1)))
        found[int(item.get("tplid"))] = entry
    return found


def make_rules():
    root = ElementTree.parse(os.path.join(TABLES, "make_rule.xml")).getroot()
    return {int(rule.get("target")): (int(rule.get("cost", 0)),
                                      [(int(i.get("tplid")), int(i.get("count"))) for i in rule.iter("item")])
            for rule in root.iter("rule")}


def change_costs():
    root = ElementTree.parse(os.path.join(TABLES, "misc.xml")).getroot()
    prefix = "config_stone_transfer.cost_"
    return {int(c.get("name")[len(prefix):]): int(c.get("value")) for c in root.iter("config")
            if c.get("name", "").startswith(prefix)}


def strength_cost(tpl, level):
    return int(1.42 ** level * max(tpl.get("need_level", 0) // 10 * 10, 1) * tpl["quality"] + 500)


def fails(server, opcode):
    return opcode in server.account.setdefault("start", {}).get("workshop_fail", [])


def answer(name, updates, server, paid=True):
    return updates + ([wallet_message(server)] if paid else []) + [{"message": name}]


def failed(name):
    return [{"message": name, "result": 0}]


def merged_update(updates):
    items = [i for u in updates for i in u.get("items", [])]
    # A grid emptied and filled again in one answer holds the new item.
    filled = {i.get("grid", 20) for i in items}
    clears = [g for u in updates for g in u.get("clears", []) if g not in filled]
    return [{"message": "bag_update", "items": items, "clears": clears}]


def first_free_grid(server):
    start = server.account.setdefault("start", {})
    taken = {i.get("grid", 20) for i in account_bag(server)}
    return next((g for g in range(20, 20 + start.get("open_count", 30)) if g not in taken), None)


def add_item(server, tplid, count, bound):
    """Stacks onto a prop of that template and bound flag, else puts it in the first free grid."""
    tpl = templates().get(tplid, {})
    if "prop_type" in tpl:
        for item in account_bag(server):
            if item["tplid"] == tplid and item.get("bound", False) == bound and "count" in item \
                    and item["count"] + count <= tpl["max_stack"]:
                item["count"] += count
                return {"message": "bag_update", "items": [item]}
    grid = first_free_grid(server)
    if grid is None:
        return None
    uid = max([i.get("uid", 1) for i in account_bag(server)] + [100]) + 1
    item = {"tplid": tplid, "grid": grid, "uid": uid, "bound": bound}
    if "prop_type" in tpl:
        item["count"] = count
    account_bag(server).append(item)
    return {"message": "bag_update", "items": [item]}


def on_strength(server, body):
    equip_id, stone_id = struct.unpack_from("<QQ", body)
    equip = item_by_uid(server, equip_id)
    if equip is None:
        return failed("workshop_strength")
    level = equip.get("strength", 0)
    if not pay(server, gold=strength_cost(templates()[equip["tplid"]], level)):
        return failed("workshop_strength")
    stone = item_by_uid(server, stone_id) if stone_id else None
    updates = [take(server, stone, 1)] if stone else []
    won = not fails(server, 950)
    if won:
        equip["strength"] = level + 1
    equip["bound"] = True
    updates.append({"message": "bag_update", "items": [equip]})
    return merged_update(updates) + [wallet_message(server), {"message": "workshop_strength", "result": int(won)}]


def on_inlay(server, body):
    equip_id, gem_id, hole = struct.unpack_from("<QQB", body)
    equip, gem = item_by_uid(server, equip_id), item_by_uid(server, gem_id)
    gems = equip.get("gems", []) if equip else []
    if fails(server, 952) or gem is None or hole >= len(gems) or gems[hole] != 0:
        return failed("workshop_inlay")
    gems[hole] = gem["tplid"]
    updates = [take(server, gem, 1), {"message": "bag_update", "items": [equip]}]
    return answer("workshop_inlay", merged_update(updates), server)


def on_open_hole(server, body):
    equip_id, hole = struct.unpack_from("<QB", body)
    equip = item_by_uid(server, equip_id)
    opener = next((i for i in account_bag(server) if i["tplid"] == HOLE_OPENER), None)
    gems = equip.get("gems", []) if equip else []
    if fails(server, 954) or opener is None or hole >= len(gems) or gems[hole] != 0xFFFFFFFF:
        return failed("workshop_open_hole")
    gems[hole] = 0
    updates = [take(server, opener, 1), {"message": "bag_update", "items": [equip]}]
    return answer("workshop_open_hole", merged_update(updates), server)


def on_remove(server, body):
    equip_id, hole = struct.unpack_from("<QB", body)
    equip = item_by_uid(server, equip_id)
    gems = equip.get("gems", []) if equip else []
    if fails(server, 956) or hole >= len(gems) or gems[hole] in (0, 0xFFFFFFFF):
        return failed("workshop_remove_inlay")
    added = add_item(server, gems[hole], 1, True)
    if added is None:
        return failed("workshop_remove_inlay")
    gems[hole] = 0
    return answer("workshop_remove_inlay", merged_update([added, {"message": "bag_update", "items": [equip]}]), server)


def kept_washes(server):
    return server.account.setdefault("start", {}).setdefault("kept_washes", {})


def on_wash_info(server, body):
    (item_id,) = struct.unpack_from("<Q", body)
    return [{"message": "workshop_wash", "item_id": item_id, "attributes": kept_washes(server).get(str(item_id), [])}]


def wash_gold(need_level):
    return 10000 if need_level <= 29 else 50000 if need_level <= 59 else 100000 if need_level <= 79 else 200000


def on_wash(server, body):
    item_id, mask = struct.unpack_from("<QB", body)
    equip = item_by_uid(server, item_id)
    if equip is None:
        return []
    locks = bin(mask & 0x1F).count("1")
    gold = 0 if locks else wash_gold(templates()[equip["tplid"]].get("need_level", 0))
    if not pay(server, gold=gold, diamonds=LOCK_PRICE * locks):
        return [{"message": "workshop_wash", "item_id": item_id, "attributes": []}]
    rolled = [list(a) if mask & (1 << i) else [a[0], a[1] + 7 * (i + 1)]
              for i, a in enumerate(equip.get("attributes", SAMPLE_WASH))]
    kept_washes(server)[str(item_id)] = rolled
    return [wallet_message(server), {"message": "workshop_wash", "item_id": item_id, "attributes": rolled}]


def on_replace(server, body):
    (item_id,) = struct.unpack_from("<Q", body)
    equip, kept = item_by_uid(server, item_id), kept_washes(server).get(str(item_id))
    if fails(server, 961) or equip is None or not kept:
        return failed("workshop_replace")
    equip["attributes"] = kept
    del kept_washes(server)[str(item_id)]
    return answer("workshop_replace", [{"message": "bag_update", "items": [equip]}], server, paid=False)


def on_make(server, body):
    target, count = struct.unpack_from("<IH", body)
    rule = make_rules().get(target)
    if fails(server, 963) or rule is None or count == 0:
        return failed("workshop_make")
    cost, materials = rule
    bag = account_bag(server)
    owned = {tplid: sum(i.get("count", 1) for i in bag if i["tplid"] == tplid and i.get("grid", 20) < 200)
             for tplid, _ in materials}
    if any(owned[tplid] < need * count for tplid, need in materials) or not account.can_pay(server, {"gold": cost * count}):
        return failed("workshop_make")
    updates = []
    for tplid, need in materials:
        left = need * count
        for item in [i for i in bag if i["tplid"] == tplid and i.get("grid", 20) < 200]:
            used = min(left, item.get("count", 1))
            if used:
                updates.append(take(server, item, used))
            left -= used
    added = add_item(server, target, count, False)
    if added is None:
        return failed("workshop_make")
    pay(server, gold=cost * count)
    return answer("workshop_make", merged_update(updates + [added]), server)


def on_change(server, body):
    gem_id, target = struct.unpack_from("<QI", body)
    gem = item_by_uid(server, gem_id)
    level = templates().get(gem["tplid"], {}).get("level", 0) if gem else 0
    price = change_costs().get(level, 0) * (gem.get("count", 1) if gem else 0)
    if fails(server, 965) or gem is None or target not in templates() or not pay(server, diamonds=price):
        return failed("workshop_change_gem")
    gem["tplid"] = target
    return answer("workshop_change_gem", [{"message": "bag_update", "items": [gem]}], server)


MESSAGES = dict({name: result(opcode) for name, opcode in RESULTS.items()}, workshop_wash=wash_attributes)

HANDLERS = {950: on_strength, 952: on_inlay, 954: on_open_hole, 956: on_remove, 958: on_wash_info, 959: on_wash,
            961: on_replace, 963: on_make, 965: on_change}

SEEDS = [{"message": name} for name in RESULTS] + [
    {"message": "workshop_wash", "item_id": 12, "attributes": SAMPLE_WASH}]
