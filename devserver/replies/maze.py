"""Maze replies: both mazes' info (1600), progress (1602; floor 0xFFFF when the run ended),
a sweep result (1621, floors with gaps), a ranking list (1636) and a shop purchase result (1641)."""
import copy

import account
from drops import drops, sweep_runs
from wire import counted, fields

PLACE = 21

INFO = [("value", "u16", 0), ("best", "u16", 0), ("value8", "u8", 0)]
RANK = [("place", "u16", 1), ("value", "u32", 0), ("name", "str", ""), ("floor", "u16", 1)]


def info(m):
    mazes = m.get("mazes", [{}, {}])
    return {"opcode": 1600, "body": fields(INFO, mazes[0]) + fields(INFO, mazes[1])}


def progress(m):
    head = [["u8", m.get("type", 1)], ["u16", m.get("floor", 1)], ["u8", m.get("rebirth", 0)],
            ["u32", m.get("experience", 0)]]
    return {"opcode": 1602, "body": head + drops(m.get("drops", []))}


def sweep(m):
    head = [["u16", m.get("value1", 0)], ["u16", m.get("value2", 0)], ["u8", m.get("value8", 0)],
            ["u32", m.get("seconds", 60)]]
    return {"opcode": 1621, "body": head + sweep_runs(m.get("floors", []), "floor")}


def rank(m):
    head = [["u16", m.get("stamp", 0)], ["u8", m.get("type", 1)]]
    return {"opcode": 1636, "body": head + counted(RANK, m.get("ranks", []))}


MESSAGES = {
    "maze_info": info,
    "maze_progress": progress,
    "maze_sweep": sweep,
    "maze_rank": rank,
    "maze_buy_result": lambda m: {"opcode": 1641, "body": [["u8", m.get("result", 0)]]},
}

# The account's mazes: the start's "mazes" (both records, default MAZES: no ranking, no best step,
# one run left, "value8"), pushed as 1600 at login, and its runs ("maze_runs", by kind: "floor",
# "experience", "drops"). A start (1601, refused while no run is left) begins at the start's
# "maze_floor" (step 1 unless named), a resume (1604) goes on where the run stands; both answer the
# progress (1602) and the run's map (600, type 5, forest ground) with the own player and the step's
# monster. A won step fight answers the next step's map (606 and its units), the progress one step
# higher with the step's experience and drop, the record with its best step and the settlement
# (613). A reset (1603) takes a run and ends the one going: the record, the progress at step
# 0xFFFF and the map's exit (621).
MAZES = [{"value": 0xFFFF, "best": 0, "value8": 1}, {"value": 0xFFFF, "best": 0, "value8": 1}]
OUTSIDE = 0xFFFF
MAP_ID, MAZE_MAP = 1, 5
PLAYER_UNIT, MONSTER_UNIT, MONSTER_TPL = 41, 900, 3
STEP_EXPERIENCE = 25
STEP_DROP = 2001
EXPERIENCE, SOUL = 5, 2
# A step fight's drops: the step's experience and some soul.
STEP_CURRENCIES = [[EXPERIENCE, STEP_EXPERIENCE], [SOUL, 8]]


def mazes(start):
    return start.setdefault("mazes", copy.deepcopy(MAZES))


def runs(server):
    return account.start(server).setdefault("maze_runs", {})


def record(server, kind):
    return mazes(account.start(server))[0 if kind == 1 else 1]


def progress_message(kind, run):
    return {"message": "maze_progress", "type": kind, "floor": run["floor"], "experience": run["experience"],
            "drops": [{"tplid": tplid, "count": count} for tplid, count in run["drops"]]}


def step_map(server, message, run):
    uid = account.character(server).get("uid", 1001)
    units = [{"id": PLAYER_UNIT, "type": 10, "uid": uid, "x": 200.0, "y": 200.0},
             {"id": MONSTER_UNIT + run["floor"], "type": 3, "tplid": MONSTER_TPL, "x": 450.0, "y": 250.0}]
    return [{"message": message, "map_id": MAP_ID, "type": MAZE_MAP, "value16": run["floor"], "x": 200.0,
             "y": 200.0}] + [dict(unit, message="map_unit") for unit in units]


def on_start(server, body):
    kind = body[0]
    if record(server, kind)["value8"] == 0:
        return [{"message": "maze_info", "mazes": mazes(account.start(server))}]
    run = runs(server)[str(kind)] = {"floor": max(start_floor(server), 1), "experience": 0, "drops": []}
    server.maze_run = kind
    return [{"message": "maze_info", "mazes": mazes(account.start(server))}, progress_message(kind, run)] + \
        step_map(server, "map_enter", run)


def on_resume(server, body):
    kind = body[0]
    run = runs(server).get(str(kind))
    if run is None:
        return [{"message": "maze_progress", "type": kind, "floor": OUTSIDE}]
    server.maze_run = kind
    return [progress_message(kind, run)] + step_map(server, "map_enter", run)


