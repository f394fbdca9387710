"""Friends and chat. Messages: "friend_update" (1010, "friends": [FRIEND], "removed": [uid]),
"friend_state" (1011, "uid", "state"), "apply_update" (1017, "applies": [PLAYER]),
"recommends" (1021, "players": [PLAYER], "count" overrides the count sent), "chat" (1001, a LINE),
"apply_result" (1016), "friend_delete_result" (1032), "energy_send_result" (1023) and
"energy_accept_result" (1025, "value" for result 0), each with "result", "energy_list" (1026,
"sends", "accepts", "gifts": [[uid, sent, gift state, third]]) and "world_player" (1027, a PLAYER;
only "uid" for the player's own uid: "own").
PLAYER: "uid", "profession", "gender", "nickname", "level", "vip_level", "vip". FRIEND: a PLAYER
with "guild_name", "value", "ban" and "state". LINE: "type" (1 world .. 7 announce), "uid",
"nickname", "text"; private lines add "profession", "gender", "level"; world lines add those and
"vip_level", "vip", "guild_id", "guild_name".
Start state: "friends", "applies", "recommends" and "chat_history" (LINEs, the answer to 1002);
"second_player" (a PLAYER): the scripted second player, who answers each private line sent to
him with one of his own ("re: " and the text).
"chat_after_entry" (LINEs pushed after the login-ready notice).
A world or guild line (1000) comes back from the player; a ban (1012) or unban (1013) and an
accepted application (1018) come back as that friend's update; the rest answer as done."""
import struct

PLACE = 19

PLAYER = [("profession", "u8", 1), ("gender", "u8", 1), ("nickname", "str", ""), ("level", "u16", 1),
          ("vip_level", "u16", 0), ("vip", "u8", 0)]
SENDER = [("profession", "u8", 1), ("gender", "u8", 1), ("level", "u16", 1)]
WORLD_SENDER = SENDER + [("vip_level", "u16", 0), ("vip", "u8", 0), ("guild_id", "u32", 0), ("guild_name", "str", "")]
OWN = {"uid": 1001, "nickname": "hero"}
WELCOME = {"type": 5, "uid": 0, "nickname": "", "text": "Welcome"}


def layout(entries, values):
    return [[kind, values.get(name, default)] for name, kind, default in entries]


def player_fields(player):
    return [["u32", player["uid"]]] + layout(PLAYER, player)


def friend_update(m):
    friends, removed = m.get("friends", []), m.get("removed", [])
    body = [["u16", len(friends)]]
    for mate in friends:
        body += player_fields(mate) + [["str", mate.get("guild_name", "")], ["u32", mate.get("value", 0)],
                                       ["u8", mate.get("ban", 0)], ["u8", mate.get("state", 0)]]
    return {"opcode": 1010, "body": body + [["u16", len(removed)]] + [["u32", uid] for uid in removed]}


def players(opcode, key):
    def build(m):
        listed = m.get(key, [])
        body = [["u16", m.get("count", len(listed))]]
        return {"opcode": opcode, "body": body + [f for player in listed for f in player_fields(player)]}
    return build


def chat(m):
    kind = m.get("type", 1)
    body = [["u8", kind], ["u32", m.get("uid", 0)], ["str", m.get("nickname", "")], ["str", m.get("text", "")]]
    if kind == 3:
        body += layout(SENDER, m)
    elif kind == 1:
        body += layout(WORLD_SENDER, m)
    return {"opcode": 1001, "body": body}


def energy_list(m):
    gifts = m.get("gifts", [])
    body = [["u8", m.get("sends", 0)], ["u8", m.get("accepts", 0)], ["u16", len(gifts)]]
    for uid, sent, state, third in gifts:
        body += [["u32", uid], ["u8", sent], ["u8", state], ["u8", third]]
    return {"opcode": 1026, "body": body}


def energy_accept_result(m):
    result = m.get("result", 0)
    return {"opcode": 1025, "body": [["u8", result]] + ([["u8", m.get("value", 2)]] if result == 0 else [])}


def world_player(m):
    body = [["u32", m["uid"]]]
    if not m.get("own"):
        body += [["str", m.get("nickname", "")]] + layout(PLAYER[:2] + [("level", "u16", 1), ("vip", "u8", 0)], m)
    return {"opcode": 1027, "body": body}


def result_of(opcode):
    return lambda m: {"opcode": opcode, "body": [["u8", m.get("result", 0)]]}


