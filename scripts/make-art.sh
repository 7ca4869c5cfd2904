#!/usr/bin/env bash
# Regenerates every built-in picture of Quorvix, the fonts and the catalogue
# event art from the generator in tools/art/.
#
#   scripts/make-art.sh            full build (optimised PNGs)
#   scripts/make-art.sh --fast     skip PNG optimisation (quick looks)
#   scripts/make-art.sh --only chests/2 rank_images   rebuild a subset
#
# Needs: python3, rsvg-convert (librsvg2-bin), fonts-quicksand; pngquant and
# optipng shrink the files when present.  With --install the Debian packages
# are installed first (apt-get, as root).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ "${1:-}" == "--install" ]]; then
    shift
    apt-get install -y librsvg2-bin fonts-quicksand pngquant optipng
fi

need() { command -v "$1" >/dev/null || { echo "missing: $1 ($2)" >&2; exit 1; }; }
need python3 python3
need rsvg-convert librsvg2-bin
fontdir=/usr/share/fonts/truetype/quicksand
[[ -f $fontdir/Quicksand-Bold.ttf ]] || { echo "missing: fonts-quicksand" >&2; exit 1; }
command -v pngquant >/dev/null || echo "note: pngquant not found, PNGs stay unquantised" >&2

mkdir -p resources/Fonts
for w in Regular Medium Bold; do
    cp "$fontdir/Quicksand-$w.ttf" resources/Fonts/
done

python3 tools/art/build.py "$@"
du -sh resources/Textures catalogue/*/bg_color.png catalogue/*/logo.png 2>/dev/null | tail -n +1
