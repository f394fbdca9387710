"""The long war's replies. long_war_info (1851: "ranking", "wave", "seconds", "entry",
"rewards" [four], and either "xml", the ranking text as sent, or "rows", a list of attribute
dicts written as <rank><row .../></rank>), long_war_inspire (1853: "inspires" [[kind, level]]),
long_war_share (1862: "shared")."""
from xml.sax.saxutils import quoteattr

PLACE = 30


def ranking_xml(rows):
    lines = ["<row %s/>" % " ".join("%s=%s" % (key, quoteattr(str(value))) for key, value in row.items())
             for row in rows]
    return "<rank>%s</rank>" % "".join(lines)


def long_war_info(m):
    rewards = m.get("rewards", [0, 0, 0, 0])
    text = m["xml"] if "xml" in m else ranking_xml(m.get("rows", []))
    return {"opcode": 1851, "body": [["u16", m.get("ranking", 0)], ["u16", m.get("wave", 0)], ["u32", m.get("seconds", 0)],
                                     ["u16", m.get("entry", 0)]] + [["u32", r] for r in rewards] + [["str", text]]}


def long_war_inspire(m):
    inspires = m.get("inspires", [])
    return {"opcode": 1853, "body": [["u16", len(inspires)]]
            + [field for kind, level in inspires for field in (["u8", kind], ["u16", level])]}


MESSAGES = {
    "long_war_info": long_war_info,
    "long_war_inspire": long_war_inspire,
    "long_war_share": lambda m: {"opcode": 1862, "body": [["u8", m.get("shared", 1)]]},
}

# What the local server answers the long war's requests with: a standing and a short ranking.
STANDING = {"message": "long_war_info", "ranking": 4, "wave": 12, "seconds": 3725, "entry": 1,
            "rewards": [0, 500, 0, 3],
            "rows": [{"uid": 2001 + i, "nickname": name, "profession": profession, "wave": 20 - i, "time": 600 + 60 * i,
                      "vip": 0} for i, (name, profession) in enumerate([("Ada", 1), ("Brann", 2), ("Cyra", 4),
                                                                       ("Demo", 1)])]}


def on_inspire(server, body):
    """One more level of the kind asked (1 life, 2 attack); the server keeps the account's levels."""
    levels = (server.account if server.account is not None else {}).setdefault("long_war_inspires", {})
    kind = body[0] if body else 0
    if kind in (1, 2):
        levels[kind] = levels.get(kind, 0) + 1
    return [{"message": "long_war_inspire", "inspires": sorted(levels.items())}]


HANDLERS = {
    1850: lambda _server, _body: [STANDING],
    1852: on_inspire,
}

SEEDS = [
    {"message": "long_war_info", "ranking": 3, "wave": 9, "rewards": [1, 2, 3, 4],
     "rows": [{"nickname": "a", "profession": 2, "uid": 7, "wave": 9, "time": 60, "vip": 1}, {"uid": 8}]},
    {"message": "long_war_info", "xml": "<rank><row uid='1'/><row"},
    {"message": "long_war_info", "xml": ""},
    {"message": "long_war_inspire", "inspires": [[1, 2], [2, 3]]},
    {"message": "long_war_share", "shared": 0},
]
