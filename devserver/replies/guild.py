"""The guild and its battle. Named messages (fields default to 0 or empty):
results "guild_*_result" with "result" (and "id" for the invite and cancel answers);
"guild_search_result" (1705, "guilds" [ROW]), "guild_search_by_id" (1718, one ROW),
"guild_invite_list" (1706, "guilds" [ROW with "flag"]), "guild_info" (1711, INFO),
"guild_members" (1712, "members" [MEMBER], "removed" [uid]), "guild_self_info" (1745, "blessings",
"spells" [six levels], "reward_tplid", "reward_count", "seconds"), "guild_story" (1734, "stories"
[{"id", "kind", "text1", "text2", "value8", "value32", "time"}]), "guild_verify_list" (1731,
"applications" [{"uid", "nickname", "level", "value", "time"}], "removed" [uid]),
"guild_blessing_result" (1748, "result", "detail", "tplid", "count"),
"guild_one_key_blessing_result" (1751, "result", "rewards" [[tplid, count]]), "guild_dismiss" (1752),
"guild_member_state" (1753, "uid", "online"), "guild_reset_today_donate" (1754),
"guild_gain_donate" (1728, "amount"), and of the battle "guild_story_state" (1756, "state", "flag"),
"guild_story_rank" (1762, "type", "stamp", "rows" [{attribute: value}] or "xml"),
"guild_story_inspire" (1760, "count"), "guild_story_game_over" (1766, "value").
ROW: "id", "name", "leader", "level", "member_count", "build", "notice". MEMBER: "uid", "nickname",
"vip", "value", "duty", "profession", "gender" (default 1), "level", "contribution", "today",
"total", "value2", "state_time" (0: online). Every request is answered from SAMPLE with result 0;
scripted answers (cmd "on") take precedence."""
import os
import struct
import xml.etree.ElementTree as ElementTree

import account
from replies import start_pushes

from . import bag
from .range import rows_xml

PLACE = 24

SAMPLE_GUILD = {"id": 7, "name": "Owls", "leader": "Ann", "level": 2, "member_count": 9, "build": 500,
                "notice": "hi"}
SAMPLE_INFO = dict(SAMPLE_GUILD, value=3, funds=9000, value2=0, shop=2, storehouse=1, altar=1, spell_hall=3,
                   time1=0, time2=0, owed=0)
SAMPLE_RANKS = {1: (4, [{"guild_id": 7, "guild_name": "Owls", "guild_level": 2, "guild_build": 500}]),
                2: (5, [{"uid": 7, "nickname": "Ann", "profession": 1, "vip_level": 3, "kills": 12}]),
                3: (6, [{"guild_id": 7, "guild_name": "Owls", "nickname": "Ann", "uid": 7, "kills": 12}]),
                4: (0, [{"win": "true", "uid": 7, "nickname": "Ann", "fight_guild": 8, "fight_guildname": "Elk",
                         "fight_nickname": "Bob", "fight_uid": 9}])}


def search_row(row):
    return guild_row(row) + [["str", row.get("notice", "")]]


def guild_row(row):
    return [["u32", row.get("id", 0)], ["str", row.get("name", "")], ["str", row.get("leader", "")],
            ["u8", row.get("level", 1)], ["u8", row.get("member_count", 0)], ["u32", row.get("build", 0)]]


def listed(opcode, key, fields):
    def message(m):
        rows = m.get(key, [])
        return {"opcode": opcode, "body": [["u16", len(rows)]] + [f for row in rows for f in fields(row)]}
    return message


def with_removed(opcode, key, fields):
    def message(m):
        removed = m.get("removed", [])
        body = listed(opcode, key, fields)(m)["body"] + [["u16", len(removed)]] + [["u32", uid] for uid in removed]
        return {"opcode": opcode, "body": body}
    return message


def invite_row(row):
    return [["u8", row.get("flag", 0)]] + guild_row(row)


