"""Quest replies: quests with their progress (900) and the bounty list (903: template id, the
other byte, then the quality). START_STATE reads "quests" (list of {"id", "progress", "target",
"closed"}) and "bounties" (list of {"id", "state", "quality"}); the bounty list request (902) is
answered with the account's bounties."""
from wire import counted

PLACE = 12

QUEST = [("id", "u32", 0), ("progress", "u16", 0), ("target", "u16", 1), ("closed", "u8", 0)]
BOUNTY = [("id", "u32", 0), ("state", "u8", 0), ("quality", "u8", 1)]

MESSAGES = {
    "quests": lambda m: {"opcode": 900, "body": counted(QUEST, m.get("quests", []))},
    "bounties": lambda m: {"opcode": 903, "body": counted(BOUNTY, m.get("bounties", []))},
}


def on_bounty_list(server, _body):
    start = (server.account or {}).get("start", {})
    return [{"message": "bounties", "bounties": start.get("bounties", [])}]


HANDLERS = {902: on_bounty_list}

SEEDS = [
    {"message": "quests", "quests": [{"id": 1002, "progress": 1, "target": 1}, {"id": 1016}, {"id": 4242},
                                     {"id": 1004, "closed": 1}]},
    {"message": "bounties", "bounties": [{"id": 3, "state": 1, "quality": 4}, {"id": 4242}]},
]


def START_STATE(start):
    return [{"message": name, name: start[name]} for name in ("quests", "bounties") if name in start]
