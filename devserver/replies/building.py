"""City replies: building levels (100), the three resource-ready flags (103) and technology
levels (105). START_STATE reads "buildings" and "technologies" (lists of {"type", "level"}) and
"res_flags" (gold, soul, crystal). A harvest (104) adds the start's "harvest" amount of that
resource (300 unless named) to the character's wallet, clears its flag and answers with the
wallet and the flags."""
import account
from replies import start_pushes
from wire import counted

PLACE = 6

LEVEL = [("type", "u8", 0), ("level", "u16", 1)]

MESSAGES = {
    "buildings": lambda m: {"opcode": 100, "body": counted(LEVEL, m.get("buildings", []))},
    "res_flags": lambda m: {"opcode": 103, "body": [["u8", flag] for flag in m.get("flags", [0, 0, 0])]},
    "technologies": lambda m: {"opcode": 105, "body": counted(LEVEL, m.get("technologies", []))},
}

# The harvested resource's tag -> its wallet field and its place among the flags.
GATHERED = {1: ("gold", 0), 2: ("soul", 1), 4: ("crystal", 2)}


def on_gather(server, body):
    if not body or body[0] not in GATHERED:
        return []
    name, place = GATHERED[body[0]]
    start = account.start(server)
    account.gain(server, name, start.get("harvest", {}).get(name, 300))
    flags = start.setdefault("res_flags", [0, 0, 0])
    flags[place] = 0
    return [account.wallet_message(server), {"message": "res_flags", "flags": list(flags)}]


HANDLERS = {104: on_gather}

SEEDS = [
    {"message": "buildings", "buildings": [{"type": 0, "level": 2}, {"type": 2, "level": 2}, {"type": 9, "level": 1}]},
    {"message": "res_flags", "flags": [1, 0, 1]},
    {"message": "technologies", "technologies": [{"type": 1, "level": 2}, {"type": 2, "level": 3}]},
]


def START_STATE(start):
    return start_pushes(start, [("buildings", "buildings", "buildings"),
                                ("technologies", "technologies", "technologies"), ("res_flags", "res_flags", "flags")])