def guild_info(m):
    body = [["u32", m.get("id", 0)], ["str", m.get("name", "")], ["u32", m.get("value", 0)],
            ["str", m.get("leader", "")], ["str", m.get("notice", "")], ["u32", m.get("funds", 0)],
            ["u32", m.get("value2", 0)]]
    body += [["u8", m.get(key, 1)] for key in ("level", "shop", "storehouse", "altar", "spell_hall")]
    body += [["i64", m.get("time1", 0)], ["i64", m.get("time2", 0)], ["u32", m.get("owed", 0)]]
    return {"opcode": 1711, "body": body}


def member_row(m):
    return [["u32", m["uid"]], ["str", m.get("nickname", "")], ["u8", m.get("vip", 0)], ["u16", m.get("value", 0)],
            ["u8", m.get("duty", 3)], ["u8", m.get("profession", 1)], ["u8", m.get("gender", 1)],
            ["u16", m.get("level", 1)], ["u32", m.get("contribution", 0)], ["u32", m.get("today", 0)],
            ["u32", m.get("total", 0)], ["u32", m.get("value2", 0)], ["u64", m.get("state_time", 0)]]


def story_row(s):
    return [["u32", s["id"]], ["u8", s.get("kind", 1)], ["str", s.get("text1", "")], ["str", s.get("text2", "")],
            ["u8", s.get("value8", 0)], ["u32", s.get("value32", 0)], ["u64", s.get("time", 0)]]


def application_row(a):
    return [["u32", a["uid"]], ["str", a.get("nickname", "")], ["u16", a.get("level", 1)], ["u32", a.get("value", 0)],
            ["u64", a.get("time", 0)]]


def self_info(m):
    spells = (m.get("spells", []) + [0] * 6)[:6]
    return {"opcode": 1745, "body": [["u8", m.get("blessings", 0)]] + [["u8", level] for level in spells]
            + [["u32", m.get("reward_tplid", 0)], ["u32", m.get("reward_count", 0)], ["u32", m.get("seconds", 0)]]}


def blessing(m):
    body = [["u8", m.get("result", 0)]]
    if m.get("result", 0) == 0:
        body += [["u8", m.get("detail", 0)], ["u32", m.get("tplid", 0)], ["u32", m.get("count", 0)]]
    return {"opcode": 1748, "body": body}


def one_key_blessing(m):
    body = [["u8", m.get("result", 0)]]
    if m.get("result", 0) == 0:
        rewards = m.get("rewards", [])
        body += [["u16", len(rewards)]] + [f for tplid, count in rewards for f in (["u32", tplid], ["u32", count])]
    return {"opcode": 1751, "body": body}


def story_state(m):
    state = m.get("state", 0)
    return {"opcode": 1756, "body": [["u8", state]] + ([["u8", m.get("flag", 0)]] if state in (2, 3, 4) else [])}


def story_rank(m):
    text = m["xml"] if "xml" in m else rows_xml(m.get("rows", []))
    return {"opcode": 1762, "body": [["u8", m.get("type", 1)], ["u32", m.get("stamp", 0)], ["str", text]]}


def one_field(opcode, kind, key):
    return lambda m: {"opcode": opcode, "body": [[kind, m.get(key, 0)]]}


def id_result(opcode):
    return lambda m: {"opcode": opcode, "body": [["u32", m.get("id", 0)], ["u8", m.get("result", 0)]]}


RESULTS = {"guild_apply_result": 1701, "guild_create_result": 1703, "guild_placard_result": 1714,
           "guild_quit_result": 1716, "guild_fire_result": 1744, "guild_donate_result": 1724,
           "guild_buy_result": 1727, "guild_rename_result": 1738, "guild_verify_result": 1733,
           "guild_transfer_result": 1736, "guild_mail_result": 1740, "guild_duty_result": 1742,
           "guild_story_signup_result": 1758, "guild_story_enter_result": 1764}

