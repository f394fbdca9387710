#!/usr/bin/env python3
"""Local resource site of asset packs for tests, benchmarks and the demo (loopback only).

Usage: assetsite.py [--root DIR]

Listens on 127.0.0.1 with an ephemeral port; the first output line is
"PORT <n>". Every GET "/<path>" answers the file <path> under --root (default
data/server/assets); "/<path>.gz" answers that file gzipped on the fly unless
a real "<path>.gz" exists. Paths that would leave the root answer 404.

Standard input takes one JSON command per line; each is answered with a line
"OK <cmd>" (or "ERR <text>") once it took effect:
  {"cmd": "script", "path": "/a/b.png.gz", "times": 1, ...}
      changes the next answers for that path (query ignored; "times" -1 keeps
      it). One of, or several of:
        "status": 500        answer this HTTP status with a short error body
        "body": "text"       answer this body instead of the file
        "corrupt": true      flip every byte after the first 10 of the body
        "cut": 100           announce the whole length, send 100 bytes, close
        "rate": 65536        send at most this many bytes per second
        "hold": true         send the head and the first 1024 bytes, then wait
                             for {"cmd": "release"} before the rest
  {"cmd": "release"}  lets every held answer go on
  {"cmd": "wait", "path": "/a/b.png", "count": 2, "timeout": 10}
                      answers once that many requests for the path arrived
                      ("ERR timeout" otherwise)
  {"cmd": "log"}      prints "REQ <path with query>" per request received so
                      far, then "END"
  {"cmd": "clear"}    forgets the requests received so far
The server stops when its standard input closes.
"""

import argparse
import gzip
import os
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from commands import RequestLog, ScriptQueue, answer, answer_log, serve_commands  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(HERE), "data")
HOLD_PREFIX = 1024
CHUNK = 4096


class Site:
    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.requests = RequestLog()
        self.scripts = ScriptQueue()
        self.released = threading.Event()

    # --- scripting -------------------------------------------------------
    def add_script(self, command):
        if command.get("hold"):
            self.released.clear()
        self.scripts.add(command)

    def take_script(self, path):
        return self.scripts.take(lambda entry: entry.get("path") == path)

    def record(self, raw_path):
        self.requests.record(raw_path)

    def wait_for(self, path, count, timeout):
        def arrived(entries):
            return sum(1 for raw in entries if urllib.parse.urlsplit(raw).path == path) >= count
        return self.requests.wait_for(arrived, timeout)

    def log_lines(self):
        return self.requests.lines(str)

    def clear(self):
        self.requests.clear()

    # --- files -----------------------------------------------------------
    def local_file(self, path):
        """The file under the root for a request path, or None."""
        relative = urllib.parse.unquote(path).lstrip("/")
        full = os.path.realpath(os.path.join(self.root, relative))
        if not full.startswith(self.root + os.sep) or not os.path.isfile(full):
            return None
        return full

    def default_answer(self, path):
        """(status, body) for a request path."""
        source = self.local_file(path)
        if source is not None:
            with open(source, "rb") as f:
                return 200, f.read()
        if path.endswith(".gz"):
            source = self.local_file(path[:-3])
            if source is not None:
                with open(source, "rb") as f:
                    return 200, gzip.compress(f.read())
        return 404, b"not found"


def scripted_answer(site, path, script):
    if "status" in script:
        return int(script["status"]), b"scripted error"
    if "body" in script:
        return 200, script["body"].encode("utf-8")
    return site.default_answer(path)


def corrupt(body):
    return body[:10] + bytes(b ^ 0xFF for b in body[10:])


def make_handler(site):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.0"

        def log_message(self, *args):
            pass

        def do_GET(self):
            site.record(self.path)
            path = urllib.parse.urlsplit(self.path).path
            script = site.take_script(path) or {}
            status, body = scripted_answer(site, path, script)
            if script.get("corrupt"):
                body = corrupt(body)
            self.send_response(status)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            try:
                self.send_body(body, script)
            except (BrokenPipeError, ConnectionResetError):
                pass

        def send_body(self, body, script):
            limit = int(script.get("cut", len(body)))
            body = body[:limit]
            if script.get("hold"):
                self.wfile.write(body[:HOLD_PREFIX])
                self.wfile.flush()
                site.released.wait()
                body = body[HOLD_PREFIX:]
            rate = float(script.get("rate", 0))
            for start in range(0, len(body), CHUNK):
                self.wfile.write(body[start:start + CHUNK])
                if rate > 0:
                    self.wfile.flush()
                    time.sleep(CHUNK / rate)
            self.close_connection = True

    return Handler


def wait_command(site, command):
    if site.wait_for(command["path"], int(command.get("count", 1)), float(command.get("timeout", 10))):
        return True
    answer("ERR timeout")
    return False


def site_commands(site):
    return {
        "script": site.add_script,
        "release": lambda command: site.released.set(),
        "wait": lambda command: wait_command(site, command),
        "log": lambda command: answer_log(site.log_lines()),
        "clear": lambda command: site.clear(),
    }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=os.path.join(DATA, "server", "assets"))
    options = parser.parse_args()
    site = Site(options.root)
    server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(site))
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    answer("PORT %d" % server.server_address[1])
    serve_commands(site_commands(site))
    site.released.set()
    server.shutdown()


if __name__ == "__main__":
    main()
