#!/usr/bin/env python3
"""Builds every Quorvix picture: SVG text -> rsvg-convert -> PNG -> pngquant.

Usage: python3 tools/art/build.py [--only SUBSTRING ...] [--fast]
                                  [--keep-svg DIR] [--jobs N]

Run from anywhere; paths are relative to the repository root.  --fast skips
the PNG optimisation (for quick looks while drawing).
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import struct
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import importlib  # noqa: E402

import registry  # noqa: E402

# every module registers its pictures when imported
MODULES = ["items", "ui", "icons", "chests", "ranks", "backgrounds",
           "catalogue"]
LOADED = [importlib.import_module(m) for m in MODULES
          if os.path.exists(os.path.join(HERE, m + ".py"))]


def snap_opaque(png_path, floor=250):
    """Makes a palette picture's nearly opaque colours (alpha >= floor)
    fully opaque: the palette reduction rounds some of a solid area's
    pixels to 251..254."""
    with open(png_path, "rb") as fh:
        data = fh.read()
    out, pos = [data[:8]], 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"tRNS":
            body = bytes(255 if a >= floor else a for a in body)
        crc = zlib.crc32(kind + body) & 0xFFFFFFFF
        out.append(struct.pack(">I4s", length, kind) + body +
                   struct.pack(">I", crc))
        pos += 12 + length
    with open(png_path, "wb") as fh:
        fh.write(b"".join(out))


def render(job, tmp, fast, keep):
    out, w, h, fn = job
    svg = str(fn())
    base = out.replace("/", "__")[:-4]
    svg_path = os.path.join(tmp, base + ".svg")
    with open(svg_path, "w", encoding="utf-8") as fh:
        fh.write(svg)
    if keep:
        shutil.copy(svg_path, os.path.join(keep, base + ".svg"))
    dst = os.path.join(ROOT, out)
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    raw = os.path.join(tmp, base + ".png")
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h),
                    "-f", "png", "-o", raw, svg_path], check=True,
                   cwd=HERE)
    if not fast and shutil.which("pngquant"):
        q = os.path.join(tmp, base + ".q.png")
        r = subprocess.run(["pngquant", "--quality=70-98", "--speed", "1",
                            "--strip", "--force", "--output", q, raw])
        if r.returncode == 0 and os.path.getsize(q) < os.path.getsize(raw):
            raw = q
    if not fast and shutil.which("optipng"):
        subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", raw],
                       check=False)
    if out in registry.SOLID:
        snap_opaque(raw)
    shutil.move(raw, dst)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", nargs="*", default=None)
    ap.add_argument("--fast", action="store_true")
    ap.add_argument("--keep-svg", default=None)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    a = ap.parse_args()

    if not shutil.which("rsvg-convert"):
        sys.exit("rsvg-convert is missing (Debian package librsvg2-bin)")
    jobs = registry.ASSETS
    if a.only:
        jobs = [j for j in jobs if any(o in j[0] for o in a.only)]
    if a.keep_svg:
        os.makedirs(a.keep_svg, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="quorvix-art-") as tmp:
        with ThreadPoolExecutor(a.jobs) as ex:
            futs = [ex.submit(render, j, tmp, a.fast, a.keep_svg)
                    for j in jobs]
            for fu in futs:
                fu.result()
    # the nine-slice table is always written whole
    sl = os.path.join(ROOT, "resources/Textures/UI/slices.json")
    with open(sl, "w", encoding="utf-8") as fh:
        json.dump(dict(sorted(registry.SLICES.items())), fh, indent=2)
        fh.write("\n")
    for m in LOADED:
        post = getattr(m, "post_build", None)
        if post:
            post(ROOT)
    print("%d pictures written" % len(jobs))


if __name__ == "__main__":
    main()
