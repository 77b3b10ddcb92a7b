#!/usr/bin/env python3
"""A small HTTP server for the web tests: serves scripted replies on 127.0.0.1.

Usage: http_fixture.py PORTFILE  -- binds a free port and writes it to PORTFILE.

Paths:
  /reply/<body>/...        200 with the percent-decoded <body>; whatever follows
                           is ignored, so a site address ending in /reply/<body>
                           serves <body> as its version file
  /status/<code>/<body>/...  that status with the decoded body
  /bytes/<n>               n bytes of a fixed pattern, sent in several pieces
  /trickle                 one byte every 200 ms, without end
  /trickle/<n>             n bytes "x", one every 200 ms, then the end
  /trickleheaders          the status line, then header bytes one every 200 ms,
                           without end (the headers never finish)
  /forever                 data as fast as it goes, without end
  /silent                  reads the request and never answers
  /break/<n>               announces 10000 bytes, sends n, closes
  /__log                   the requests seen so far, one per line:
                           path TAB user agent TAB Cache-Control TAB Pragma
  /__forget                forgets the requests seen so far (each case of a
                           program starts with an empty log)
"""
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LOG = []
LOCK = threading.Lock()


def pattern(n):
    return bytes(65 + (i % 26) if i % 64 != 63 else 10 for i in range(n))


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def send_body(self, code, body, length=None):
        self.send_response(code)
        self.send_header("Content-Type", "text/plain")
        # Cacheable on purpose: a client that did not bypass its cache would
        # not ask again.
        self.send_header("Cache-Control", "public, max-age=3600")
        self.send_header("Last-Modified", "Mon, 01 Jun 2026 00:00:00 GMT")
        self.send_header("Content-Length", str(len(body) if length is None else length))
        self.end_headers()
        self.wfile.write(body)

    def stream(self, piece, pause, count=None):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        if count is not None:
            self.send_header("Content-Length", str(len(piece) * count))
        self.end_headers()
        try:
            sent = 0
            while count is None or sent < count:
                self.wfile.write(piece)
                self.wfile.flush()
                sent += 1
                time.sleep(pause)
        except OSError:
            pass

    def do_GET(self):
        parts = urllib.parse.urlsplit(self.path).path.split("/")
        if self.path == "/__log":
            with LOCK:
                text = "".join(l + "\n" for l in LOG)
            self.send_body(200, text.encode("latin-1"))
            return
        if self.path == "/__forget":
            with LOCK:
                LOG.clear()
            self.send_body(200, b"")
            return
        with LOCK:
            LOG.append("\t".join([self.path, self.headers.get("User-Agent", ""),
                                  self.headers.get("Cache-Control", ""),
                                  self.headers.get("Pragma", "")]))
        kind = parts[1] if len(parts) > 1 else ""
        arg = parts[2] if len(parts) > 2 else ""
        if kind == "reply":
            self.send_body(200, urllib.parse.unquote_to_bytes(arg))
        elif kind == "status":
            body = parts[3] if len(parts) > 3 else ""
            self.send_body(int(arg), urllib.parse.unquote_to_bytes(body))
        elif kind == "bytes":
            data = pattern(int(arg))
            self.send_response(200)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            for i in range(0, len(data), 700):
                self.wfile.write(data[i:i + 700])
                self.wfile.flush()
                time.sleep(0.02)
        elif kind == "trickle":
            self.stream(b"x", 0.2, int(arg) if arg else None)
        elif kind == "trickleheaders":
            try:
                self.wfile.write(b"HTTP/1.0 200 OK\r\nX-Slow: ")
                self.wfile.flush()
                while True:
                    time.sleep(0.2)
                    self.wfile.write(b"a")
                    self.wfile.flush()
            except OSError:
                pass
        elif kind == "forever":
            self.stream(b"y" * 4096, 0)
        elif kind == "silent":
            time.sleep(60)
        elif kind == "break":
            self.send_response(200)
            self.send_header("Content-Length", "10000")
            self.end_headers()
            self.wfile.write(pattern(int(arg)))
            self.wfile.flush()
            self.close_connection = True
        else:
            self.send_body(404, b"not found")


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    with open(sys.argv[1] + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    import os
    os.replace(sys.argv[1] + ".tmp", sys.argv[1])
    server.serve_forever()


if __name__ == "__main__":
    main()
