"""The city's own answers for the logged-in account, kept from its start state and the sample
tables: an upgrade (101) answers the levels (100), the build queue it took (110) and the wallet
(22); research (106) the technologies (105), cooldown 1 and the wallet; a tax collection (102) one
collection fewer with its cooldown and the wallet; a finish (111) ends that cooldown for its price;
opening the second queue (112) adds queue 5 for 395 diamonds. A request the wallet cannot pay is
answered with the wallet alone (the client's balance was behind), one the city cannot grant for any
other reason gets no answer; a script ("on") overrides any of them."""
import os
import struct
import xml.etree.ElementTree as ElementTree

import account

TABLES = os.path.join(os.path.dirname(__file__), "..", "..", "data", "app", "tpl")
TAX_SECONDS = 600
QUEUE2_PRICE = 395


def rows(table, element, type_attribute):
    root = ElementTree.parse(os.path.join(TABLES, table)).getroot()
    return {(int(row.get(type_attribute)), int(row.get("level"))): (int(row.get("cost")), int(row.get("time")))
            for row in root.iter(element)}


class City:
    """The buildings and technologies; the wallet and the cooldowns are the account's (account.py)."""

    def __init__(self, server):
        self.server = server
        begin = account.start(server)
        self.buildings = {b["type"]: b["level"] for b in begin.get("buildings", [])}
        self.technologies = {t["type"]: t["level"] for t in begin.get("technologies", [])}
        self.building_rows = rows("buildings.xml", "building", "type")
        self.technology_rows = rows("technologies.xml", "tech", "tech_id")

    @property
    def cooldowns(self):
        return account.cooldowns(self.server)

    def wallet_message(self):
        return account.wallet_message(self.server)

    def upgrade(self, building):
        level = self.buildings.get(building)
        row = self.building_rows.get((building, (level or 0) + 1))
        queue = next((kind for kind in (4, 5) if self.cooldowns.has(kind) and self.cooldowns.left(kind) == 0), None)
        if level is None or row is None or queue is None:
            return []
        if not account.pay(self.server, gold=row[0]):
            return [self.wallet_message()]
        self.buildings[building] = level + 1
        levels = [{"type": t, "level": lv} for t, lv in sorted(self.buildings.items())]
        return [{"message": "buildings", "buildings": levels}, self.cooldowns.set(queue, row[1]), self.wallet_message()]

    def research(self, technology):
        level = self.technologies.get(technology, 0)
        row = self.technology_rows.get((technology, level))
        following = self.technology_rows.get((technology, level + 1))
        if row is None or following is None or self.cooldowns.left(1) > 0:
            return []
        if not account.pay(self.server, crystal=row[0]):
            return [self.wallet_message()]
        self.technologies[technology] = level + 1
        return [{"message": "technologies", "technologies": [{"type": technology, "level": level + 1}]},
                self.cooldowns.set(1, following[1]), self.wallet_message()]

    def collect_tax(self):
        tax = self.cooldowns.get(3)
        if not tax or tax["count"] == 0 or self.cooldowns.left(3) > 0:
            return []
        tax["count"] -= 1
        account.gain(self.server, "gold", (self.buildings.get(0, 0) + self.buildings.get(3, 0)) * 1000)
        return [self.cooldowns.set(3, TAX_SECONDS), self.wallet_message()]

    def finish(self, kind):
        left = self.cooldowns.left(kind)
        if left == 0:
            return []
        if not account.pay(self.server, diamonds=int((left / 60 + 1) * 5)):
            return [self.wallet_message()]
        return [self.cooldowns.set(kind, 0), self.wallet_message()]

    def open_queue2(self):
        if self.cooldowns.has(5):
            return []
        if not account.pay(self.server, diamonds=QUEUE2_PRICE):
            return [self.wallet_message()]
        return [self.cooldowns.set(5, 0), self.wallet_message()]


def city(server):
    if getattr(server, "city", None) is None:
        server.city = City(server)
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
