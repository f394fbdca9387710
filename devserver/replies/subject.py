"""Server events, level gifts, first charge and bulletins: "bulletins" (1902, [BULLETIN]),
"first_charge" (1905, "flag"), "level_gift" (1920, "level"), "subject_list" (1931, "stamp" and
"subjects" [SUBJECT]; "stamp_only" sends the stamp alone), "subject_progress" (1932, "records"
[[id, value, [drawn targets]]] and "removed" [ids]) and "subject_new" (1935).
BULLETIN: "type", "first", "body" (segment markup), "third". SUBJECT: "id", "name", "second",
"heading", "value16", "kind" (progress kind), "start", "end" (seconds since the epoch),
"parameter", "value32", "fourth", "tiers" [[target, [[tplid, count], ...]], ...].
Without a script: a fetch (1930) gets SAMPLE (stamp 3), only its stamp when the client's is 3; a
draw (1933) is recorded at progress 25; the level gift (1921) moves on 5 levels from the start's.
A login pushes the start's "level_gift" before the login-ready notice (the client's login-ready
handler reads it), "first_charge" and "bulletins" after it."""
import struct

PLACE = 25

SAMPLE_STAMP = 3
SAMPLE = [{"id": 1, "name": "Spring feast", "heading": "Feast", "kind": 1, "start": 1767225600, "end": 1767830400,
           "parameter": 20, "tiers": [[10, [[2001, 1]]], [20, [[2002, 2]]]]}]
SAMPLE_PROGRESS = 25


def bulletins(m):
    entries = m.get("bulletins", [])
    body = [["u16", len(entries)]]
    for entry in entries:
        body += [["u8", entry.get("type", 1)], ["str", entry.get("first", "")], ["str", entry.get("body", "")],
                 ["str", entry.get("third", "")]]
    return {"opcode": 1902, "body": body}


def subject_fields(s):
    body = [["u32", s["id"]], ["str", s.get("name", "")], ["str", s.get("second", "")], ["str", s.get("heading", "")],
            ["u16", s.get("value16", 0)], ["u8", s.get("kind", 0)], ["i64", s.get("start", 0)],
            ["i64", s.get("end", 0)], ["u32", s.get("parameter", 0)], ["u32", s.get("value32", 0)],
            ["str", s.get("fourth", "")], ["u16", len(s.get("tiers", []))]]
    for target, drops in s.get("tiers", []):
        body += [["u32", target], ["u16", len(drops)]]
        body += [field for tplid, count in drops for field in (["u32", tplid], ["u32", count])]
    return body


def subject_list(m):
    body = [["u32", m.get("stamp", 0)]]
    if not m.get("stamp_only"):
        subjects = m.get("subjects", [])
        body += [["u16", len(subjects)]] + [field for s in subjects for field in subject_fields(s)]
    return {"opcode": 1931, "body": body}


def subject_progress(m):
    records, removed = m.get("records", []), m.get("removed", [])
    body = [["u16", len(records)]]
    for subject_id, value, drawn in records:
        body += [["u32", subject_id], ["u32", value], ["u16", len(drawn)]] + [["u32", target] for target in drawn]
    return {"opcode": 1932, "body": body + [["u16", len(removed)]] + [["u32", i] for i in removed]}


def on_fetch(_server, body):
    (stamp,) = struct.unpack_from("<I", body)
    return [{"message": "subject_list", "stamp": SAMPLE_STAMP, "subjects": SAMPLE, "stamp_only": stamp == SAMPLE_STAMP}]


def on_draw(_server, body):
    subject_id, target = struct.unpack_from("<II", body)
    return [{"message": "subject_progress", "records": [[subject_id, SAMPLE_PROGRESS, [target]]]}]


def on_level_gift(server, _body):
    start = (server.account or {}).get("start", {})
    return [{"message": "level_gift", "level": start.get("level_gift", 0) + 5}]


MESSAGES = {
    "bulletins": bulletins,
    "first_charge": lambda m: {"opcode": 1905, "body": [["u8", m.get("flag", 1)]]},
    "level_gift": lambda m: {"opcode": 1920, "body": [["u16", m.get("level", 0)]]},
    "subject_list": subject_list,
    "subject_progress": subject_progress,
    "subject_new": lambda m: {"opcode": 1935},
}

HANDLERS = {1921: on_level_gift, 1930: on_fetch, 1933: on_draw}

SEEDS = [{"message": "bulletins", "bulletins": [
             {"type": 1, "first": "a", "body": "<b><s><size>20</size><color_r>255</color_r><color_g>0</color_g>"
                                               "<color_b>0</color_b><content>hi</content></s></b>", "third": "c"},
             {"type": 2, "body": "<broken"}]},
         {"message": "first_charge", "flag": 0}, {"message": "level_gift", "level": 10},
         {"message": "subject_list", "stamp": 3, "subjects": SAMPLE + [{"id": 2, "tiers": [[5, [[77, 1]]]]}]},
         {"message": "subject_list", "stamp": 3, "stamp_only": True},
         {"message": "subject_progress", "records": [[1, 25, [20]], [2, 1, []]], "removed": [2]},
         {"message": "subject_new"}]


def START_STATE(start):
    return [{"message": "level_gift", "level": start["level_gift"]}] if "level_gift" in start else []


def READY_STATE(start):
    pushes = []
    if "first_charge" in start:
        pushes.append({"message": "first_charge", "flag": start["first_charge"]})
    if "bulletins" in start:
        pushes.append({"message": "bulletins", "bulletins": start["bulletins"]})
    return pushes
