#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy sets it, over the game, the engine and the tools of the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
# Flags that only g++ knows would stop clang from reading a file, and clang warns of other things than g++.
sed -e 's/ -fno-tree-dse//g' -e 's/ -Wno-restrict//g' -e 's/ -Werror\b//g' build/release/compile_commands.json >"$database/compile_commands.json"
run-clang-tidy -p "$database" -j "$(nproc)" -quiet "$PWD/(src|tools)/" >"$database/report" 2>&1 || {
    sed 's/\x1b\[[0-9;]*m//g' "$database/report" | grep -E '(error|warning):' | sort -u >&2
    exit 1
}
