#!/usr/bin/env python3
"""Scripted game front server for tests, on 127.0.0.1.

Prints "PORT <n>" first, then one line per event:
  CLIENT connected                  a client was accepted (it replaces an earlier one)
  RECV opcode=<n> length=<n> magic=<hex> reserved=<n> extra=<n> body=<hex>
  CLIENT closed                     the client closed the connection
  SENT <bytes>                      a send command was written out
  OK <cmd> | ERROR <text>

Commands, one JSON object per line on standard input; the server stops when it closes:
  {"cmd": "send", "packets": [PACKET, ...], "chunks": CHUNKS}   send packets now
  {"cmd": "raw", "hex": "DC 6E ...", "chunks": CHUNKS}           send raw bytes now
  {"cmd": "on", "opcode": n, "packets": [PACKET, ...]}           reply to the next request n
  {"cmd": "stream", "opcode": n, "count": n}                     send count packets of that opcode
      without a pause, each body the packet's u32 number from 0; blocks until the client took all
  {"cmd": "close"}                                               close the client connection
  {"cmd": "account", ACCOUNT fields}                             answer logins and registrations
  {"cmd": "player", PLAYER fields}                               answer queries (301) for a player
  {"cmd": "battle", "type": n, "winner": n, start fields}        start the sample battle now
  {"cmd": "guild_battle", "fights": [FIGHT, ...]}                 the guild battle's next fights
      (replies/game.py), one per request for a fight (1763)
  {"cmd": "guide_quest", "quest": n, ...} / {"cmd": "guide_level", "level": n}
      with --guide-account: list a new quest (900) or raise the level (21) in the account's store
  {"cmd": "guide_quests_closed"}                                 with --guide-account: close the open quests
  {"cmd": "state"}                                               print "STATE <json>": the account's wallet
      and its cooldowns (account.py), as every reply reads them
CHUNKS: "whole" (one write, the default), "bytes" (one write per byte) or a list of sizes.
PACKET: {"opcode": n, "body": [[TYPE, value], ...]} with optional "magic", "length",
"reserved", "extra" overriding the head (see wire.py). A PACKET may instead name a message:
{"message": NAME, ...its fields}. Messages, replies given without a script and the start state
pushed after a login come from the modules of replies/, one per service (ACCOUNT: replies/login.py,
PLAYER: replies/world.py).
Start options: [port] [--account JSON] sets the account before the first client (the demo);
--new-character plays the forced tutorial's server side for every account (new_character.py);
--guide-account keeps a finished tutorial's guide flags per account (guide_account.py).
"""
import argparse
import json
import os
import select
import socket
import struct
import sys
import time

import account
import guide_account
import new_character
import replies
from replies import game as game_replies
from wire import HEAD, MAGIC_TO_CLIENT, encode_packet


def split(data, chunks):
    if chunks in (None, "whole"):
        return [data]
    if chunks == "bytes":
        return [data[i:i + 1] for i in range(len(data))]
    pieces, at = [], 0
    for size in chunks:
        pieces.append(data[at:at + size])
        at += size
    if at < len(data):
        pieces.append(data[at:])
    return [p for p in pieces if p]


