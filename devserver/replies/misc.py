"""Misc replies: pings, server notices, function windows and the energy purchases left. A pick of
the energy gift bag (1404) empties it, gives PICKED_ENERGY and starts the ten-minute cooldown (12)."""
PLACE = 4


def function_windows(m):
    body = [["u16", len(m["functions"])]]
    for function_id, open_offset, close_offset in m["functions"]:
        body += [["u8", function_id], ["u64", open_offset], ["u64", close_offset]]
    return {"opcode": 150, "body": body}


MESSAGES = {
    "ping": lambda m: {"opcode": 8, "body": [["u32", m.get("value", 0)]]},
    "ping_result": lambda m: {"opcode": 10, "body": [["u16", m.get("value", 0)]]},
    "notice": lambda m: {"opcode": 11, "body": [["u8", m.get("type", 1)], ["str", m.get("text", "")]]},
    "functions": function_windows,
    "energy_left": lambda m: {"opcode": 1405, "body": [["u16", m.get("count", 0)]]},
}

PICKED_ENERGY = 140


def on_pick_energy(_server, _body):
    return [{"message": "energy_left", "count": 0}, {"message": "energy", "energy": PICKED_ENERGY},
            {"message": "cooldowns", "cooldowns": [{"kind": 12, "seconds": 600}]}]


HANDLERS = {1404: on_pick_energy}

SEEDS = [{"message": "ping", "value": 7}, {"message": "notice", "text": "hello"},
         {"message": "functions", "functions": [[1, 0, 3600]]}, {"message": "energy_left", "count": 2}]
