"""Mail: "mail_list" (1100, "mails": [MAIL]), "mail_detail" (1102: "id", "text", "drops"
[[tplid, count]], "items" [ITEM], see items.py), "mail_delete_result" (1104) and
"mail_draw_result" (1106), each with "id" and "result". MAIL: "id", "title", "kind" (default 1),
"read", "time" (send time, seconds since the epoch), "attachment" (the flag), and for the detail
"text", "drops", "items". After the login-ready notice the start's "mails" are pushed as one list;
a view (1101) is answered with that mail's detail, a delete (1103) and a take (1105) succeed."""
import struct

from items import item_fields

PLACE = 17


def mail_list(m):
    mails = m.get("mails", [])
    body = [["u16", len(mails)]]
    for mail in mails:
        body += [["u32", mail["id"]], ["str", mail.get("title", "")], ["u8", mail.get("kind", 1)],
                 ["bool", mail.get("read", False)], ["u64", mail.get("time", 0)], ["u8", mail.get("attachment", 0)]]
    return {"opcode": 1100, "body": body}


def mail_detail(m):
    drops, items = m.get("drops", []), m.get("items", [])
    body = [["u32", m["id"]], ["str", m.get("text", "")], ["u16", len(drops)]]
    body += [field for tplid, count in drops for field in (["u32", tplid], ["u32", count])]
    return {"opcode": 1102, "body": body + [["u16", len(items)]] + [f for item in items for f in item_fields(item)]}


def mails_of(server):
    return (server.account or {}).get("start", {}).get("mails", [])


def on_view(server, body):
    (mail_id,) = struct.unpack_from("<I", body)
    mail = next((mail for mail in mails_of(server) if mail["id"] == mail_id), {"id": mail_id})
    return [dict(mail, message="mail_detail")]


def answer(message):
    return lambda _server, body: [{"message": message, "id": struct.unpack_from("<I", body)[0]}]


def result_of(opcode):
    return lambda m: {"opcode": opcode, "body": [["u32", m.get("id", 0)], ["u8", m.get("result", 0)]]}


MESSAGES = {
    "mail_list": mail_list,
    "mail_detail": mail_detail,
    "mail_delete_result": result_of(1104),
    "mail_draw_result": result_of(1106),
}

HANDLERS = {1101: on_view, 1103: answer("mail_delete_result"), 1105: answer("mail_draw_result")}

SEEDS = [{"message": "mail_list", "mails": [{"id": 1, "title": "a", "time": 1393668309, "attachment": 1},
                                            {"id": 2, "kind": 2, "read": True, "time": 1 << 40}]},
         {"message": "mail_detail", "id": 1, "text": "t", "drops": [[2001, 2], [77, 1]],
          "items": [{"tplid": 1001}, {"tplid": 2001, "count": 3}]},
         {"message": "mail_delete_result", "id": 2}, {"message": "mail_draw_result", "id": 1, "result": 1}]


def READY_STATE(start):
    return [{"message": "mail_list", "mails": start["mails"]}] if "mails" in start else []
