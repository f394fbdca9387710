"""The logged-in account's state, behind every reply that carries a balance or a count: the wallet
lives in the ACCOUNT's "character" fields (so the full update of a later login carries what was
spent), the cooldowns in a table made once from the start state's "cooldowns". Every reply module
charges, gives and reports through here, so that no two windows can see two balances.
Diamonds are charged from diamonds first, then from bound diamonds."""
import time

WALLET = ("gold", "soul", "crystal", "diamonds", "bound_diamonds")


def character(server):
    if server.account is None:
        server.account = {}
    return server.account.setdefault("character", {})


def start(server):
    if server.account is None:
        server.account = {}
    return server.account.setdefault("start", {})


def balance(server, currency):
    return character(server).get(currency, 0)


def wallet_message(server):
    return dict({name: balance(server, name) for name in WALLET}, message="wallet")


def can_pay(server, costs):
    """costs: currency -> amount; "diamonds" may be paid with bound diamonds too."""
    for currency, amount in costs.items():
        have = balance(server, currency) + (balance(server, "bound_diamonds") if currency == "diamonds" else 0)
        if have < amount:
            return False
    return True


def pay(server, **costs):
    """Charges every cost or, when one is short, nothing; whether it charged."""
    if not can_pay(server, costs):
        return False
    purse = character(server)
    for currency, amount in costs.items():
        from_own = min(purse.get(currency, 0), amount)
        purse[currency] = purse.get(currency, 0) - from_own
        if amount > from_own:
            purse["bound_diamonds"] -= amount - from_own
    return True


def gain(server, currency, amount):
    purse = character(server)
    purse[currency] = purse.get(currency, 0) + amount


class Cooldowns:
    """The account's cooldown entries by kind, kept in its start's "cooldowns" list (so a later
    login pushes them as they stand): each gets an absolute "end" beside its counters ("count",
    uses left, and "limit")."""

    def __init__(self, entries):
        self.source = entries
        now = time.time()
        for entry in entries:
            entry.setdefault("end", now + entry.get("seconds", 0))
            entry.setdefault("count", 0)
            entry.setdefault("limit", 0)
        self.entries = {entry["kind"]: entry for entry in entries}

    def left(self, kind):
        entry = self.entries.get(kind)
        return seconds_left(entry) if entry else 0

    def has(self, kind):
        return kind in self.entries

    def get(self, kind):
        return self.entries.get(kind)

    def set(self, kind, seconds, count=None):
        """Restarts the entry (made when missing), optionally with a new count; its 110 reply."""
        if kind not in self.entries:
            self.entries[kind] = {"kind": kind, "count": 0, "limit": 0}
            self.source.append(self.entries[kind])
        entry = self.entries[kind]
        entry["end"] = time.time() + seconds
        if count is not None:
            entry["count"] = count
        return self.message(kind)

    def message(self, kind):
        entry = self.entries[kind]
        return {"message": "cooldowns", "cooldowns": [dict(entry, seconds=self.left(kind))]}


def seconds_left(entry):
    """The whole seconds left of a cooldown entry, from its "end" when it has one."""
    if "end" not in entry:
        return entry.get("seconds", 0)
    return max(0, int(entry["end"] - time.time() + 0.5))


def cooldowns(server):
    entries = start(server).setdefault("cooldowns", [])
    if getattr(server, "cooldowns", None) is None or server.cooldowns.source is not entries:
        server.cooldowns = Cooldowns(entries)
    return server.cooldowns
