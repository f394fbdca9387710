#!/usr/bin/env python3
"""Writes the seed corpus of the session's dispatch fuzzer (fuzz/service_dispatch.cpp) from the
golden replies of every reply module (its SEEDS, a list of PACKET): one file per seed and one
with all of them in turn. A record is the u16 opcode, the u16 body length and the body.
Usage: seeds.py OUT_DIR"""
import os
import struct
import sys

import replies
from wire import HEAD, encode_packet


def record(packet, messages):
    data = encode_packet(packet, messages)
    _magic, _length, opcode, _reserved, _extra = HEAD.unpack_from(data)
    body = data[HEAD.size:]
    return struct.pack("<HH", opcode, len(body)) + body


def main():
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


if __name__ == "__main__":
    main()
