"""Misc replies: pings, server notices, function windows and the energy purchases left."""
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

HANDLERS = {}

SEEDS = [{"message": "ping", "value": 7}, {"message": "notice", "text": "hello"},
         {"message": "functions", "functions": [[1, 0, 3600]]}, {"message": "energy_left", "count": 2}]
