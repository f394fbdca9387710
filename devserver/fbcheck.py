"""The game web site's Facebook invitation check, answered for webhub.py.

"/fb/CheckInvite.php" answers 200 when the query names the invitation (requestid, fromid, type),
the invited player (uid) and the area (serverId, a number); a query missing any of them is
refused with 400. The Facebook user name may be empty. Every other path is not ours (None).
"""

CHECK_PATH = "/fb/CheckInvite.php"
REQUIRED = ("requestid", "uid", "fromid", "type", "serverId")


def first(query, name):
    return query.get(name, [""])[0]


def answer(path, query):
    if path != CHECK_PATH:
        return None
    if any(not first(query, name) for name in REQUIRED) or not first(query, "serverId").isdigit():
        return 400, b"bad invitation"
    return 200, b"ok"
