"""Drop lists shared by the story and maze replies: a drop is {"tplid", "count"}; a sweep run
(story) or floor (maze) is {NUMBER, "value", "drops"}, listed in any order and with gaps."""
from wire import counted

DROP = [("tplid", "u32", 0), ("count", "u32", 1)]


def drops(entries):
    return counted(DROP, entries)


def sweep_runs(runs, number):
    body = [["u16", len(runs)]]
    for run in runs:
        body += [["u16", run.get(number, 1)], ["u32", run.get("value", 0)]] + drops(run.get("drops", []))
    return body
