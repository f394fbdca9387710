"""The guide account (start option --guide-account): a character past the forced tutorial (step 22)
for the one-shot feature guides. Each account (by character uid) keeps its store across
connections, as the new-character scenario's do: the guide flags (1203 in, 1202 at login), the
level and the quests. The account's "start" fields given before the first login (quests, flags,
bag, buildings...) seed the store; later logins of the same uid keep what the store holds.
Commands: {"cmd": "guide_quest", "quest": n, "progress": n, "target": n} lists a new quest (900);
{"cmd": "guide_quests_closed"} closes the listed quests still open, reached (900);
{"cmd": "guide_level", "level": n} raises the level with its notice (21). A reply module's
GUIDE_HANDLERS (request opcode -> handler) answer only on this account."""
import importlib
import pkgutil

import new_character
import replies

FINISHED_STEP = 22


def finished_store(uid):
    store = new_character.new_store(uid)
    store["character"]["level"] = 30
    store["start"].update(step=FINISHED_STEP, picked=True, quests=[],
                          flags=[new_character.AUTO_FIGHT_FLAG], beaten=list(new_character.MONSTERS))
    return store


class GuideAccount(new_character.NewCharacter):
    def new_store(self, uid):
        store = finished_store(uid)
        store["start"].update((self.server.account or {}).get("start", {}))
        return store

    def add_quest(self, request):
        quest = {"id": request["quest"], "progress": request.get("progress", 0), "target": request.get("target", 1)}
        quests = self.start()["quests"]
        quests[:] = [q for q in quests if q["id"] != quest["id"]] + [quest]
        return [{"message": "quests", "quests": [quest]}]

    def close_quests(self, _request):
        closed = [q for q in self.start()["quests"] if not q.get("closed")]
        for quest in closed:
            quest.update(progress=quest["target"], closed=1)
        return [{"message": "quests", "quests": closed}] if closed else []

    def raise_level(self, request):
        self.character()["level"] = request["level"]
        return [{"message": "level", "level": request["level"]}]


def install(server):
    # Reply modules answer the guides' windows only here, through their GUIDE_HANDLERS.
    for info in pkgutil.iter_modules(replies.__path__):
        module = importlib.import_module(replies.__name__ + "." + info.name)
        server.replies.handlers.update(getattr(module, "GUIDE_HANDLERS", {}))
    return new_character.install(server, GuideAccount(server))
