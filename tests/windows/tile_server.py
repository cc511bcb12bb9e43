#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A tile server on 127.0.0.1 for the editor under wine: every GET of
/t/Z/X/Y.png answers a plain 256x256 PNG whose colour tells X and Y, and its
path is appended to LOG.   tile_server.py PORT_FILE LOG
The chosen port is written to PORT_FILE once the server listens."""
import http.server
import struct
import sys
import zlib


def png(red, green, blue):
    row = b"\x00" + bytes((red, green, blue)) * 256
    pixels = zlib.compress(row * 256)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", 256, 256, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


class Tiles(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        parts = self.path.strip("/").split("/")
        try:
            x, y = int(parts[-2]), int(parts[-1].split(".")[0])
        except (IndexError, ValueError):
            self.send_error(404)
            return
        with open(sys.argv[2], "a", encoding="utf-8") as log:
            log.write(self.path + "\n")
        body = png(60 + (x % 5) * 40, 60 + (y % 5) * 40, 150)
        self.send_response(200)
        self.send_header("Content-Type", "image/png")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "max-age=3600")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *arguments):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Tiles)
with open(sys.argv[1], "w", encoding="utf-8") as port_file:
    port_file.write(str(server.server_address[1]))
server.serve_forever()
