"""Login and registration (requests 1 and 3). ACCOUNT: "result" of the login (0 logged in, 1 no
character yet, other: refused; default 0), "register_result" (default 0), "character" (fields of
the full update), "start" (the start state, read by each service's START_STATE), "silent" (true:
logins get no answer at all). After a login or registration with result 0 the server pushes the
full update (20), the start state, the login-ready notice (12) and the pushes that follow it (the
READY_STATE of the reply modules); a successful registration makes later logins succeed."""
PLACE = 0

MESSAGES = {
    "login_result": lambda m: {"opcode": 2, "body": [["u8", m.get("result", 0)]]},
    "register_result": lambda m: {"opcode": 4, "body": [["u8", m.get("result", 0)]]},
    "login_ready": lambda m: {"opcode": 12},
}


def entered(server):
    """The pushes that follow a successful login or registration."""
    character = dict(server.account.get("character", {}))
    character["message"] = "character"
    start = server.account.get("start", {})
    return ([character] + server.replies.start_state(start) + [{"message": "login_ready"}]
            + server.replies.ready_state(start))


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


HANDLERS = {1: on_login, 3: on_register}

SEEDS = [{"message": "login_result"}, {"message": "register_result"}, {"message": "login_ready"}]
