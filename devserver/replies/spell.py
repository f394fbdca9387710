"""Skill replies: the skills (35: double-set flag, current set, points, learned and raisable
skill ids) and the spell bar (36). START_STATE reads "spells" (the fields of the skill reply) and
"spell_bar" (the bar's ids)."""

PLACE = 16


def ids(values):
    return [["u16", len(values)]] + [["u16", value] for value in values]


def spells(m):
    head = [["u8", m.get("double", 0)], ["u8", m.get("set", 0)], ["u16", m.get("points", 0)]]
    return {"opcode": 35, "body": head + ids(m.get("learned", [])) + ids(m.get("next", []))}


MESSAGES = {
    "spells": spells,
    "spell_bar": lambda m: {"opcode": 36, "body": ids(m.get("spells", []))},
}

HANDLERS = {}


def START_STATE(start):
    skills = [dict(start["spells"], message="spells")] if "spells" in start else []
    return skills + ([{"message": "spell_bar", "spells": start["spell_bar"]}] if "spell_bar" in start else [])

SEEDS = [
    {"message": "spells", "double": 1, "set": 1, "points": 4, "learned": [11, 2, 999], "next": [11]},
    {"message": "spell_bar", "spells": [11, 0, 12]},
]