def say(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


class GameServer:
    def __init__(self, port, account=None, scenario=None):
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", port))
        self.listener.listen(4)
        self.client = None
        self.received = b""
        self.scripted = {}  # opcode -> list of reply lists, used first in first out
        self.stdin_buffer = b""
        self.account = account
        self.players = {}  # (uid, area) -> PLAYER
        self.city = None  # replies/city.py, made at the first city request
        self.cooldowns = None  # account.py, made from the account's start state at first use
        self.replies = replies.load()
        self.scenario = {"new-character": new_character.install, "guide-account": guide_account.install}.get(
            scenario, lambda _server: None)(self)

    def encode(self, packet):
        return encode_packet(packet, self.replies.messages)

    def run(self):
        say("PORT %d" % self.listener.getsockname()[1])
        while True:
            sources = [sys.stdin.fileno(), self.listener] + ([self.client] if self.client else [])
            ready, _, _ = select.select(sources, [], [])
            if sys.stdin.fileno() in ready and not self.read_commands():
                return
            # A command may have accepted the waiting client already: accept only what still waits.
            if self.listener in ready:
                self.accept_waiting()
            if self.client and self.client in ready:
                self.read_client()

    def read_commands(self):
        data = os.read(sys.stdin.fileno(), 65536)
        if not data:
            return False
        self.stdin_buffer += data
        while b"\n" in self.stdin_buffer:
            line, self.stdin_buffer = self.stdin_buffer.split(b"\n", 1)
            if line.strip():
                self.command(line)
        return True

    def command(self, line):
        # A client whose connect already completed counts as connected, even when its
        # command arrived in the same wake-up as the connection.
        self.accept_waiting()
        try:
            request = json.loads(line)
            getattr(self, "cmd_" + request["cmd"])(request)
            say("OK " + request["cmd"])
        except Exception as error:  # a bad script line must not end the server
            say("ERROR %s" % error)

    def cmd_send(self, request):
        self.write(b"".join(self.encode(p) for p in request["packets"]), request.get("chunks"))

    def cmd_raw(self, request):
        self.write(bytes.fromhex(request["hex"]), request.get("chunks"))

    def cmd_stream(self, request):
        head = HEAD.pack(MAGIC_TO_CLIENT, HEAD.size + 4, request["opcode"], 0, 0)
        self.write(b"".join(head + struct.pack("<I", i) for i in range(request["count"])), None)

    def cmd_on(self, request):
        self.scripted.setdefault(request["opcode"], []).append(request["packets"])

    def cmd_account(self, request):
        self.account = {k: v for k, v in request.items() if k != "cmd"}
        self.city = None  # the city follows the new account's start state

    def cmd_player(self, request):
        self.players[(request["uid"], request.get("area", 0))] = {k: v for k, v in request.items() if k != "cmd"}

    def cmd_battle(self, request):
        self.push(game_replies.battle_command(self, request))

    def cmd_guild_battle(self, request):
        game_replies.guild_battle_command(self, request)

    def cmd_state(self, _request):
        wallet = account.wallet_message(self)
        del wallet["message"]
        left = account.cooldowns(self)
        say("STATE " + json.dumps({"wallet": wallet, "cooldowns": {
            str(kind): {"seconds": left.left(kind), "count": entry["count"], "limit": entry["limit"]}
            for kind, entry in left.entries.items()}}))

    def cmd_guide_quest(self, request):
        self.push(self.scenario.add_quest(request))

    def cmd_guide_quests_closed(self, request):
        self.push(self.scenario.close_quests(request))

    def cmd_guide_level(self, request):
        self.push(self.scenario.raise_level(request))

    def push(self, packets):
        self.write(b"".join(self.encode(p) for p in packets), None)

    def cmd_close(self, _request):
        self.drop_client()

    def accept_waiting(self):
        ready, _, _ = select.select([self.listener], [], [], 0)
        if ready:
            self.accept()

    def accept(self):
        connection, _ = self.listener.accept()
        connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.drop_client()
        self.client = connection
        say("CLIENT connected")

    def drop_client(self):
        if self.client:
            self.client.close()
        self.client = None
        self.received = b""

    def write(self, data, chunks):
        if not self.client:
            raise RuntimeError("no client")
        pieces = split(data, chunks)
        for i, piece in enumerate(pieces):
            self.client.sendall(piece)
            if i + 1 < len(pieces):
                time.sleep(0.002)  # let the pieces arrive as separate segments
        say("SENT %d" % len(data))

    def read_client(self):
        try:
            data = self.client.recv(65536)
        except OSError:
            data = b""
        if not data:
            self.drop_client()
            say("CLIENT closed")
            return
        self.received += data
        while len(self.received) >= HEAD.size:
            magic, length, opcode, reserved, extra = HEAD.unpack_from(self.received)
            if length < HEAD.size or len(self.received) < length:
                break
            body, self.received = self.received[HEAD.size:length], self.received[length:]
            say("RECV opcode=%d length=%d magic=%04X reserved=%d extra=%d body=%s"
                % (opcode, length, magic, reserved, extra, body.hex().upper()))
            self.reply(opcode, body)

    def reply(self, opcode, body):
        queued = self.scripted.get(opcode)
        if queued:
            packets = queued.pop(0)
        elif opcode in self.replies.handlers:
            packets = self.replies.handlers[opcode](self, body)
        else:
            return
        if packets:
            self.push(packets)


def main():
    parser = argparse.ArgumentParser(description="Scripted game front server on 127.0.0.1")
    parser.add_argument("port", nargs="?", type=int, default=0)
    parser.add_argument("--account", type=json.loads, default=None, help="ACCOUNT as JSON")
    scenarios = parser.add_mutually_exclusive_group()
    scenarios.add_argument("--new-character", dest="scenario", action="store_const", const="new-character",
                           help="the forced tutorial's scenario")
    scenarios.add_argument("--guide-account", dest="scenario", action="store_const", const="guide-account",
                           help="a finished tutorial's guide flags kept per account")
    options = parser.parse_args()
    GameServer(options.port, options.account, options.scenario).run()


if __name__ == "__main__":
    main()
