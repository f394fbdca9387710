"""Asset download rewards: "reward_flags" (2800, "sections": [[type, drawn], ...]) and the claim's
answer "reward_result" (2802); a claim (2801) succeeds unless a script says otherwise. Start
state: "reward_flags" (the sections list), pushed as one 2800."""
import struct

PLACE = 33


def reward_flags(m):
    sections = m.get("sections", [])
    body = [["u16", len(sections)]]
    for section_type, drawn in sections:
        body += [["u8", section_type], ["u32", 0], ["u8", drawn]]
    return {"opcode": 2800, "body": body}


def on_gain_reward(_server, body):
    (section_type,) = struct.unpack_from("<B", body)
    return [{"message": "reward_result", "section": section_type}]


MESSAGES = {
    "reward_flags": reward_flags,
    "reward_result": lambda m: {"opcode": 2802, "body": [["u8", m.get("section", 1)], ["u8", m.get("result", 0)]]},
}

HANDLERS = {2801: on_gain_reward}

SEEDS = [{"message": "reward_flags", "sections": [[1, 1], [2, 0], [200, 3]]},
         {"message": "reward_result", "section": 3}, {"message": "reward_result", "result": 1}]


def START_STATE(start):
    return [{"message": "reward_flags", "sections": start["reward_flags"]}] if "reward_flags" in start else []
