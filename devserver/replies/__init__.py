"""Replies by service: one module here per service of the session. Each exports
  MESSAGES     name -> function(fields of the PACKET) -> PACKET, the named messages towards the client
  HANDLERS     request opcode -> function(server, body) -> [PACKET], replies given without a script
and may export
  SEEDS        [PACKET], golden replies seeding the dispatch fuzzer (devserver/seeds.py)
  START_STATE  function(start) -> [PACKET], pushed after a login from the account's "start" fields
  READY_STATE  function(start) -> [PACKET], the same pushed after the login-ready notice
  PLACE        the service's place in the session's table, the order of the start-state pushes.
A name or opcode given by two modules is an error at load."""
import importlib
import pkgutil


class Replies:
    def __init__(self, modules):
        self.messages, self.handlers, self.start_states, self.ready_states, self.seeds = {}, {}, [], [], []
        for module in sorted(modules, key=lambda m: (getattr(m, "PLACE", 0), m.__name__)):
            merge(self.messages, module.MESSAGES, module.__name__)
            merge(self.handlers, module.HANDLERS, module.__name__)
            self.seeds += getattr(module, "SEEDS", [])
            if hasattr(module, "START_STATE"):
                self.start_states.append(module.START_STATE)
            if hasattr(module, "READY_STATE"):
                self.ready_states.append(module.READY_STATE)

    def start_state(self, start):
        return [packet for pushes in self.start_states for packet in pushes(start)]

    def ready_state(self, start):
        return [packet for pushes in self.ready_states for packet in pushes(start)]


def start_pushes(start, entries):
    """The messages of a START_STATE: for each (key, message, field) whose key the start state
    holds, the message with that field set to the key's value."""
    return [{"message": message, field: start[key]} for key, message, field in entries if key in start]


def merge(into, entries, owner):
    for key, value in entries.items():
        if key in into:
            raise ValueError("%s gives %r a second time" % (owner, key))
        into[key] = value


def load():
    return Replies(importlib.import_module(__name__ + "." + info.name) for info in pkgutil.iter_modules(__path__))
