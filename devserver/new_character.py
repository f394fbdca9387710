"""The new-character scenario (start option --new-character): the forced tutorial from step 0.
Each account (by character uid) keeps its own store across connections, inside its ACCOUNT: the
step (1201 in, 1200 at login), the flags (1203 in, 1202 at login), the quests, bag, buildings,
formation, skills and level; the bag, army, spell and city replies act on the same store.
Below step 13 a login lands on the tutorial map (600, type 4) before the login-ready notice.
Monsters 4000-4002 start battles that wait for the client's resume (516) while the client's
battle lesson runs, are won, and finish quests 1001-1003; story 201 holds one monster whose win
finishes 1006, and at step 19, while 1006 waits, the stage the client enters (the story window's first,
where the client's lesson points) is that story. A draw (901) closes the quest and lists the next one up to 1006; the prop puts the
profession's weapon at bag position 20; a council or barrack upgrade finishes 1004 or 1005.
Rewards: drawing quests 1001 to 1005 gives levels 2 to 6 (the bag button shows from 3, the council from
4), reaching step 21 level 7, each with its level notice (21)."""
import struct

from replies import city as city_replies
from replies import game as game_replies
from replies import login as login_replies

TUTORIAL_MAP = 600
TUTORIAL_TYPE = 4
CITY_STEP = 13
LESSON_STEP = 14
AUTO_FIGHT_FLAG = 26
FIRST_QUEST, LAST_QUEST = 1001, 1006
PLAYER_UNIT = 49
PROP_UNIT = 44
# Unit id, tplid on map 600, position on walkable ground (the rock blocks 600-1000 x 400-800); the
# unit id is the monster's id.
MONSTERS = {4000: (40, 700.0, 300.0, 1001), 4001: (41, 1100.0, 600.0, 1002), 4002: (42, 1365.0, 1004.0, 1003)}
WATCHMAN = {"id": 1008, "type": 3, "tplid": 43, "x": 1150.0, "y": 700.0}
PROP = {"id": PROP_UNIT, "type": 12, "tplid": 44, "x": 1442.0, "y": 549.0}
WEAPONS = {1: 11401, 2: 13401}
ARCHER_WEAPON = 12401
WEAPON_GRID = 20
STORY_FIGHT, STORY_MONSTER = 201, 4201
STORY_STEP = 19
COUNCIL, BARRACK = 0, 1
UPGRADE_QUESTS = {COUNCIL: 1004, BARRACK: 1005}
DRAW_LEVELS = {1001: 2, 1002: 3, 1003: 4, 1004: 5, 1005: 6}
STEP_LEVEL = (21, 7)
LEVEL_CAP = 9


def new_store(uid):
    """A character as the registration leaves it."""
    return {
        "character": {"uid": uid, "level": 1, "profession": 1, "gold": 100000},
        "start": {
            "step": 0, "flags": [], "beaten": [], "picked": False,
            "quests": [{"id": FIRST_QUEST, "progress": 0, "target": 1}],
            "bag": [],
            "buildings": [{"type": COUNCIL, "level": 1}, {"type": BARRACK, "level": 1}],
            "cooldowns": [{"kind": 4}, {"kind": 5}],
            "armies": [{"type": 1, "level": 1}],
            "formation": [255, 255, 255],
            "spells": {"points": 1, "learned": [1081, 2081, 3081], "next": [1081, 2081, 3081]},
            "spell_bar": [1081, 0, 0],
        },
    }


