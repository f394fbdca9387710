"""The workshop's replies: one result byte per request (1 done, 0 failed; "result" scripts it)
and the refined attributes (960) of "item_id" with "attributes" ([[type, value], ...]). Requests
are answered as done; a refining answers with SAMPLE_WASH for the item asked about."""
import struct

PLACE = 18

SAMPLE_WASH = [[24, 35], [7, 12]]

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


def answer(name):
    return lambda _server, _body: [{"message": name}]


def on_wash(_server, body):
    (item_id,) = struct.unpack_from("<Q", body)
    return [{"message": "workshop_wash", "item_id": item_id, "attributes": SAMPLE_WASH}]


MESSAGES = dict({name: result(opcode) for name, opcode in RESULTS.items()}, workshop_wash=wash_attributes)

HANDLERS = {950: answer("workshop_strength"), 952: answer("workshop_inlay"), 954: answer("workshop_open_hole"),
            956: answer("workshop_remove_inlay"), 958: on_wash, 959: on_wash, 961: answer("workshop_replace"),
            963: answer("workshop_make"), 965: answer("workshop_change_gem")}

SEEDS = [{"message": name} for name in RESULTS] + [
    {"message": "workshop_wash", "item_id": 12, "attributes": SAMPLE_WASH}]
