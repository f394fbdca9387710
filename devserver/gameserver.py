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
  {"cmd": "close"}                                               close the client connection
CHUNKS: "whole" (one write, the default), "bytes" (one write per byte) or a list of sizes.
PACKET: {"opcode": n, "body": [[TYPE, value], ...]} with optional "magic", "length",
"reserved", "extra" overriding the head; TYPE is u8 u16 u32 u64 i8 i16 i32 i64 f32 bool str hex.
The encoder is written from the wire format alone: little-endian head of five u16 words
(magic 0x6EDC towards the client, total length, opcode, reserved 0, extra) and the body.
"""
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

# Replies that services give without a script, by request opcode: function(body) -> [PACKET].
# Each later service adds its entries here.
SERVICE_REPLIES = {}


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
    def __init__(self, port):
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", port))
        self.listener.listen(4)
        self.client = None
        self.received = b""
        self.scripted = {}  # opcode -> list of reply lists, used first in first out
        self.stdin_buffer = b""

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

    def cmd_on(self, request):
        self.scripted.setdefault(request["opcode"], []).append(request["packets"])

    def cmd_close(self, _request):
        self.drop_client()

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
            packets = SERVICE_REPLIES[opcode](body)
        else:
            return
        self.write(b"".join(encode_packet(p) for p in packets), None)


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    GameServer(port).run()


if __name__ == "__main__":
    main()
