#!/usr/bin/env bash
# The rules about includes that the build cannot hold by itself, since every layer sees the system's headers.
set -uo pipefail
cd "$(dirname "$0")/../.."
status=0

forbid() {
  local rule=$1 pattern=$2
  shift 2
  if grep -rnE "^#include $pattern" "$@"; then
    echo "FAILED: $rule"
    status=1
  fi
}

forbid "includes start from a layer's name" '"(\.\./|/)' src tools
forbid "game code knows no library behind the engine" '<(SDL|AL/|bullet/|recastnavigation/|freetype|harfbuzz|curl/)' src/game
forbid "game code knows no desktop implementation" '"platform/local/' src/game
forbid "only the renderer calls OpenGL" '(<E?GL|"engine/render/(Gl|Scenery|[A-Za-z]+Pass)\.h)' src tools --exclude-dir=render
exit $status
