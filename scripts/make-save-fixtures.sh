#!/usr/bin/env bash
# Writes the save-file fixtures under tests/foundation/savefiles with the .NET
# runtime's own binary formatter (Debian's mono), from tools/savefiles.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The assembly takes its name from the output file: "Quorvix".
mcs -nologo -out:"$work/Quorvix.exe" "$root/tools/savefiles/MakeFixtures.cs"
mono "$work/Quorvix.exe" "$root/tests/foundation/savefiles"