MESSAGES = {name: one_field(opcode, "u8", "result") for name, opcode in RESULTS.items()}
MESSAGES.update({
    "guild_search_result": listed(1705, "guilds", search_row),
    "guild_search_by_id": lambda m: {"opcode": 1718, "body": search_row(m)},
    "guild_invite_list": listed(1706, "guilds", invite_row),
    "guild_invite_result": id_result(1708),
    "guild_cancel_apply_result": id_result(1710),
    "guild_info": guild_info,
    "guild_members": with_removed(1712, "members", member_row),
    "guild_self_info": self_info,
    "guild_story": listed(1734, "stories", story_row),
    "guild_verify_list": with_removed(1731, "applications", application_row),
    "guild_blessing_result": blessing,
    "guild_one_key_blessing_result": one_key_blessing,
    "guild_dismiss": lambda m: {"opcode": 1752, "body": []},
    "guild_member_state": lambda m: {"opcode": 1753, "body": [["u32", m.get("uid", 0)], ["u8", m.get("online", 0)]]},
    "guild_reset_today_donate": lambda m: {"opcode": 1754, "body": []},
    "guild_gain_donate": one_field(1728, "u32", "amount"),
    "guild_story_state": story_state,
    "guild_story_rank": story_rank,
    "guild_story_inspire": one_field(1760, "u16", "count"),
    "guild_story_game_over": one_field(1766, "u16", "value"),
})


def answer(message):
    return lambda _server, _body: [{"message": message}]


def answer_id(message):
    return lambda _server, body: [{"message": message, "id": struct.unpack_from("<I", body)[0]}]


def on_rank_fetch(_server, body):
    _stamp, rank_type = struct.unpack_from("<IB", body)
    stamp, rows = SAMPLE_RANKS.get(rank_type, (0, []))
    return [{"message": "guild_story_rank", "type": rank_type, "stamp": stamp, "rows": rows}]


HANDLERS = {request: answer(name) for request, name in (
    (1700, "guild_apply_result"), (1702, "guild_create_result"), (1713, "guild_placard_result"),
    (1715, "guild_quit_result"), (1723, "guild_donate_result"), (1726, "guild_buy_result"),
    (1732, "guild_verify_result"), (1735, "guild_transfer_result"), (1737, "guild_rename_result"),
    (1739, "guild_mail_result"), (1741, "guild_duty_result"), (1743, "guild_fire_result"),
    (1747, "guild_blessing_result"), (1750, "guild_one_key_blessing_result"),
    (1757, "guild_story_signup_result"))}
HANDLERS.update({
    1704: lambda _server, _body: [{"message": "guild_search_result", "guilds": [SAMPLE_GUILD]}],
    1717: lambda _server, _body: [dict(SAMPLE_GUILD, message="guild_search_by_id")],
    1707: answer_id("guild_invite_result"),
    1709: answer_id("guild_cancel_apply_result"),
    1725: lambda _server, _body: [dict(SAMPLE_INFO, message="guild_info")],
    1730: answer("guild_self_info"),
    1749: answer("guild_self_info"),
    1746: lambda _server, _body: [{"message": "bag_update"}],
    1759: lambda _server, _body: [{"message": "guild_story_inspire", "count": 1}],
    1761: on_rank_fetch,
})

# The altar and the storehouse. The account's altar is its own guild's self-info fields (with an own
# guild, see below) or else the start's "guild_altar": "blessings" left (BLESSINGS_PER_DAY at first),
# the waiting "reward_tplid" and "reward_count", and "draws". A draw takes one blessing, lights the
# icons 1 to 10 in turn and gives SAMPLE_DRAW, which waits until it is received (1749); a one-key
# draw takes ten and gives SAMPLE_ONE_KEY (a template twice, one the store lacks). Each answer ends
# with the self-info, so the window's count follows at once. The storehouse tidy packs the account's
# grids 200 to 255 from 200 in their order.
BLESSINGS_PER_DAY = 12
SAMPLE_DRAW = {"tplid": 2001, "count": 2}
SAMPLE_ONE_KEY = [[2001, 2], [2301, 1], [2001, 3], [999999, 1]]
STORE_FIRST, STORE_LAST = 200, 255


def altar(server):
    guild = own_guild(server)
    state = guild.setdefault("self", {}) if guild else account.start(server).setdefault("guild_altar", {})
    state.setdefault("blessings", BLESSINGS_PER_DAY)
    return state


def altar_self_info(state):
    return dict(state, message="guild_self_info")


