"""Skill replies: the skills (35: double-set flag, current set, points, learned and raisable
skill ids) and the spell bar (36). START_STATE reads "spells" (the fields of the skill reply) and
"spell_bar" (the bar's ids). When the account's start state holds them, the requests change them
there and are answered with the new state: add a point (31), switch set (32), reset (33), open the
second set (34), set a bar slot (37)."""
import struct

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



def state_of(server, key):
    return (server.account or {}).get("start", {}).get(key)


def changed_skills(change):
    def answer(server, body):
        skills = state_of(server, "spells")
        if skills is None:
            return []
        change(skills, body)
        return [dict(skills, message="spells")]
    return answer


def add_point(skills, body):
    (spell,) = struct.unpack_from("<H", body)
    skills["next"] = [one for one in skills.get("next", []) if one != spell]
    skills["learned"] = skills.get("learned", []) + [spell]
    skills["points"] = max(skills.get("points", 0) - 1, 0)


def reset(skills, _body):
    skills["points"] = skills.get("points", 0) + len(skills.get("learned", []))
    skills["learned"] = []


def on_bar(server, body):
    bar = state_of(server, "spell_bar")
    if bar is None:
        return []
    slot, spell = struct.unpack_from("<BH", body)
    if slot < len(bar):
        bar[slot] = spell
    return [{"message": "spell_bar", "spells": bar}]


HANDLERS = {
    31: changed_skills(add_point),
    32: changed_skills(lambda skills, _body: skills.update(set=2 if skills.get("set", 1) == 1 else 1)),
    33: changed_skills(reset),
    34: changed_skills(lambda skills, _body: skills.update(double=1)),
    37: on_bar,
}


def START_STATE(start):
    skills = [dict(start["spells"], message="spells")] if "spells" in start else []
    return skills + ([{"message": "spell_bar", "spells": start["spell_bar"]}] if "spell_bar" in start else [])

SEEDS = [
    {"message": "spells", "double": 1, "set": 1, "points": 4, "learned": [11, 2, 999], "next": [11]},
    {"message": "spell_bar", "spells": [11, 0, 12]},
]
