#!/usr/bin/env bash
# Sets up a Debian machine for numerology, builds it, and runs it or its tests.
#   scripts/dev.sh run    set up, build, run the consultation
#   scripts/dev.sh test   set up, build, run every test
set -euo pipefail

cd "$(dirname "$0")/.."
what="${1:-run}"
build="${BUILD_DIR:-build}"

packages=(cmake g++ make pkg-config libncurses-dev libgtest-dev libvterm-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null; then
    echo "Installing ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "numerology needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with:  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

case "$what" in
  run) exec "$build/numerology" ;;
  test) cd "$build" && ctest --output-on-failure -j"$(nproc)" ;;
  *) echo "usage: scripts/dev.sh run|test" >&2; exit 2 ;;
esac
