"""The weekly sign-in (1450: "days" signed this week, "today" signed, "second" reward set).
Start state: "sign" (the fields of 1450), pushed before the login-ready notice, whose handler
reads it. A sign-in (1451) counts today once and answers with the new state."""
PLACE = 23


def weekly(m):
    return {"opcode": 1450, "body": [["u8", m.get("days", 0)], ["bool", m.get("today", False)],
                                     ["bool", m.get("second", False)]]}


def on_draw(server, _body):
    state = server.account.setdefault("start", {}).setdefault("sign", {}) if server.account else {}
    if not state.get("today"):
        state["days"] = state.get("days", 0) + 1
        state["today"] = True
    return [dict(state, message="sign_weekly")]


MESSAGES = {"sign_weekly": weekly}

HANDLERS = {1451: on_draw}

SEEDS = [{"message": "sign_weekly", "days": 3, "today": True, "second": True}]


def START_STATE(start):
    return [dict(start["sign"], message="sign_weekly")] if "sign" in start else []
