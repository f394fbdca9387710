"""Story replies: progress (700), today's runs (702), picked chapters (703), a chapter reward
(704), a sweep result (711, runs with gaps), the event-stage list (1801) and one stage's runs
(1802). The stage list request (1800) is answered with a 1801 from the account's start fields
"active_server_time" (seconds, fixed by the test) and "active_records" (list of {"id", "mode",
"used"})."""
import account
import tables
from drops import sweep_runs
from replies import start_pushes
from wire import counted

from . import game as game_replies

PLACE = 11

PROGRESS = [("id", "u16", 0), ("grade", "u8", 1)]
LIMIT = [("id", "u16", 0), ("used", "u16", 0), ("bought", "u16", 0)]
CHAPTER = [("id", "u16", 0), ("value", "u8", 1)]
RECORD = [("id", "u16", 0), ("mode", "u8", 1), ("used", "u8", 0)]


def sweep(m):
    head = [["u16", m.get("story", 1)], ["u16", m.get("count", 1)], ["u32", m.get("seconds", 60)]]
    return {"opcode": 711, "body": head + sweep_runs(m.get("runs", []), "run")}


def active_list(m):
    return {"opcode": 1801, "body": [["i64", m.get("server_time", 0)]] + counted(RECORD, m.get("records", []))}


MESSAGES = {
    "story_progress": lambda m: {"opcode": 700, "body": counted(PROGRESS, m.get("stories", []))},
    "story_limits": lambda m: {"opcode": 702, "body": counted(LIMIT, m.get("limits", []))},
    "story_chapters": lambda m: {"opcode": 703, "body": counted(CHAPTER, m.get("chapters", []))},
    "story_chapter_reward": lambda m: {"opcode": 704, "body": [["u16", m.get("chapter", 1)], ["u8", m.get("mode", 1)]]},
    "story_sweep": sweep,
    "active_list": active_list,
    "active_record": lambda m: {"opcode": 1802, "body": [[kind, m.get(name, default)] for name, kind, default in RECORD]},
}


def on_active_fetch(server, _body):
    start = (server.account or {}).get("start", {})
    return [{"message": "active_list", "server_time": start.get("active_server_time", 0),
             "records": start.get("active_records", [])}]


# An activity stage's entry (1803: u16 stage) takes the stage's energy (actives.xml "cost") and one
# of its runs (the start's "active_records" entry of the stage, made when missing), then starts the
# sample battle (type 2), which drops the currencies of the stage's row; after its stop the stage's
# record (1802) and the energy (24) follow.
FULL_ENERGY = 100


def active_rows():
    return {stage: (int(row.get("mode")), int(row.get("cost")))
            for stage, row in tables.rows("actives.xml", "active", "active_id").items()}


def on_active_enter(server, body):
    stage = int.from_bytes(body[:2], "little")
    mode, cost = active_rows().get(stage, (1, 0))
    character = account.character(server)
    character["energy"] = max(character.get("energy", FULL_ENERGY) - cost, 0)
    records = account.start(server).setdefault("active_records", [])
    record = next((r for r in records if r.get("id") == stage), None)
    if record is None:
        record = {"id": stage, "mode": mode, "used": 0}
        records.append(record)
    record["used"] = record.get("used", 0) + 1
    packets = game_replies.start_battle(server, {"type": game_replies.GAME_ACTIVE}, False,
                                        drops=tables.active_drops(stage))
    server.battle["after"] = [dict(record, message="active_record"),
                              {"message": "energy", "energy": character["energy"]}]
    return packets


# The campaign window's requests: a hell-run purchase (705) adds one to the bought runs of that
# story in the account's start field "story_limits" (a list of LIMIT) and answers all of them (702).
def on_buy_hell(server, body):
    story_id = int.from_bytes(body[:2], "little")
    rows = (server.account or {}).setdefault("start", {}).setdefault("story_limits", [])
    row = next((r for r in rows if r.get("id") == story_id), None)
    if row is None:
        row = {"id": story_id}
        rows.append(row)
    row["bought"] = row.get("bought", 0) + 1
    return [{"message": "story_limits", "limits": rows}]


# The sweep requests: a start (710: u16 story, u16 count, u8, u8) runs count x 300 s and is kept in
# the account's start field "story_sweep" until it ends; finishing (713) answers it with no time
# left and the runs of the start field "story_sweep_runs"; ending (712) drops it.
RUN_SECONDS = 300


def on_sweep_start(server, body):
    story_id, count = int.from_bytes(body[:2], "little"), int.from_bytes(body[2:4], "little")
    running = {"story": story_id, "count": count, "seconds": count * RUN_SECONDS}
    (server.account or {}).setdefault("start", {})["story_sweep"] = running
    return [dict(running, message="story_sweep")]


def on_sweep_finish(server, _body):
    start = (server.account or {}).get("start", {})
    running = start.get("story_sweep")
    if running is None:
        return []
    return [dict(running, message="story_sweep", seconds=0, runs=start.get("story_sweep_runs", []))]


def on_sweep_cancel(server, _body):
    (server.account or {}).get("start", {}).pop("story_sweep", None)
    return []


# The stages passed at login: the start field "stories" (list of PROGRESS).
def START_STATE(start):
    return start_pushes(start, [("stories", "story_progress", "stories")])


HANDLERS = {1800: on_active_fetch, 1803: on_active_enter, 705: on_buy_hell, 710: on_sweep_start, 712: on_sweep_cancel,
            713: on_sweep_finish}

SEEDS = [
    {"message": "story_progress", "stories": [{"id": 1, "grade": 3}, {"id": 99}]},
    {"message": "story_limits", "limits": [{"id": 2, "used": 1, "bought": 1}, {"id": 99}]},
    {"message": "story_chapters", "chapters": [{"id": 1}, {"id": 2, "value": 0}]},
    {"message": "story_chapter_reward", "chapter": 1, "mode": 3},
    {"message": "story_sweep", "story": 2, "count": 5, "seconds": 70000, "runs": [
        {"run": 2, "value": 10, "drops": [{"tplid": 2001, "count": 2}, {"tplid": 9999}]},
        {"run": 5, "value": 20}, {"run": 0, "drops": [{"tplid": 2001}]}]},
    {"message": "active_list", "server_time": 1767263400, "records": [{"id": 1, "mode": 1, "used": 2}]},
    {"message": "active_record", "id": 2, "mode": 2, "used": 1},
]
