"""The game server's own wire encoder, written from the wire format alone: a little-endian head
of five u16 words (magic 0x6EDC towards the client, total length, opcode, reserved 0, extra)
followed by the body, whose fields are [TYPE, value] pairs; TYPE is u8 u16 u32 u64 i8 i16 i32
i64 f32 bool str hex. Shared by the reply modules, never by the client under test."""
import struct

MAGIC_TO_CLIENT = 0x6EDC
HEAD = struct.Struct("<HHHHH")
FIELD_FORMATS = {"u8": "<B", "u16": "<H", "u32": "<I", "u64": "<Q", "i8": "<b", "i16": "<h",
                 "i32": "<i", "i64": "<q", "f32": "<f", "bool": "<B"}


def fields(layout, values):
    """Body fields of a layout [(name, TYPE, default), ...], each value taken from values by name."""
    return [[kind, values.get(name, default)] for name, kind, default in layout]


def encode_field(kind, value):
    if kind == "str":
        data = value.encode("utf-8")
        return struct.pack("<H", len(data)) + data
    if kind == "hex":
        return bytes.fromhex(value)
    if kind == "bool":
        value = 1 if value else 0
    return struct.pack(FIELD_FORMATS[kind], value)


def encode_body(body):
    return b"".join(encode_field(kind, value) for kind, value in body)


def encode_packet(packet, messages):
    """The bytes of a PACKET; one that names a message is built by messages[name] first."""
    if "message" in packet:
        packet = messages[packet["message"]](packet)
    body = encode_body(packet.get("body", []))
    return HEAD.pack(packet.get("magic", MAGIC_TO_CLIENT), packet.get("length", HEAD.size + len(body)),
                     packet["opcode"], packet.get("reserved", 0), packet.get("extra", 0)) + body


def counted(layout, entries):
    """A u16 count, then each entry's fields in layout order (entries are dicts, missing names
    take the layout's defaults)."""
    body = [["u16", len(entries)]]
    for entry in entries:
        body += fields(layout, entry)
    return body
