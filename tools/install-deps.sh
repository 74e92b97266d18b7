#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libpng-dev libsdl2-dev clang libclang-rt-14-dev xvfb xauth xdotool x11-apps
          libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev)
# Regenerating the font glyphs (tools/font_generator/) also needs the Terminus bitmap font.
[ "${1:-}" = "--font-generator" ] && packages+=(python3 xfonts-terminus)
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
