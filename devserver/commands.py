"""What the HTTP devservers share: their answers on standard output, the loop that reads their
JSON commands, one per line, from standard input until it closes (the test ended), the queue of
scripted answers and the log of the requests received (both used from the server's threads)."""

import json
import sys
import threading


class ScriptQueue:
    """Scripted answers, used before the default answer; each entry serves "times" requests
    (default 1, -1 for ever)."""

    def __init__(self):
        self._lock = threading.Lock()
        self._entries = []

    def add(self, command):
        entry = dict(command)
        entry.setdefault("times", 1)
        with self._lock:
            self._entries.append(entry)

    def take(self, matches):
        """The first entry that matches(entry), counted as used; None when there is none."""
        with self._lock:
            for entry in self._entries:
                if not matches(entry):
                    continue
                if entry["times"] > 0:
                    entry["times"] -= 1
                    if entry["times"] == 0:
                        self._entries.remove(entry)
                return entry
        return None


class RequestLog:
    """The requests received so far, for the "log" command and for waiting on them."""

    def __init__(self):
        self._changed = threading.Condition()
        self._entries = []

    def record(self, entry):
        with self._changed:
            self._entries.append(entry)
            self._changed.notify_all()

    def lines(self, render):
        with self._changed:
            return ["REQ " + render(entry) for entry in self._entries]

    def clear(self):
        with self._changed:
            self._entries.clear()

    def wait_for(self, predicate, timeout):
        """Whether predicate(entries) held within the timeout."""
        with self._changed:
            return self._changed.wait_for(lambda: predicate(self._entries), timeout)


def answer(line):
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


def answer_log(entries):
    for entry in entries:
        answer(entry)
    answer("END")


def run_command(commands, line):
    """commands maps a command name to a handler taking the command; a handler that answers
    False has said why itself, any other answer is acknowledged with "OK <name>"."""
    try:
        command = json.loads(line)
    except ValueError as error:
        answer("ERR bad json: %s" % error)
        return
    name = command.get("cmd")
    handler = commands.get(name)
    if handler is None:
        answer("ERR unknown command: %s" % name)
        return
    if handler(command) is not False:
        answer("OK %s" % name)


def serve_commands(commands):
    for line in sys.stdin:
        if line.strip():
            run_command(commands, line)
