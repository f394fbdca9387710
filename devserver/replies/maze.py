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


HANDLERS = {1601: on_run(start_floor), 1604: on_run(start_floor), 1603: on_run(lambda _server: 0xFFFF)}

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