def on_blessing(server, _body):
    state = altar(server)
    if state["blessings"] == 0 or state.get("reward_tplid"):
        return [{"message": "guild_blessing_result", "result": 1}]
    state["blessings"] -= 1
    state["draws"] = state.get("draws", 0) + 1
    state.update(reward_tplid=SAMPLE_DRAW["tplid"], reward_count=SAMPLE_DRAW["count"])
    return [dict(SAMPLE_DRAW, message="guild_blessing_result", detail=(state["draws"] - 1) % 10 + 1),
            altar_self_info(state)]


def on_one_key(server, _body):
    state = altar(server)
    if state["blessings"] < 10:
        return [{"message": "guild_one_key_blessing_result", "result": 1}]
    state["blessings"] -= 10
    return [{"message": "guild_one_key_blessing_result", "rewards": SAMPLE_ONE_KEY}, altar_self_info(state)]


def on_blessing_reward(server, _body):
    state = altar(server)
    state.update(reward_tplid=0, reward_count=0)
    return [altar_self_info(state)]


def on_store_tidy(server, _body):
    bag = (server.account or {}).get("start", {}).get("bag", [])
    store = sorted((i for i in bag if STORE_FIRST <= i.get("grid", 20) <= STORE_LAST), key=lambda i: i["grid"])
    before = {i["grid"] for i in store}
    for grid, item in enumerate(store, STORE_FIRST):
        item["grid"] = grid
    return [{"message": "bag_update", "items": store, "clears": sorted(before - {i["grid"] for i in store})}]


HANDLERS.update({1746: on_store_tidy, 1747: on_blessing, 1749: on_blessing_reward, 1750: on_one_key})


# A purchase (1726: u32 goods id, u32 count) against the sample goods table: 2 for goods it lacks,
# 1 above the mall level (the start's "guild_shop", else SAMPLE_INFO's), 4 when the contribution
# (the start's "guild_contribution", default 10000, spent as goods are bought) is short, 3 when the
# bag has no free open grid, else 0.
GOODS_TABLE = os.path.join(os.path.dirname(__file__), "..", "..", "data", "app", "tpl", "guild.xml")


def goods_rows():
    root = ElementTree.parse(GOODS_TABLE).getroot()
    return {int(row.get("id")): (int(row.get("need_level")), int(row.get("consume"))) for row in root.iter("market")}


def bag_has_room(start):
    taken = {item.get("grid", 20) for item in start.get("bag", [])}
    return any(grid not in taken for grid in range(20, 20 + min(start.get("open_count", 30), 180)))


def buy_code(server, body):
    goods_id, count = struct.unpack_from("<II", body)
    start = (server.account or {}).setdefault("start", {}) if server.account is not None else {}
    row = goods_rows().get(goods_id)
    if row is None:
        return 2
    need_level, consume = row
    if need_level > start.get("guild_shop", SAMPLE_INFO["shop"]):
        return 1
    left = start.get("guild_contribution", 10000)
    if left < consume * count:
        return 4
    if not bag_has_room(start):
        return 3
    start["guild_contribution"] = left - consume * count
    return 0


HANDLERS[1726] = lambda server, body: [{"message": "guild_buy_result", "result": buy_code(server, body)}]

