#!/usr/bin/env bash
# A folder includes only folders listed before it (docs/architecture.md), and GameManager.h.
cd "$(dirname "$0")/../src" || exit
order="engine/core engine/host engine/scene engine/render engine/physics engine/navigation engine/input engine/audio
  engine/locale engine/store engine/tween engine/ui engine/skeleton engine/video engine/timeline engine/overlay
  game/util game/core game/sound game/saves game/graphs game/toolkit game/world game/cinematics game/interactions
  game/minigames game/screens game/conversion game/update game/overlays"

grep -rE '^#include' engine/*/ game/*/ | awk -F'[:"<>]' -v order="$order" '
  function folder(path, parts) { split(path, parts, "/"); return parts[1] "/" parts[2] }
  BEGIN { count = split(order, names, /[ \n]+/); for (i = 1; i <= count; ++i) rank[names[i]] = i }
  { from = folder($1); to = folder($3) }
  !(from in rank) { print $1 ": its folder is not in the list"; bad = 1 }
  /"/ && !(from ~ /^game/ && $3 == "game/GameManager.h") && !(to in rank && rank[to] <= rank[from]) ||
  /</ && from ~ /^game/ && $3 ~ /[.\/]/ { print $1 " must not include " $3; bad = 1 }
  END { exit bad }'