def on_reset(server, body):
    kind = body[0]
    maze = record(server, kind)
    if maze["value8"] == 0:
        return [{"message": "maze_info", "mazes": mazes(account.start(server))}]
    maze["value8"] -= 1
    ended = runs(server).pop(str(kind), None)
    if getattr(server, "maze_run", None) == kind:
        server.maze_run = None
    return [{"message": "maze_info", "mazes": mazes(account.start(server))},
            {"message": "maze_progress", "type": kind, "floor": OUTSIDE}] + ([{"message": "map_exit"}] if ended else [])


def running(server):
    """Whether a maze run is being walked: its step fights are the map's."""
    kind = getattr(server, "maze_run", None)
    return bool(kind) and str(kind) in runs(server)


def floor_won(server):
    """After a won step fight of the running maze: the settlement and the next step; None outside a run."""
    if not running(server):
        return None
    kind = server.maze_run
    run = runs(server)[str(kind)]
    maze = record(server, kind)
    maze["best"] = max(maze["best"], run["floor"])
    run["floor"] += 1
    run["experience"] += STEP_EXPERIENCE
    step = {"message": "maze_progress", "type": kind, "floor": run["floor"], "experience": run["experience"],
            "drops": [{"tplid": STEP_DROP, "count": 1}]}
    held = next((d for d in run["drops"] if d[0] == STEP_DROP), None)
    if held:
        held[1] += 1
    else:
        run["drops"].append([STEP_DROP, 1])
    # The reload clears the map and what it held: the settlement comes after the next step's map.
    return step_map(server, "map_reload", run) + [step, {"message": "maze_info", "mazes": mazes(account.start(server))},
                                                  {"message": "map_settlement", "experience": STEP_EXPERIENCE}]


def start_floor(server):
    return account.start(server).get("maze_floor", 0)


# The sweep requests: a sweep (1620: u8 kind, u16 target step, u8 key flag) runs 30 s a step from
# the account's start field "maze_floor" (1 outside a run) and is kept in the start field
# "maze_sweep" until it ends; finishing (1623) answers it with no time left and the steps of the
# start field "maze_sweep_floors"; ending (1622) drops it. The first u16 carries the steps swept.
STEP_SECONDS = 30


def on_sweep(server, body):
    target = int.from_bytes(body[1:3], "little")
    floor = start_floor(server)
    steps = max(target - (floor if 0 < floor < 0xFFFF else 1), 0)
    running = {"value1": steps, "value2": target, "seconds": steps * STEP_SECONDS}
    (server.account or {}).setdefault("start", {})["maze_sweep"] = running
    return [dict(running, message="maze_sweep")]


def on_sweep_finish(server, _body):
    start = (server.account or {}).get("start", {})
    running = start.get("maze_sweep")
    if running is None:
        return []
    return [dict(running, message="maze_sweep", seconds=0, floors=start.get("maze_sweep_floors", []))]


def on_sweep_cancel(server, _body):
    (server.account or {}).get("start", {}).pop("maze_sweep", None)
    return []


# A ranking request (1635: u16 stamp, u8 kind) is answered with the rows of the start field
# "maze_ranks" (default: places 1 to 3) under the start field "maze_rank_stamp" (default 1); the
# stamp the client held is recorded in the start field "maze_rank_held".
DEFAULT_RANKS = [{"place": 1, "name": "Aki", "floor": 120}, {"place": 2, "name": "Bo", "floor": 98},
                 {"place": 3, "name": "Cy", "floor": 60}]


def on_ranking(server, body):
    held, kind = int.from_bytes(body[:2], "little"), body[2]
    start = (server.account or {}).get("start", {})
    stamp = start.get("maze_rank_stamp", 1)
    start["maze_rank_held"] = held
    return [{"message": "maze_rank", "stamp": stamp, "type": kind, "ranks": start.get("maze_ranks", DEFAULT_RANKS)}]


# A shop purchase (1640: u32 item, i32 count) is answered with the start field "maze_buy_result"
# (default 0, bought).
def on_buy(server, _body):
    return [{"message": "maze_buy_result", "result": (server.account or {}).get("start", {}).get("maze_buy_result", 0)}]


HANDLERS = {1601: on_start, 1604: on_resume, 1603: on_reset,
            1620: on_sweep, 1622: on_sweep_cancel, 1623: on_sweep_finish, 1635: on_ranking,
            1640: on_buy}

SEEDS = [
    {"message": "maze_info", "mazes": [{"value": 1, "best": 12, "value8": 2}, {"best": 3}]},
    {"message": "maze_progress", "type": 2, "floor": 4, "rebirth": 1, "experience": 50,
     "drops": [{"tplid": 2001, "count": 5}, {"tplid": 2001, "count": 5}, {"tplid": 9999}]},
    {"message": "maze_progress", "type": 1, "floor": 0xFFFF, "drops": [{"tplid": 2003}]},
    {"message": "maze_sweep", "value8": 1, "seconds": 90000, "floors": [
        {"floor": 3, "value": 7, "drops": [{"tplid": 2001}]}, {"floor": 1}, {"floor": 0, "drops": [{"tplid": 2003}]}]},
    {"message": "maze_rank", "stamp": 4, "type": 2, "ranks": [{"place": 1, "value": 0x12345, "name": "ann", "floor": 9}]},
    {"message": "maze_buy_result", "result": 2},
]


def START_STATE(start):
    return [{"message": "maze_info", "mazes": mazes(start)}]