SEEDS = [
    {"message": "guild_search_result", "guilds": [SAMPLE_GUILD, {"id": 8, "name": "Elk"}]},
    dict(SAMPLE_GUILD, message="guild_search_by_id"),
    {"message": "guild_invite_list", "guilds": [dict(SAMPLE_GUILD, flag=1)]},
    dict(SAMPLE_INFO, message="guild_info"),
    {"message": "guild_members", "members": [{"uid": 7, "nickname": "Ann", "duty": 0, "state_time": 1767200000},
                                             {"uid": 9, "today": 5, "total": 40}], "removed": [3]},
    {"message": "guild_self_info", "blessings": 3, "spells": [10, 1], "reward_tplid": 2001, "reward_count": 2,
     "seconds": 60},
    {"message": "guild_story", "stories": [{"id": 1, "kind": 3, "text1": "fee", "time": 1767261600},
                                           {"id": 2, "kind": 1, "time": 1 << 40}]},
    {"message": "guild_verify_list", "applications": [{"uid": 5, "nickname": "Cid", "time": 9}], "removed": [4]},
    {"message": "guild_blessing_result", "detail": 1, "tplid": 2001, "count": 2},
    {"message": "guild_one_key_blessing_result", "rewards": [[2001, 2], [77, 1]]},
    {"message": "guild_dismiss"}, {"message": "guild_member_state", "uid": 7, "online": 1},
    {"message": "guild_reset_today_donate"}, {"message": "guild_gain_donate", "amount": 30},
    {"message": "guild_invite_result", "id": 7, "result": 1},
    {"message": "guild_story_state", "state": 2, "flag": 1}, {"message": "guild_story_state", "state": 9},
    {"message": "guild_story_inspire", "count": 3}, {"message": "guild_story_game_over", "value": 2},
]
SEEDS += [{"message": name, "result": 1} for name in RESULTS]
SEEDS += [{"message": "guild_story_rank", "type": t, "stamp": stamp, "rows": rows}
          for t, (stamp, rows) in SAMPLE_RANKS.items()]
SEEDS += [{"message": "guild_story_rank", "type": 2, "stamp": 0, "xml": "<rank><row uid='x'/></rank"}]


# The account's own guild: the start's "guild" ({"info": INFO fields of guild_info, "members":
# [MEMBER], "self": guild_self_info fields}) is pushed after a login. With it, a donation (1723:
# u8 currency 1 gold or 8 diamonds, u32 amount; 1000 gold give 1 contribution and 1000 funds, 5
# diamonds 10 and 5000) charges the wallet and answers the wallet (22), the member list, the guild
# record and the result; a building upgrade (1725, u8 kind 1 to 5) pays the next level's consume
# from the funds and answers the guild record (nothing without the funds or a next level); learning a
# skill (1730, u8 kind 6 to 11) pays the next level's param1 from the own contribution and answers
# the member list and the self-info; a purchase (1726) pays the goods' consume from the own
# contribution, puts the item into the bag and answers the bag update (50), the member list and
# the code (1 above the mall's level, 3 without room in the bag, 4 short of contribution); a
# blessing (1747) takes its 20 contribution and answers the member list before the draw. Without it
# the plain answers above stand.
BUILDING_KEYS = {1: "level", 2: "shop", 3: "altar", 4: "spell_hall", 5: "storehouse"}
FIRST_SKILL_KIND = 6
GOLD, DIAMONDS = 1, 8


def START_STATE(start):
    guild = start.get("guild")
    if not guild:
        return []
    # the applications waiting and the chronicle come after the guild, as the server pushes them
    return [dict(guild.get("info", {}), message="guild_info"),
            {"message": "guild_members", "members": guild.get("members", [])},
            dict(guild.get("self", {}), message="guild_self_info")] + start_pushes(
        guild, [("applications", "guild_verify_list", "applications"), ("stories", "guild_story", "stories")])


def own_guild(server):
    return ((server.account or {}).get("start") or {}).get("guild")


def own_member(server, guild):
    uid = (server.account or {}).get("character", {}).get("uid")
    return next((m for m in guild.get("members", []) if m.get("uid") == uid), None)


def level_rows():
    root = ElementTree.parse(GOODS_TABLE).getroot()
    return {(int(row.get("type")), int(row.get("level"))): row for row in root.iter("level")}


def members_message(guild):
    return {"message": "guild_members", "members": guild.get("members", [])}


def info_message(guild):
    return dict(guild["info"], message="guild_info")


def with_own_guild(plain, handle):
    """The handler acting on the account's own guild, else the plain answer."""
    def handler(server, body):
        guild = own_guild(server)
        return handle(server, body, guild) if guild and own_member(server, guild) else plain(server, body)
    return handler


