#!/usr/bin/env python3
"""Local web hub and area resource site for tests and the demo (loopback only).

Usage: webhub.py [--sites N] [--server-data DIR] [--tpl-root DIR] [--app-vsn X.Y.Z]
                 [--game-port P]

Every site listens on 127.0.0.1 with an ephemeral port and serves every path;
the first output lines are "PORT <n>", one per site, in site order (site 0
first). The hub paths and the resource site share one server, so a test may
use site 0 for both; a second site stands in for the backup hub.

Paths:
  /arealist.php        data/server/arealist.xml; "{SITE}" becomes site 0's
                       address and "{GAME_PORT}" the --game-port value
  /check_update.php    data/server/check_update.xml
  /stat_use_vcode.php  the number stored for "vcode_value" in
                       data/server/vcodes.json, else its "default"
  /tpl/vsn.xml.gz      the version list, built and gzipped on the fly from
                       the files under --tpl-root (default data/app/tpl) and
                       data/server/tpl, each listed as "/tpl/<path>" with its
                       SHA-1 and size
  /tpl/<path>[.gz]     such a file, gzipped when asked with ".gz"
  other paths          asked of devserver/fbcheck.py when it exists: its
                       answer(path, query) returns (status, body bytes) or None

Standard input takes one JSON command per line; each is answered with a line
"OK <cmd>" (or "ERR <text>") once it took effect:
  {"cmd": "reply", "path": "/arealist.php", "status": 500, "body": "...",
   "gzip": false, "delay": 0.0, "drop": false, "site": 1, "times": 1}
      queues a scripted answer for that path (query ignored), used before the
      default answer; "site" limits it to one site, "times" -1 keeps it;
      "drop" closes the connection without an answer
  {"cmd": "log"}     prints "REQ <site> <path with query>" per request
                     received so far, then "END"
  {"cmd": "clear"}   forgets the requests received so far
The server stops when its standard input closes.
"""

import argparse
import gzip
import hashlib
import json
import os
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from commands import RequestLog, ScriptQueue, answer, answer_log, serve_commands  # noqa: E402
try:
    import fbcheck
except ImportError:
    fbcheck = None

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(HERE), "data")


class Hub:
    def __init__(self, options):
        self.options = options
        self.requests = RequestLog()
        self.replies = ScriptQueue()
        self.ports = []

    # --- scripting -------------------------------------------------------
    def add_reply(self, command):
        self.replies.add(command)

    def take_reply(self, site, path):
        return self.replies.take(lambda entry: entry.get("path") == path and entry.get("site", site) == site)

    def record(self, site, raw_path):
        self.requests.record((site, raw_path))

    def log_lines(self):
        return self.requests.lines(lambda request: "%d %s" % request)

    def clear(self):
        self.requests.clear()

    # --- default answers -------------------------------------------------
    def site_url(self, index):
        return "http://127.0.0.1:%d" % self.ports[index]

    def read_server_file(self, name):
        with open(os.path.join(self.options.server_data, name), "rb") as f:
            return f.read()

    def area_list(self):
        text = self.read_server_file("arealist.xml").decode("utf-8")
        text = text.replace("{SITE}", self.site_url(0))
        return text.replace("{GAME_PORT}", str(self.options.game_port)).encode("utf-8")

    def vcode_result(self, query):
        table = json.loads(self.read_server_file("vcodes.json"))
        code = query.get("vcode_value", [""])[0]
        return str(table["codes"].get(code, table["default"])).encode("ascii")

    def template_roots(self):
        return [self.options.tpl_root, os.path.join(self.options.server_data, "tpl")]

    def template_files(self):
        """Listed name -> file path, the first root winning on equal names."""
        files = {}
        for root in self.template_roots():
            if not os.path.isdir(root):
                continue
            for folder, _, names in os.walk(root):
                for name in names:
                    path = os.path.join(folder, name)
                    listed = "/tpl/" + os.path.relpath(path, root).replace(os.sep, "/")
                    files.setdefault(listed, path)
        return files

    def version_list(self):
        lines = ['<?xml version="1.0" encoding="utf-8"?>',
                 '<vsn app_vsn="%s">' % self.options.app_vsn]
        for listed, path in sorted(self.template_files().items()):
            with open(path, "rb") as f:
                body = f.read()
            lines.append('  <f n="%s" h="%s" s="%d"/>'
                         % (listed, hashlib.sha1(body).hexdigest(), len(body)))
        lines.append("</vsn>")
        return ("\n".join(lines) + "\n").encode("utf-8")

    def default_answer(self, path, query):
        """(status, body) for an unscripted request."""
        if path == "/arealist.php":
            return 200, self.area_list()
        if path == "/check_update.php":
            return 200, self.read_server_file("check_update.xml")
        if path == "/stat_use_vcode.php":
            return 200, self.vcode_result(query)
        if not path.startswith("/tpl/"):
            extra = fbcheck.answer(path, query) if fbcheck else None
            return extra if extra else (404, b"not found")
        if path == "/tpl/vsn.xml.gz":
            return 200, gzip.compress(self.version_list())
        compressed = path.endswith(".gz")
        listed = path[:-3] if compressed else path
        source = self.template_files().get(listed)
        if source is None:
            return 404, b"not found"
        with open(source, "rb") as f:
            body = f.read()
        return 200, gzip.compress(body) if compressed else body


def make_handler(hub, site):
    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.0"

        def log_message(self, *args):
            pass

        def do_GET(self):
            hub.record(site, self.path)
            parsed = urllib.parse.urlsplit(self.path)
            query = urllib.parse.parse_qs(parsed.query, keep_blank_values=True)
            scripted = hub.take_reply(site, parsed.path)
            if scripted is None:
                status, body = hub.default_answer(parsed.path, query)
            else:
                time.sleep(float(scripted.get("delay", 0)))
                if scripted.get("drop"):
                    self.close_connection = True
                    return
                status = int(scripted.get("status", 200))
                body = scripted.get("body", "").encode("utf-8")
                if scripted.get("gzip"):
                    body = gzip.compress(body)
            self.send_response(status)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    return Handler


def hub_commands(hub):
    return {
        "reply": hub.add_reply,
        "log": lambda command: answer_log(hub.log_lines()),
        "clear": lambda command: hub.clear(),
    }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sites", type=int, default=1)
    parser.add_argument("--server-data", default=os.path.join(DATA, "server"))
    parser.add_argument("--tpl-root", default=os.path.join(DATA, "app", "tpl"))
    parser.add_argument("--app-vsn", default="1.0.0")
    parser.add_argument("--game-port", type=int, default=0)
    options = parser.parse_args()

    hub = Hub(options)
    servers = []
    for site in range(options.sites):
        server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(hub, site))
        server.daemon_threads = True
        servers.append(server)
        hub.ports.append(server.server_address[1])
    for server in servers:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    for port in hub.ports:
        answer("PORT %d" % port)

    serve_commands(hub_commands(hub))
    for server in servers:
        server.shutdown()


if __name__ == "__main__":
    main()
