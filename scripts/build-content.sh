#!/usr/bin/env bash
# Rebuilds the built-in category content in resources/Data/Default from the
# catalogue in catalogue/, checks it, and (given a folder) also writes the
# server part there, ready for `quorvix-content serve`.
#
#   scripts/build-content.sh [SERVER_OUT]
#
# QUORVIX_BUILD_DIR chooses the build folder (default: build); the tool is
# built there first. QUORVIX_CONTENT_TOOL runs a tool built elsewhere instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
server_out="${1:-}"

tool="${QUORVIX_CONTENT_TOOL:-}"
if [[ -z "$tool" ]]; then
    build="${QUORVIX_BUILD_DIR:-$root/build}"
    cmake -S "$root" -B "$build" >/dev/null
    cmake --build "$build" --target quorvix-content -j"$(nproc)"
    tool="$build/quorvix-content"
fi

# The catalogue must pass the content checks before it is built in.
"$tool" validate "$root/catalogue" || { echo "the catalogue has content problems: fix them first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$tool" build "$root/catalogue" "$work/out"
"$tool" validate "$work/out"

rm -rf "$root/resources/Data/Default"
mkdir -p "$root/resources/Data"
cp -r "$work/out/builtin/Data/Default" "$root/resources/Data/Default"
echo "resources/Data/Default refreshed from catalogue/"
if [[ -n "$server_out" ]]; then
    rm -rf "$server_out"
    mkdir -p "$server_out"
    cp -r "$work/out/server" "$server_out/server"
    echo "server part written to $server_out (serve it with: quorvix-content serve $server_out --port N)"
fi
