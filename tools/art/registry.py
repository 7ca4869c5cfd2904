"""Every picture registers itself here with its output path and pixel size."""

ASSETS = []     # (out_path relative to repo, width, height, make_fn)
SLICES = {}     # resource path -> [left, top, right, bottom]
# out paths whose nearly opaque pixels are made fully opaque after the
# palette is reduced (a solid part must not turn faintly see-through)
SOLID = set()


def asset(path, w, h, slices=None, root="resources"):
    """Decorator: register `fn() -> Svg` as the picture `path` (no extension).

    `root` is the folder the path is relative to ("resources" for the
    game's built-in pictures, "" for catalogue files given in full)."""
    def wrap(fn):
        out = (root + "/" + path if root else path) + ".png"
        ASSETS.append((out, w, h, fn))
        if slices is not None:
            SLICES[path] = list(slices)
        return fn
    return wrap


def add(path, w, h, fn, slices=None, root="resources", solid=False):
    asset(path, w, h, slices, root)(fn)
    if solid:
        SOLID.add(ASSETS[-1][0])
