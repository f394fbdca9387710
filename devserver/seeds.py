#!/usr/bin/env python3
"""Writes the seed corpus of the session's dispatch fuzzer (fuzz/session_dispatch.cpp) from the
golden replies of every reply module (its SEEDS, a list of PACKET): one file per seed, one with
all of them in turn and one with the replies to a login of the first session (first_session.json);
with --battle, that of the battle scene's fuzzer (fuzz/battle_scene.cpp): the sample battle of each
type, start to stop, one file a type. A record is the u16 opcode, the u16 body length and the body.
Usage: seeds.py [--battle] OUT_DIR"""
import json
import os
import struct
import sys
import types

import replies
from replies import login
from wire import HEAD, encode_packet

FIRST_SESSION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "first_session.json")


def record(packet, messages):
    data = encode_packet(packet, messages)
    _magic, _length, opcode, _reserved, _extra = HEAD.unpack_from(data)
    body = data[HEAD.size:]
    return struct.pack("<HH", opcode, len(body)) + body


def battle_seeds(out, messages):
    from replies import game
    for kind in (game.GAME_STORY, game.GAME_NOVICE, game.GAME_ARENA_TYPE, game.GAME_RIVALRY, game.GAME_GUILD):
        server = types.SimpleNamespace(account=None, battle=None)
        packets = game.start_battle(server, {"type": kind}, False)
        while server.battle:
            packets += game.on_turn_end(server, b"")
        with open(os.path.join(out, "sample_battle_%d" % kind), "wb") as seed:
            seed.write(b"".join(record(packet, messages) for packet in packets))
    guild_fights_seed(out, messages)


def guild_fights_seed(out, messages):
    """Two guild fights the way the overlay meets them: team updates, the enter results, the story
    over during the second fight and the state 5 after it."""
    from replies import game
    server = types.SimpleNamespace(account=None, battle=None)
    members = [{"index": i, "uid": 1001 if i == 1 else 2000 + i, "state": 3 + i % 2, "score": i} for i in range(6)]
    game.guild_battle_command(server, {"fights": [{"result": 1}, {"winner": 2, "updates": [members]},
                                                  {"watch": True, "over": 3, "state": 5}]})
    packets = []
    for _fight in range(3):
        packets += game.on_guild_enter(server, b"")
        while server.battle:
            packets += game.on_turn_end(server, b"")
    with open(os.path.join(out, "guild_fights"), "wb") as seed:
        seed.write(b"".join(record(packet, messages) for packet in packets))


def main():
    if sys.argv[1] == "--battle":
        os.makedirs(sys.argv[2], exist_ok=True)
        return battle_seeds(sys.argv[2], replies.load().messages)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    loaded = replies.load()
    everything = b""
    for index, packet in enumerate(loaded.seeds):
        data = record(packet, loaded.messages)
        everything += data
        name = "%03d_%s" % (index, packet.get("message", packet.get("opcode")))
        with open(os.path.join(out, name), "wb") as seed:
            seed.write(data)
    with open(os.path.join(out, "all"), "wb") as seed:
        seed.write(everything)
    with open(os.path.join(out, "first_session"), "wb") as seed:
        seed.write(b"".join(record(packet, loaded.messages) for packet in first_session(loaded)))


def first_session(loaded):
    """The replies to a login of the first session, as the game server sends them."""
    with open(FIRST_SESSION) as sample:
        start = json.load(sample)
    server = types.SimpleNamespace(account={"result": 0, "start": start}, replies=loaded)
    return login.on_login(server, b"")


if __name__ == "__main__":
    main()
