#!/bin/sh
# Prints, as one JSON line, the player record in SAVEFILE as the .NET
# runtime's binary formatter reads it (Debian's mono: packages mono-mcs,
# mono-runtime). The reader is compiled once into a cache folder.
# Usage: read-save.sh SAVEFILE
set -e
here=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quorvix-savefiles
mkdir -p "$cache"
if [ ! -f "$cache/ReadSave.exe" ] || [ "$here/ReadSave.cs" -nt "$cache/ReadSave.exe" ]; then
  mcs -nologo -out:"$cache/ReadSave.exe.tmp$$" "$here/ReadSave.cs" >&2
  mv "$cache/ReadSave.exe.tmp$$" "$cache/ReadSave.exe"
fi
exec mono "$cache/ReadSave.exe" "$1"