class NewCharacter:
    def __init__(self, server):
        self.server = server
        self.stores = {}  # uid -> ACCOUNT
        self.active = None  # the store of the last login

    def account(self):
        # A request of the last login's connection may still arrive after a test's "account"
        # command for the next login: it belongs to that login's store.
        return self.active if self.active is not None else self.server.account

    def new_store(self, uid):
        return new_store(uid)

    def start(self):
        return self.account()["start"]

    def character(self):
        return self.account()["character"]

    def uid(self):
        return game_replies.own_uid(self.server)

    # Login: the account's own store, and the tutorial map while the map steps last.
    def on_login(self, body):
        account = self.server.account or {}
        uid = (account.get("character") or {}).get("uid", 1001)
        stored = self.stores.get(uid)
        if stored is None:
            stored = self.new_store(uid)
            stored["character"].update(account.get("character", {}))
            if "result" in account:  # a demo account registers its character first
                stored["result"] = account["result"]
            self.stores[uid] = stored
        self.server.account = self.active = stored
        self.server.city = None
        self.place_on_map()
        return login_replies.on_login(self.server, body)

    def place_on_map(self):
        start = self.start()
        if start["step"] >= CITY_STEP:
            start.pop("map", None)
            return
        units = [{"id": PLAYER_UNIT, "type": 10, "uid": self.uid(), "x": 400.0, "y": 500.0}, WATCHMAN]
        units += [{"id": unit, "type": 3, "tplid": tplid, "x": x, "y": y}
                  for unit, (tplid, x, y, _quest) in MONSTERS.items() if unit not in start["beaten"]]
        if not start["picked"]:
            units.append(PROP)
        start["map"] = {"map_id": TUTORIAL_MAP, "type": TUTORIAL_TYPE, "x": 400.0, "y": 500.0, "units": units}

    # The step and the flags.
    def on_step(self, body):
        (step,) = struct.unpack_from("<H", body)
        self.start()["step"] = step
        wanted, level = STEP_LEVEL
        return self.level_up(level) if step == wanted else []

    def on_flag(self, body):
        (flag,) = struct.unpack_from("<H", body)
        flags = self.start()["flags"]
        if flag not in flags:
            flags.append(flag)
        return []

    def level_up(self, level):
        character = self.character()
        if character.get("level", 1) >= min(level, LEVEL_CAP):
            return []
        character["level"] = min(level, LEVEL_CAP)
        return [{"message": "level", "level": character["level"]}]

    # Quests.
    def quest(self, quest_id):
        return next((q for q in self.start()["quests"] if q["id"] == quest_id), None)

    def finish(self, quest_id):
        quest = self.quest(quest_id)
        if quest is None or quest.get("closed"):
            return []
        quest["progress"] = quest["target"]
        return [{"message": "quests", "quests": [quest]}]

    def on_draw(self, body):
        (quest_id,) = struct.unpack_from("<I", body)
        quest = self.quest(quest_id)
        if quest is None or quest.get("closed") or quest["progress"] < quest["target"]:
            return []
        quest["closed"] = 1
        changed = [quest]
        if quest_id < LAST_QUEST:
            following = {"id": quest_id + 1, "progress": 0, "target": 1}
            self.start()["quests"].append(following)
            changed.append(following)
        level = DRAW_LEVELS.get(quest_id)
        return [{"message": "quests", "quests": changed}] + (self.level_up(level) if level else [])

    # Battles: held until the client's lesson resumes them while it runs one.
    def held(self):
        start = self.start()
        return start["step"] < LESSON_STEP or AUTO_FIGHT_FLAG not in start["flags"]

    def fight(self, won):
        """won() gives the pushes after the battle's stop, applied to the store only then."""
        packets = game_replies.start_battle(self.server, {"type": game_replies.GAME_STORY}, False)
        self.server.battle["won"] = won
        if not self.held():
            return packets
        self.server.battle["played"] = 0
        first_turn = next(i for i, p in enumerate(packets) if p.get("message") == "turn_begin")
        return packets[:first_turn]

    def on_resume(self, _body):
        battle = getattr(self.server, "battle", None)
        if not battle or battle["played"] > 0:
            return []
        return game_replies.next_turn(self.server)

    def on_turn_end(self, body, original):
        battle = getattr(self.server, "battle", None)
        packets = original(self.server, body)
        if battle and self.server.battle is None and "won" in battle:
            packets += battle["won"]()
        return packets

    def beat(self, unit):
        self.start()["beaten"].append(unit)
        return self.finish(MONSTERS[unit][3]) + [{"message": "map_unit_remove", "id": unit}]

    def beat_story(self):
        return self.finish(LAST_QUEST) + [{"message": "map_unit_remove", "id": STORY_MONSTER},
                                          {"message": "map_settlement"}, {"message": "map_pass"}]

    def on_interact(self, body, original):
        (unit,) = struct.unpack_from("<I", body)
        start = self.start()
        if unit in MONSTERS and unit not in start["beaten"]:
            return self.fight(lambda: self.beat(unit))
        if unit == STORY_MONSTER:
            return self.fight(self.beat_story)
        if unit == PROP_UNIT and not start["picked"]:
            return self.pick_weapon()
        return original(self.server, body)

    def pick_weapon(self):
        start = self.start()
        start["picked"] = True
        profession = self.character().get("profession", 1)
        weapon = {"tplid": WEAPONS.get(profession, ARCHER_WEAPON), "grid": WEAPON_GRID, "uid": 9001}
        start["bag"] = [item for item in start["bag"] if item.get("grid", WEAPON_GRID) != WEAPON_GRID] + [weapon]
        return [{"message": "map_unit_remove", "id": PROP_UNIT}, {"message": "bag_update", "items": [weapon]}]

    def story_fight_due(self):
        quest = self.quest(LAST_QUEST)
        return self.start()["step"] == STORY_STEP and quest is not None and quest["progress"] < quest["target"]

    def on_story_enter(self, body, original):
        (story,) = struct.unpack_from("<H", body)
        if story != STORY_FIGHT and not self.story_fight_due():
            return original(self.server, body)
        story = STORY_FIGHT
        self.start().pop("story_map", None)
        units = [{"id": PLAYER_UNIT, "type": 10, "uid": self.uid(), "x": 200.0, "y": 200.0},
                 {"id": STORY_MONSTER, "type": 3, "tplid": 2, "x": 450.0, "y": 250.0}]
        return [{"message": "map_enter", "map_id": 1, "story": story, "first": True, "x": 200.0, "y": 200.0}] + \
            [dict(unit, message="map_unit") for unit in units]

    def on_upgrade(self, body, original):
        packets = original(self.server, body)
        building = body[0] if body else 0
        levels = city_replies.city(self.server).buildings
        self.start()["buildings"] = [{"type": t, "level": lv} for t, lv in sorted(levels.items())]
        if packets and building in UPGRADE_QUESTS:
            packets += self.finish(UPGRADE_QUESTS[building])
        return packets


def install(server, scenario=None):
    """Puts the scenario's answers over the replies of the running server."""
    scenario = scenario or NewCharacter(server)
    handlers = server.replies.handlers
    wrapped = {610: scenario.on_interact, 701: scenario.on_story_enter, 101: scenario.on_upgrade,
               522: scenario.on_turn_end}
    for opcode, handler in wrapped.items():
        handlers[opcode] = (lambda h, o: lambda _server, body: h(body, o))(handler, handlers[opcode])
    own = {1: scenario.on_login, 1201: scenario.on_step, 1203: scenario.on_flag, 901: scenario.on_draw,
           516: scenario.on_resume}
    for opcode, handler in own.items():
        handlers[opcode] = (lambda h: lambda _server, body: h(body))(handler)
    return scenario
