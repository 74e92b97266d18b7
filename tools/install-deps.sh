#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#   tools/install-deps.sh                    the game, the tests, the benchmarks and the fuzz targets
#   tools/install-deps.sh --game             the game alone (what ./play needs)
#   tools/install-deps.sh --font-generator   also what regenerating the font glyphs needs
set -euo pipefail
# The game: the compiler and build tools, PNG, SDL2, and FFmpeg for the clips.
game=(cmake ninja-build g++ pkg-config libpng-dev libsdl2-dev
      libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev)
# The tests, the benchmarks, the fuzz targets and the virtual X server the
# window test runs under (./test and CI).
checks=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
        xvfb xauth xdotool x11-apps)
# Regenerating the font glyphs (tools/font_generator/) also needs the Terminus bitmap font.
fonts=(python3 xfonts-terminus)

game_only=0
font_generator=0
for arg in "$@"; do
  case "$arg" in
    --game) game_only=1 ;;
    --font-generator) font_generator=1 ;;
    *) echo "usage: $0 [--game] [--font-generator]" >&2; exit 2 ;;
  esac
done
packages=("${game[@]}")
[ $game_only -eq 1 ] || packages+=("${checks[@]}")
[ $font_generator -eq 0 ] || packages+=("${fonts[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
