"""Quest replies: quests with their progress (900) and the bounty list (903: template id, the
other byte, then the quality). START_STATE reads "quests" (list of {"id", "progress", "target",
"closed"}) and "bounties" (list of {"id", "state", "quality"}); the bounty list request (902) is
answered with the account's bounties. The bounties live in the account: an accepted offer (905, its
row) turns from an offer (state 1) into a quest under way (state 2), a refresh (904) raises each
offer's quality by one (5 turns back to 1); both answer the list."""
import struct

import account
from replies import start_pushes
from wire import counted

PLACE = 12

QUEST = [("id", "u32", 0), ("progress", "u16", 0), ("target", "u16", 1), ("closed", "u8", 0)]
BOUNTY = [("id", "u32", 0), ("state", "u8", 0), ("quality", "u8", 1)]

MESSAGES = {
    "quests": lambda m: {"opcode": 900, "body": counted(QUEST, m.get("quests", []))},
    "bounties": lambda m: {"opcode": 903, "body": counted(BOUNTY, m.get("bounties", []))},
}


OFFER, UNDER_WAY, TOP_QUALITY = 1, 2, 5


def bounties_of(server):
    return account.start(server).setdefault("bounties", [])


def on_bounty_list(server, _body):
    return [{"message": "bounties", "bounties": bounties_of(server)}]


def on_accept(server, body):
    (row,) = struct.unpack_from("<B", body)
    bounties = bounties_of(server)
    if row < len(bounties) and bounties[row].get("state") == OFFER:
        bounties[row]["state"] = UNDER_WAY
    return on_bounty_list(server, body)


def on_refresh(server, body):
    for bounty in bounties_of(server):
        if bounty.get("state") == OFFER:
            bounty["quality"] = bounty.get("quality", 1) % TOP_QUALITY + 1
    return on_bounty_list(server, body)


HANDLERS = {902: on_bounty_list, 904: on_refresh, 905: on_accept}

SEEDS = [
    {"message": "quests", "quests": [{"id": 1002, "progress": 1, "target": 1}, {"id": 1016}, {"id": 4242},
                                     {"id": 1004, "closed": 1}]},
    {"message": "bounties", "bounties": [{"id": 3, "state": 1, "quality": 4}, {"id": 4242}]},
]


def START_STATE(start):
    return start_pushes(start, [("quests", "quests", "quests"), ("bounties", "bounties", "bounties")])