MESSAGES = {
    "friend_update": friend_update,
    "friend_state": lambda m: {"opcode": 1011, "body": [["u32", m["uid"]], ["u8", m.get("state", 1)]]},
    "apply_update": players(1017, "applies"),
    "recommends": players(1021, "players"),
    "chat": chat,
    "apply_result": result_of(1016),
    "friend_delete_result": result_of(1032),
    "energy_list": energy_list,
    "energy_send_result": result_of(1023),
    "energy_accept_result": energy_accept_result,
    "world_player": world_player,
}


def start_of(server):
    return (server.account or {}).get("start", {})


def own(server):
    character = (server.account or {}).get("character", {})
    return {key: character.get(key, value) for key, value in OWN.items()}


def read_string(body, at):
    (size,) = struct.unpack_from("<H", body, at)
    return body[at + 2:at + 2 + size].decode("utf-8", "replace"), at + 2 + size


def second_player_answer(server, body):
    second = start_of(server).get("second_player")
    (uid,) = struct.unpack_from("<I", body, 1)
    if not second or second["uid"] != uid:
        return []
    _, at = read_string(body, 5)
    text, _ = read_string(body, at)
    line = {key: second[key] for key in ("uid", "nickname", "profession", "gender", "level") if key in second}
    return [dict(line, message="chat", type=3, text="re: " + text.replace("/{", "{"))]


def on_chat(server, body):
    kind = body[0]
    if kind == 3:
        return second_player_answer(server, body)
    if kind not in (1, 4):
        return []
    text, _ = read_string(body, 1)
    me = own(server)
    return [{"message": "chat", "type": kind, "uid": me["uid"], "nickname": me["nickname"], "text": text}]


def on_history(server, _body):
    return [dict(line, message="chat") for line in start_of(server).get("chat_history", [WELCOME])]


def uid_of(body):
    return struct.unpack_from("<I", body)[0]


def listed(server, key, uid):
    return next((one for one in start_of(server).get(key, []) if one["uid"] == uid), {"uid": uid})


def on_ban(ban):
    def answer(server, body):
        mate = dict(listed(server, "friends", uid_of(body)), ban=ban)
        return [{"message": "friend_update", "friends": [mate]}]
    return answer


def on_accept(server, body):
    mate = dict(listed(server, "applies", uid_of(body)), state=1)
    return [{"message": "friend_update", "friends": [mate]}]


def on_recommend(server, _body):
    return [{"message": "recommends", "players": start_of(server).get("recommends", [])}]


def answer(message):
    return lambda _server, _body: [{"message": message}]


HANDLERS = {
    1000: on_chat,
    1002: on_history,
    1012: on_ban(1),
    1013: on_ban(0),
    1014: answer("friend_delete_result"),
    1015: answer("apply_result"),
    1018: on_accept,
    1020: on_recommend,
    1022: answer("energy_send_result"),
    1024: answer("energy_accept_result"),
}

SEEDS = [
    {"message": "friend_update", "friends": [{"uid": 7, "nickname": "ann", "level": 30, "state": 1, "ban": 1},
                                             {"uid": 8, "nickname": "bo", "guild_name": "g", "value": 5}],
     "removed": [9]},
    {"message": "friend_state", "uid": 7, "state": 1},
    {"message": "apply_update", "applies": [{"uid": 11, "nickname": "cy"}]},
    {"message": "recommends", "players": [{"uid": 12, "nickname": "di"}], "count": 6},
    {"message": "chat", "type": 1, "uid": 13, "nickname": "ed", "text": "hi {zs:1001|5}", "guild_id": 2},
    {"message": "chat", "type": 3, "uid": 7, "nickname": "ann", "text": "psst"},
    {"message": "chat", "type": 4, "uid": 8, "nickname": "bo", "text": "guild"},
    {"message": "chat", "type": 7, "text": "announce"},
    {"message": "apply_result", "result": 2},
    {"message": "friend_delete_result"},
    {"message": "energy_list", "sends": 1, "accepts": 2, "gifts": [[7, 1, 1, 3]]},
    {"message": "energy_send_result", "result": 3},
    {"message": "energy_accept_result", "value": 5},
    {"message": "world_player", "uid": 14, "nickname": "fa", "level": 9},
    {"message": "world_player", "uid": 1001, "own": True},
]


def READY_STATE(start):
    pushes = []
    if "friends" in start:
        pushes.append({"message": "friend_update", "friends": start["friends"]})
    if "applies" in start:
        pushes.append({"message": "apply_update", "applies": start["applies"]})
    # Lines the others say once the player is in: the city's chat ticker shows them.
    pushes += [dict(line, message="chat") for line in start.get("chat_after_entry", [])]
    return pushes
