"""The server's encoder of an owned item, the record every item-carrying reply embeds.
ITEM: "tplid" (required), "grid" (default 20), "uid" (default 1), "bound" (default false),
"kind" (1 equipment, 2 prop; default 2 when "count" is given, else 1); equipment: "expires_in"
(a medal: seconds until it expires, the only field after the kind), else "strength" (default 0),
"attributes" ([[type, value], ...]) and "gems" (slot values: 0 open and empty, 4294967295 closed,
else a gemstone tplid); prop: "count" (default 1)."""


def item_fields(item):
    kind = item.get("kind", 2 if "count" in item else 1)
    body = [["u16", item.get("grid", 20)], ["u64", item.get("uid", 1)], ["u32", item["tplid"]],
            ["bool", item.get("bound", False)], ["u8", kind]]
    if kind == 2:
        return body + [["u16", item.get("count", 1)]]
    if "expires_in" in item:
        return body + [["u32", item["expires_in"]]]
    attributes, gems = item.get("attributes", []), item.get("gems", [])
    body += [["u8", item.get("strength", 0)], ["u16", len(attributes)]]
    for attribute, value in attributes:
        body += [["u16", attribute], ["u32", value]]
    return body + [["u16", len(gems)]] + [["u32", gem] for gem in gems]
