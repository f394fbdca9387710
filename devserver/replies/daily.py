"""The daily activities: progress (1460, "entries" [[quest type, progress], ...]), the tiers drawn
(1461, "scores") and the new day (1463). Ready state: "daily" with "entries" and "scores", pushed
after the login-ready notice. A tier draw (1462) answers with that tier drawn."""
import struct

PLACE = 28


def progress(m):
    entries = m.get("entries", [])
    return {"opcode": 1460, "body": [["u16", len(entries)]]
            + [field for kind, count in entries for field in (["u8", kind], ["u16", count])]}


def drawn(m):
    scores = m.get("scores", [])
    return {"opcode": 1461, "body": [["u16", len(scores)]] + [["u16", score] for score in scores]}


def on_reward(_server, body):
    (score,) = struct.unpack_from("<H", body)
    return [{"message": "daily_drawn", "scores": [score]}]


MESSAGES = {"daily_progress": progress, "daily_drawn": drawn, "daily_reset": lambda m: {"opcode": 1463}}

HANDLERS = {1462: on_reward}

SEEDS = [{"message": "daily_progress", "entries": [[1, 3], [2, 0], [9, 1]]},
         {"message": "daily_drawn", "scores": [30, 60]}, {"message": "daily_reset"}]


def READY_STATE(start):
    if "daily" not in start:
        return []
    daily = start["daily"]
    return [{"message": "daily_progress", "entries": daily.get("entries", [])},
            {"message": "daily_drawn", "scores": daily.get("scores", [])}]
