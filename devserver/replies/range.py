"""Rankings: "range_rows" (2001: "type", "stamp", then, unless "stamp_only", the rows as XML text:
"rows" [{attribute: value}] become <range><row .../></range>, or "xml" gives the text as is).
A fetch (2000) is answered from SAMPLE, with the stamp alone when the client's is current."""
import struct
from xml.sax.saxutils import quoteattr

PLACE = 26

SAMPLE = {
    1: (5, [{"uid": 7, "nickname": "Ann", "profession": 1, "level": 30, "is_vip": 1, "vip_level": 3},
            {"uid": 8, "nickname": "Bob", "profession": 2, "level": 41}]),
    2: (9, [{"uid": 7, "nickname": "Ann", "profession": 1, "score": 900},
            {"uid": 9, "nickname": "Cid", "profession": 4, "score": 1200, "is_vip": "true", "vip_level": 2}]),
    3: (12, [{"id": 3, "name": "Owls", "level": 2, "build": 500, "placard": "hi", "chairman_nickname": "Ann",
              "member_count": 9}]),
}


def rows_xml(rows):
    lines = ["<row %s/>" % " ".join("%s=%s" % (k, quoteattr(str(v))) for k, v in row.items()) for row in rows]
    return "<range>" + "".join(lines) + "</range>"


def range_rows(m):
    body = [["u8", m.get("type", 1)], ["u32", m.get("stamp", 0)]]
    if not m.get("stamp_only"):
        body.append(["str", m["xml"] if "xml" in m else rows_xml(m.get("rows", []))])
    return {"opcode": 2001, "body": body}


def on_fetch(_server, body):
    stamp, range_type = struct.unpack_from("<IB", body)
    sample_stamp, rows = SAMPLE.get(range_type, (0, []))
    return [{"message": "range_rows", "type": range_type, "stamp": sample_stamp, "rows": rows,
             "stamp_only": stamp == sample_stamp}]


MESSAGES = {"range_rows": range_rows}

HANDLERS = {2000: on_fetch}

SEEDS = [{"message": "range_rows", "type": t, "stamp": stamp, "rows": rows} for t, (stamp, rows) in SAMPLE.items()]
SEEDS += [{"message": "range_rows", "type": 1, "stamp": 70000, "xml": "<range><row level='x'/><other/></range"},
          {"message": "range_rows", "type": 2, "stamp": 9, "stamp_only": True},
          {"message": "range_rows", "type": 4, "stamp": 1}]
