"""Replies by service: one module here per service of the session. Each exports
  MESSAGES     name -> function(fields of the PACKET) -> PACKET, the named messages towards the client
  HANDLERS     request opcode -> function(server, body) -> [PACKET], replies given without a script
and may export
  SEEDS        [PACKET], golden replies seeding the dispatch fuzzer (devserver/seeds.py)
  START_STATE  function(start) -> [PACKET], pushed after a login from the account's "start" fields
  AFTER_READY  function(start) -> [PACKET], as START_STATE but pushed after the login-ready notice
  PLACE        the service's place in the session's table, the order of the start-state pushes.
A name or opcode given by two modules is an error at load."""
import importlib
import pkgutil


class Replies:
    def __init__(self, modules):
        self.messages, self.handlers, self.start_states, self.after_ready, self.seeds = {}, {}, [], [], []
        for module in sorted(modules, key=lambda m: (getattr(m, "PLACE", 0), m.__name__)):
            merge(self.messages, module.MESSAGES, module.__name__)
            merge(self.handlers, module.HANDLERS, module.__name__)
            self.seeds += getattr(module, "SEEDS", [])
            if hasattr(module, "START_STATE"):
                self.start_states.append(module.START_STATE)
            if hasattr(module, "AFTER_READY"):
                self.after_ready.append(module.AFTER_READY)

    def start_state(self, start):
        return [packet for pushes in self.start_states for packet in pushes(start)]

    def ready_state(self, start):
        return [packet for pushes in self.after_ready for packet in pushes(start)]


def merge(into, entries, owner):
    for key, value in entries.items():
        if key in into:
            raise ValueError("%s gives %r a second time" % (owner, key))
        into[key] = value


def load():
    return Replies(importlib.import_module(__name__ + "." + info.name) for info in pkgutil.iter_modules(__path__))
