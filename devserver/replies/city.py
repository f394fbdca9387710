"""The city's own answers for the logged-in account, kept from its start state and the sample
tables: an upgrade (101) answers the levels (100), the build queue it took (110) and the wallet
(22); research (106) the technologies (105), cooldown 1 and the wallet; a tax collection (102) one
collection fewer with its cooldown and the wallet; a finish (111) ends that cooldown for its price;
opening the second queue (112) adds queue 5 for 395 diamonds. A request the city cannot grant gets
no answer; a script ("on") overrides any of them."""
import os
import struct
import time
import xml.etree.ElementTree as ElementTree

TABLES = os.path.join(os.path.dirname(__file__), "..", "..", "data", "app", "tpl")
WALLET = ("gold", "soul", "crystal", "diamonds", "bound_diamonds")
TAX_SECONDS = 600
QUEUE2_PRICE = 395


def rows(table, element, type_attribute):
    root = ElementTree.parse(os.path.join(TABLES, table)).getroot()
    return {(int(row.get(type_attribute)), int(row.get("level"))): (int(row.get("cost")), int(row.get("time")))
            for row in root.iter(element)}


class City:
    def __init__(self, account):
        account = account or {}
        start, character = account.get("start", {}), account.get("character", {})
        self.wallet = {name: character.get(name, 0) for name in WALLET}
        self.buildings = {b["type"]: b["level"] for b in start.get("buildings", [])}
        self.technologies = {t["type"]: t["level"] for t in start.get("technologies", [])}
        now = time.time()
        self.cooldowns = {c["kind"]: {"end": now + c.get("seconds", 0), "count": c.get("count", 0),
                                      "limit": c.get("limit", 0)} for c in start.get("cooldowns", [])}
        self.building_rows = rows("buildings.xml", "building", "type")
        self.technology_rows = rows("technologies.xml", "tech", "tech_id")

    def left(self, kind):
        entry = self.cooldowns.get(kind)
        return max(0, int(entry["end"] - time.time() + 0.5)) if entry else 0

    def cooldown(self, kind, seconds):
        entry = self.cooldowns.setdefault(kind, {"count": 0, "limit": 0})
        entry["end"] = time.time() + seconds
        return {"message": "cooldowns", "cooldowns": [{"kind": kind, "seconds": seconds, "count": entry["count"],
                                                       "limit": entry["limit"]}]}

    def wallet_message(self):
        return dict(self.wallet, message="wallet")

    def spend(self, currency, amount):
        if self.wallet[currency] < amount:
            return False
        self.wallet[currency] -= amount
        return True

    def spend_diamonds(self, amount):
        if self.wallet["diamonds"] + self.wallet["bound_diamonds"] < amount:
            return False
        bound = min(amount, self.wallet["bound_diamonds"])
        self.wallet["bound_diamonds"] -= bound
        self.wallet["diamonds"] -= amount - bound
        return True

    def upgrade(self, building):
        level = self.buildings.get(building)
        row = self.building_rows.get((building, (level or 0) + 1))
        queue = next((kind for kind in (4, 5) if kind in self.cooldowns and self.left(kind) == 0), None)
        if level is None or row is None or queue is None or not self.spend("gold", row[0]):
            return []
        self.buildings[building] = level + 1
        levels = [{"type": t, "level": lv} for t, lv in sorted(self.buildings.items())]
        return [{"message": "buildings", "buildings": levels}, self.cooldown(queue, row[1]), self.wallet_message()]

    def research(self, technology):
        level = self.technologies.get(technology, 0)
        row = self.technology_rows.get((technology, level))
        following = self.technology_rows.get((technology, level + 1))
        if row is None or following is None or self.left(1) > 0 or not self.spend("crystal", row[0]):
            return []
        self.technologies[technology] = level + 1
        return [{"message": "technologies", "technologies": [{"type": technology, "level": level + 1}]},
                self.cooldown(1, following[1]), self.wallet_message()]

    def collect_tax(self):
        tax = self.cooldowns.get(3)
        if not tax or tax["count"] == 0 or self.left(3) > 0:
            return []
        tax["count"] -= 1
        self.wallet["gold"] += (self.buildings.get(0, 0) + self.buildings.get(3, 0)) * 1000
        return [self.cooldown(3, TAX_SECONDS), self.wallet_message()]

    def finish(self, kind):
        left = self.left(kind)
        if left == 0 or not self.spend_diamonds(int((left / 60 + 1) * 5)):
            return []
        return [self.cooldown(kind, 0), self.wallet_message()]

    def open_queue2(self):
        if 5 in self.cooldowns or not self.spend_diamonds(QUEUE2_PRICE):
            return []
        return [self.cooldown(5, 0), self.wallet_message()]


def city(server):
    if getattr(server, "city", None) is None:
        server.city = City(server.account)
    return server.city


def byte(body):
    return struct.unpack_from("<B", body)[0] if body else 0


MESSAGES = {}

HANDLERS = {
    101: lambda server, body: city(server).upgrade(byte(body)),
    102: lambda server, _body: city(server).collect_tax(),
    106: lambda server, body: city(server).research(byte(body)),
    111: lambda server, body: city(server).finish(byte(body)),
    112: lambda server, _body: city(server).open_queue2(),
}
