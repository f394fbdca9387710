"""What the HTTP devservers share: their answers on standard output and the loop that reads
their JSON commands, one per line, from standard input until it closes (the test ended)."""

import json
import sys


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
