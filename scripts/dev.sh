#!/usr/bin/env bash
# Sets up a Debian machine for numerology, builds it, and runs it or its tests.
#   scripts/dev.sh run    set up, build, run the consultation
#   scripts/dev.sh test   set up, build, run every test
#   scripts/dev.sh web       set up, build the browser edition in build-web/, serve it
#                            on http://127.0.0.1:8080/ (PORT=... for another port)
#   scripts/dev.sh web-test  set up, build the browser edition, run the browser tests
set -euo pipefail

cd "$(dirname "$0")/.."
what="${1:-run}"
case "$what" in
  run | test | web | web-test) ;;
  *) echo "usage: scripts/dev.sh run|test|web|web-test" >&2; exit 2 ;;
esac
build="${BUILD_DIR:-build}"

case "$what" in
  web | web-test) packages=(cmake make emscripten chromium fonts-dejavu-core) ;;
  *) packages=(cmake g++ make pkg-config libncurses-dev libgtest-dev libvterm-dev) ;;
esac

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

if [[ $what == web || $what == web-test ]]; then
  # Node and npm: Debian's, unless the machine already has a node of its own.
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    if [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null; then
      echo "Installing nodejs npm"
      DEBIAN_FRONTEND=noninteractive apt-get update -qq
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq nodejs npm >/dev/null
    else
      echo "The browser edition needs node and npm: sudo apt-get install nodejs npm" >&2
      exit 1
    fi
  fi
  # The pinned packages of the page and its tests; none downloads a browser.
  if [[ ! -f web/node_modules/.package-lock.json || web/package-lock.json -nt web/node_modules/.package-lock.json ]]; then
    (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
  # Debian's emscripten finds its node modules (acorn) there.
  if [[ -d /usr/share/nodejs ]]; then export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"; fi
  web_build="${WEB_BUILD_DIR:-build-web}"
  [[ $web_build == /* ]] || web_build="$PWD/$web_build"
  # The browser prints through its own dialog; its name is what a failure names.
  emcmake cmake -S . -B "$web_build/.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DNUMEROLOGY_WEB_PAGE_DIR="$web_build" -DNUMEROLOGY_PRINT_COMMAND=window.print >/dev/null
  cmake --build "$web_build/.cmake" -j"$(nproc)"
  case "$what" in
    web) exec node web/serve.js "$web_build" "${PORT:-8080}" ;;
    web-test) cd web && NUMEROLOGY_PAGE="$web_build" exec node --test test/*.test.js ;;
  esac
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"

case "$what" in
  run) exec "$build/numerology" ;;
  test) cd "$build" && ctest --output-on-failure -j"$(nproc)" ;;
  *) echo "usage: scripts/dev.sh run|test|web|web-test" >&2; exit 2 ;;
esac
