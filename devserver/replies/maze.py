"""Maze replies: both mazes' info (1600), progress (1602; floor 0xFFFF when the run ended),
a sweep result (1621, floors with gaps), a ranking list (1636) and a shop purchase result (1641)."""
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

# The maze window's requests: a start (1601) or a resume (1604) puts the run at the account's
# start field "maze_floor" (default 0) and a reset (1603) ends it, each answered with that kind's
# progress (1602).
def on_run(floor_of):
    def answer(server, body):
        return [{"message": "maze_progress", "type": body[0], "floor": floor_of(server)}]
    return answer


def start_floor(server):
    return (server.account or {}).get("start", {}).get("maze_floor", 0)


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
# "maze_ranks" (default: places 1, 2 and 4, a gap at 3) under the start field "maze_rank_stamp"
# (default 1); the stamp the client held is recorded in the start field "maze_rank_held".
DEFAULT_RANKS = [{"place": 1, "name": "Aki", "floor": 120}, {"place": 2, "name": "Bo", "floor": 98},
                 {"place": 4, "name": "Cy", "floor": 60}]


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


HANDLERS = {1601: on_run(start_floor), 1604: on_run(start_floor), 1603: on_run(lambda _server: 0xFFFF),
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