def on_own_donate(server, body, guild):
    currency, amount = struct.unpack_from("<BI", body)
    member = own_member(server, guild)
    if currency == GOLD and account.pay(server, gold=amount):
        contribution, funds = amount // 1000, amount
    elif currency == DIAMONDS and account.pay(server, diamonds=amount):
        contribution, funds = amount * 2, amount * 1000
    else:
        return [{"message": "guild_donate_result", "result": 1}]
    for key in ("contribution", "today", "total"):
        member[key] = member.get(key, 0) + contribution
    guild["info"]["funds"] = guild["info"].get("funds", 0) + funds
    return [account.wallet_message(server), members_message(guild), info_message(guild),
            {"message": "guild_donate_result", "result": 0}]


def on_own_upgrade(server, body, guild):
    key = BUILDING_KEYS.get(struct.unpack_from("<B", body)[0])
    info = guild["info"]
    row = level_rows().get((body[0], info.get(key, 1) + 1)) if key else None
    cost = int(row.get("consume", 0)) if row is not None else 0
    if row is None or info.get("funds", 0) < cost:
        return []
    info["funds"] -= cost
    info[key] = info.get(key, 1) + 1
    return [info_message(guild)]


def on_own_learn(server, body, guild):
    kind = struct.unpack_from("<B", body)[0]
    own = guild.setdefault("self", {})
    spells = (own.get("spells", []) + [0] * 6)[:6]
    index = kind - FIRST_SKILL_KIND
    row = level_rows().get((kind, spells[index] + 1)) if 0 <= index < 6 else None
    member = own_member(server, guild)
    price = int(row.get("param1", 0)) if row is not None else 0
    if row is None or member.get("contribution", 0) < price:
        return [dict(own, message="guild_self_info")]
    member["contribution"] -= price
    spells[index] += 1
    own["spells"] = spells
    return [members_message(guild), dict(own, message="guild_self_info")]


BLESSING_COST = 20


def on_own_buy(server, body, guild):
    goods_id, count = struct.unpack_from("<II", body)
    row = next((r for r in ElementTree.parse(GOODS_TABLE).getroot().iter("market") if int(r.get("id")) == goods_id), None)
    member = own_member(server, guild)
    if row is None:
        code = 2
    elif int(row.get("need_level")) > guild["info"].get("shop", 1):
        code = 1
    elif member.get("contribution", 0) < int(row.get("consume")) * count:
        code = 4
    elif not bag.fits(server, [int(row.get("tpl_id"))]):
        code = 3
    else:
        member["contribution"] -= int(row.get("consume")) * count
        return [bag.give(server, int(row.get("tpl_id")), count), members_message(guild),
                {"message": "guild_buy_result", "result": 0}]
    return [{"message": "guild_buy_result", "result": code}]


def on_own_blessing(server, body, guild):
    member = own_member(server, guild)
    if member.get("contribution", 0) < BLESSING_COST:
        return [{"message": "guild_blessing_result", "result": 1}]
    answer = on_blessing(server, body)
    if answer[0].get("result", 0) == 0:
        member["contribution"] -= BLESSING_COST
        answer.insert(0, members_message(guild))
    return answer


# An application to the own guild (1732: uid, 0 agrees, 1 ignores) leaves the account's list; an
# agreed applicant becomes a member. The answer, the list's removal and, agreed, the members follow.
AGREED = 0


def on_own_verify(server, body, guild):
    uid, verdict = struct.unpack_from("<IB", body)
    applications = guild.setdefault("applications", [])
    applicant = next((a for a in applications if a["uid"] == uid), None)
    if applicant is None:
        return [{"message": "guild_verify_result", "result": 1}]
    applications.remove(applicant)
    answer = [{"message": "guild_verify_result"}, {"message": "guild_verify_list", "removed": [uid]}]
    if verdict == AGREED:
        guild.setdefault("members", []).append({key: applicant[key] for key in ("uid", "nickname", "level") if key in applicant})
        answer.append(members_message(guild))
    return answer


HANDLERS.update({1723: with_own_guild(HANDLERS[1723], on_own_donate),
                 1732: with_own_guild(HANDLERS[1732], on_own_verify),
                 1726: with_own_guild(HANDLERS[1726], on_own_buy),
                 1747: with_own_guild(HANDLERS[1747], on_own_blessing),
                 1725: with_own_guild(HANDLERS[1725], on_own_upgrade),
                 1730: with_own_guild(HANDLERS[1730], on_own_learn)})
