"""Talent replies: the nature level and points with the learned and raisable nature ids (43).
START_STATE reads "natures" (the fields of that reply). When the account's start state holds them,
the requests change them there and are answered with the new state: talent level up (40), add a
point (41), reset (42)."""
import struct

from replies.spell import ids

PLACE = 29

MESSAGES = {
    "natures": lambda m: {"opcode": 43, "body": [["u16", m.get("level", 0)], ["u16", m.get("points", 0)]] +
                          ids(m.get("learned", [])) + ids(m.get("raisable", []))},
}



def changed_talents(change):
    def answer(server, body):
        talents = (server.account or {}).get("start", {}).get("natures")
        if talents is None:
            return []
        change(talents, body)
        return [dict(talents, message="natures")]
    return answer


def add_point(talents, body):
    (talent,) = struct.unpack_from("<H", body)
    talents["raisable"] = [one for one in talents.get("raisable", []) if one != talent]
    talents["learned"] = talents.get("learned", []) + [talent]
    talents["points"] = max(talents.get("points", 0) - 1, 0)


def reset(talents, _body):
    talents["points"] = talents.get("points", 0) + len(talents.get("learned", []))
    talents["learned"] = []


HANDLERS = {
    40: changed_talents(lambda talents, _body: talents.update(level=talents.get("level", 0) + 1)),
    41: changed_talents(add_point),
    42: changed_talents(reset),
}


def START_STATE(start):
    return [dict(start["natures"], message="natures")] if "natures" in start else []

SEEDS = [{"message": "natures", "level": 3, "points": 2, "learned": [11, 31, 999], "raisable": [12, 32]}]
