#!/usr/bin/env python3
"""Draws the feature browser's images: a blue block with a drilled hole and a chamfered corner.

Writes the pane's PNGs (small at 16/20/24/32 px, large at 32/40/48/64 px; magenta, the image
lists' mask colour, where there is no picture) and the window icon (16/32/48 px, transparent),
into plugins/gui/featurebrowser/res. Run once; the files are committed.
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "plugins", "gui", "featurebrowser", "res")
MAGENTA = (255, 0, 255, 255)
CLEAR = (0, 0, 0, 0)


def picture(size, background):
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            u, v = (x + 0.5) / size, (y + 0.5) / size
            inside = 0.1 <= u <= 0.9 and 0.2 <= v <= 0.85 and (u - 0.1) + (v - 0.2) >= 0.18
            hole = (u - 0.58) ** 2 + (v - 0.53) ** 2 <= 0.17 ** 2
            edge = inside and (u < 0.16 or u > 0.84 or v > 0.79 or (u - 0.1) + (v - 0.2) < 0.26)
            if not inside:
                row.append(background)
            elif hole:
                row.append((255, 153, 0, 255))
            elif edge:
                row.append((20, 60, 140, 255))
            else:
                row.append((60, 130, 220, 255))
        rows.append(row)
    return rows


def png(rows):
    size = len(rows)
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def ico(images):
    head = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for size, blob in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
        data += blob
    return head + entries + data


def main():
    os.makedirs(OUT, exist_ok=True)
    for kind, sizes in (("small", (16, 20, 24, 32)), ("large", (32, 40, 48, 64))):
        for size in sizes:
            with open(os.path.join(OUT, f"features_{kind}_{size}.png"), "wb") as f:
                f.write(png(picture(size, MAGENTA)))
    with open(os.path.join(OUT, "featurebrowser.ico"), "wb") as f:
        f.write(ico([(s, png(picture(s, CLEAR))) for s in (16, 32, 48)]))


if __name__ == "__main__":
    main()
