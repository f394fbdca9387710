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
CHUNKS: "whole" (one write, the default), "bytes" (one write per byte) or a list of sizes.
PACKET: {"opcode": n, "body": [[TYPE, value], ...]} with optional "magic", "length",
"reserved", "extra" overriding the head; TYPE is u8 u16 u32 u64 i8 i16 i32 i64 f32 bool str hex.
A PACKET may instead name a message: {"message": NAME, ...its fields}, see MESSAGES.
ACCOUNT: "result" of the login (0 logged in, 1 no character yet, other: refused; default 0),
"register_result" (default 0), "character" (fields of the full update, see CHARACTER),
"silent" (true: logins get no answer at all). After a login with result 0 or a registration
with result 0 the server pushes the full update (20) and the login-ready notice (12); a
successful registration makes later logins succeed.
PLAYER: "uid", "area" and the fields of PLAYER_BASE and PLAYER_PROPERTY; the query answer is
the detail reply 302 with empty equipment and horoscope lists.
Start options: [port] [--account JSON] sets the account before the first client (the demo).
The encoder is written from the wire format alone: little-endian head of five u16 words
(magic 0x6EDC towards the client, total length, opcode, reserved 0, extra) and the body.
"""
import argparse
import json
import os
import select
import socket
import struct
import sys
import time

MAGIC_TO_CLIENT = 0x6EDC
HEAD = struct.Struct("<HHHHH")
FIELD_FORMATS = {"u8": "<B", "u16": "<H", "u32": "<I", "u64": "<Q", "i8": "<b", "i16": "<h",
                 "i32": "<i", "i64": "<q", "f32": "<f", "bool": "<B"}

# The full character update (20) in wire order, with the values used when a script names none.
CHARACTER = [("uid", "u32", 1001), ("profession", "u8", 1), ("gender", "u8", 1), ("nickname", "str", "hero"),
             ("level", "u16", 1), ("experience", "u32", 0), ("vip_level", "u16", 0), ("vip_experience", "u32", 0),
             ("vip_seconds", "i64", 0), ("rank_level", "u16", 1), ("rank_experience", "u32", 0),
             ("guild_id", "u32", 0), ("guild_name", "str", ""), ("energy", "u16", 100),
             ("stamp_level", "u16", 0), ("stamp_experience", "u32", 0)]
WALLET = [("gold", "u32", 0), ("soul", "u32", 0), ("crystal", "u32", 0), ("diamonds", "u32", 0),
          ("bound_diamonds", "u32", 0)]
PLAYER_BASE = [("profession", "u8", 1), ("gender", "u8", 1), ("nickname", "str", "player"), ("level", "u16", 1),
               ("vip_level", "u16", 0), ("vip_active", "bool", False), ("guild_id", "u32", 0),
               ("guild_name", "str", ""), ("stamp_level", "u16", 0), ("score", "u32", 0), ("weapon", "u32", 0)]
PLAYER_PROPERTY = [("p%d" % (i + 1), kind, 0) for i, kind in enumerate(
    ["u16", "u16", "u16", "u16", "u16", "u32", "u32", "u32", "u32", "u16", "u16", "u32", "u16", "u32"])]


def fields(layout, values):
    return [[kind, values.get(name, default)] for name, kind, default in layout]


def function_windows(spec):
    body = [["u16", len(spec["functions"])]]
    for function_id, open_offset, close_offset in spec["functions"]:
        body += [["u8", function_id], ["u64", open_offset], ["u64", close_offset]]
    return {"opcode": 150, "body": body}


def player_detail(spec):
    return {"opcode": 302, "body": [["u32", spec["uid"]], ["u16", spec.get("area", 0)]] + fields(PLAYER_BASE, spec)
            + fields(PLAYER_PROPERTY, spec) + [["u16", 0], ["u16", 0]]}


# Named messages towards the client: function(fields of the PACKET) -> PACKET.
MESSAGES = {
    "login_result": lambda m: {"opcode": 2, "body": [["u8", m.get("result", 0)]]},
    "register_result": lambda m: {"opcode": 4, "body": [["u8", m.get("result", 0)]]},
    "nickname_result": lambda m: {"opcode": 6, "body": [["u8", m.get("result", 0)]]},
    "kick": lambda m: {"opcode": 7, "body": [["u8", m.get("reason", 1)]]},
    "ping": lambda m: {"opcode": 8, "body": [["u32", m.get("value", 0)]]},
    "ping_result": lambda m: {"opcode": 10, "body": [["u16", m.get("value", 0)]]},
    "notice": lambda m: {"opcode": 11, "body": [["u8", m.get("type", 1)], ["str", m.get("text", "")]]},
    "login_ready": lambda m: {"opcode": 12},
    "check_nickname_result": lambda m: {"opcode": 14, "body": [["u8", m.get("result", 0)]]},
    "character": lambda m: {"opcode": 20, "body": fields(CHARACTER, m) + fields(WALLET, m)},
    "level": lambda m: {"opcode": 21, "body": [["u16", m["level"]]]},
    "wallet": lambda m: {"opcode": 22, "body": fields(WALLET, m)},
    "energy": lambda m: {"opcode": 24, "body": [["u16", m["energy"]]]},
    "experience": lambda m: {"opcode": 25, "body": [["u32", m["experience"]]]},
    "rank_level": lambda m: {"opcode": 26, "body": [["u16", m["rank_level"]]]},
    "rank_experience": lambda m: {"opcode": 27, "body": [["u32", m["rank_experience"]]]},
    "vip_level": lambda m: {"opcode": 28, "body": [["u16", m["vip_level"]]]},
    "vip_experience": lambda m: {"opcode": 29, "body": [["u32", m["vip_experience"]]]},
    "functions": function_windows,
    "player_brief": lambda m: {"opcode": 300, "body": [["u32", m["uid"]], ["u16", m.get("area", 0)]]
                               + fields(PLAYER_BASE, m)},
    "player_detail": player_detail,
    "energy_left": lambda m: {"opcode": 1405, "body": [["u16", m.get("count", 0)]]},
    "stamp": lambda m: {"opcode": 2500, "body": [["u16", m["stamp_level"]], ["u32", m["stamp_experience"]]]},
}


def entered(server):
    """The pushes that follow a successful login or registration."""
    character = dict(server.account.get("character", {}))
    character["message"] = "character"
    return [character, {"message": "login_ready"}]


def on_login(server, _body):
    account = server.account
    if account is None or account.get("silent"):
        return []
    result = account.get("result", 0)
    return [{"message": "login_result", "result": result}] + (entered(server) if result == 0 else [])


def on_register(server, _body):
    account = server.account
    if account is None or account.get("silent"):
        return []
    result = account.get("register_result", 0)
    if result != 0:
        return [{"message": "register_result", "result": result}]
    account["result"] = 0
    return [{"message": "register_result", "result": 0}] + entered(server)


def on_player_query(server, body):
    uid, area = struct.unpack_from("<IH", body)
    player = server.players.get((uid, area))
    return [dict(player, message="player_detail")] if player else []


# Replies that services give without a script, by request opcode:
# function(server, body) -> [PACKET]. Each later service adds its entries here.
SERVICE_REPLIES = {1: on_login, 3: on_register, 301: on_player_query}


def encode_field(kind, value):
    if kind == "str":
        data = value.encode("utf-8")
        return struct.pack("<H", len(data)) + data
    if kind == "hex":
        return bytes.fromhex(value)
    if kind == "bool":
        value = 1 if value else 0
    return struct.pack(FIELD_FORMATS[kind], value)


def encode_packet(spec):
    if "message" in spec:
        spec = MESSAGES[spec["message"]](spec)
    body = b"".join(encode_field(kind, value) for kind, value in spec.get("body", []))
    return HEAD.pack(spec.get("magic", MAGIC_TO_CLIENT), spec.get("length", HEAD.size + len(body)),
                     spec["opcode"], spec.get("reserved", 0), spec.get("extra", 0)) + body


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
    def __init__(self, port, account=None):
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

    def run(self):
        say("PORT %d" % self.listener.getsockname()[1])
        while True:
            sources = [sys.stdin.fileno(), self.listener] + ([self.client] if self.client else [])
            ready, _, _ = select.select(sources, [], [])
            if sys.stdin.fileno() in ready and not self.read_commands():
                return
            if self.listener in ready:
                self.accept()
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
        self.write(b"".join(encode_packet(p) for p in request["packets"]), request.get("chunks"))

    def cmd_raw(self, request):
        self.write(bytes.fromhex(request["hex"]), request.get("chunks"))

    def cmd_stream(self, request):
        head = HEAD.pack(MAGIC_TO_CLIENT, HEAD.size + 4, request["opcode"], 0, 0)
        self.write(b"".join(head + struct.pack("<I", i) for i in range(request["count"])), None)

    def cmd_on(self, request):
        self.scripted.setdefault(request["opcode"], []).append(request["packets"])

    def cmd_account(self, request):
        self.account = {k: v for k, v in request.items() if k != "cmd"}

    def cmd_player(self, request):
        self.players[(request["uid"], request.get("area", 0))] = {k: v for k, v in request.items() if k != "cmd"}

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
        elif opcode in SERVICE_REPLIES:
            packets = SERVICE_REPLIES[opcode](self, body)
        else:
            return
        if not packets:
            return
        self.write(b"".join(encode_packet(p) for p in packets), None)


def main():
    parser = argparse.ArgumentParser(description="Scripted game front server on 127.0.0.1")
    parser.add_argument("port", nargs="?", type=int, default=0)
    parser.add_argument("--account", type=json.loads, default=None, help="ACCOUNT as JSON")
    options = parser.parse_args()
    GameServer(options.port, options.account).run()


if __name__ == "__main__":
    main()
