#!/usr/bin/env bash
# Sets up a Debian machine for numerology, builds it, and runs it or its tests.
#   scripts/dev.sh run            set up, build the program, run the consultation in the
#                                 current folder (where it writes the customer files)
#   scripts/dev.sh test           set up, build, run every test
#   scripts/dev.sh test unit      set up, build and run only the fast tests (ctest -L unit,
#                                 about a second), for the edit-test loop
#   scripts/dev.sh web            set up, build the browser edition in build-web/, serve it
#                                 on http://127.0.0.1:8080/ (PORT=... for another port)
#   scripts/dev.sh web-test       set up, build the browser edition, run the browser tests
#                                 in headless chromium
#   scripts/dev.sh web-test firefox  the page's tests in headless firefox-esr (see doc/web.md)
#   scripts/dev.sh web-test webkit   one whole consultation in WebKitGTK, under xvfb-run
#   scripts/dev.sh windows        cross-build numerology.exe with mingw-w64 and run
#                                 its tests under wine, then make the release zip
#   scripts/dev.sh windows-bench  the Windows figures under wine (see the README)
#   scripts/dev.sh picture        draw doc/screen.svg, the README's picture of a screen
set -euo pipefail

# The program runs in the folder the command was started from: that is where it
# writes the customers' files, never into the checkout unless started there.
start_dir="$PWD"
cd "$(dirname "$0")/.."
what="${1:-run}"
scope="${2:-}"
case "$what $scope" in
  "run " | "test " | "test unit" | "web " | "web-test " | "web-test firefox" | "web-test webkit" | "windows " | "windows-bench " | "picture ") ;;
  *) echo "usage: scripts/dev.sh run|test|test unit|web|web-test [firefox|webkit]|windows|windows-bench|picture" >&2; exit 2 ;;
esac
build="${BUILD_DIR:-build}"
winbuild="${WINDOWS_BUILD_DIR:-build-windows}"
jobs="${JOBS:-$(nproc)}"  # JOBS=... as for .ci/sanitize
((jobs > 8)) && jobs=8

# What each command needs, as Debian package:program (the program that must be
# on PATH afterwards; a package without one is a library or data, checked by
# dpkg). A program already on PATH from elsewhere serves as well.
needs=(cmake:cmake make:make g++:g++)
case "$what" in
  run | picture) needs+=(libncurses-dev) ;;
  test | windows | windows-bench) needs+=(pkgconf:pkg-config libncurses-dev libgtest-dev libvterm-dev) ;;
  web) needs=(cmake:cmake make:make emscripten:emcc fonts-dejavu-core fonttools:pyftsubset woff2:woff2_compress nodejs:node) ;;
  web-test) needs=(cmake:cmake make:make emscripten:emcc fonts-dejavu-core fonttools:pyftsubset woff2:woff2_compress
                   nodejs:node npm:npm chromium:chromium) ;;
esac
if [[ $scope == firefox ]]; then needs+=(firefox-esr:firefox-esr); fi
if [[ $scope == webkit ]]; then needs+=(webkit2gtk-driver:WebKitWebDriver xvfb:xvfb-run xauth:xauth); fi
case "$what" in
  windows | windows-bench) needs+=(g++-mingw-w64-x86-64-posix:x86_64-w64-mingw32-g++-posix wine:wine wine64 googletest) ;;
esac

missing=()
for n in "${needs[@]}"; do
  package="${n%%:*}" program="${n#*:}"
  if [[ $n == *:* ]]; then
    command -v "$program" >/dev/null && continue
  else
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" && continue
  fi
  missing+=("$package")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null; then
    echo "Installing ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
  else
    echo "numerology needs these Debian packages: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "  su -c 'apt-get install ${missing[*]}'" >&2
    echo "(or, where sudo is set up: sudo apt-get install ${missing[*]})" >&2
    exit 1
  fi
  for n in "${needs[@]}"; do
    [[ $n == *:* ]] || continue
    command -v "${n#*:}" >/dev/null || { echo "${n#*:} is still missing: it comes with the Debian package ${n%%:*}" >&2; exit 1; }
  done
fi

if [[ $what == web || $what == web-test ]]; then
  # The pinned packages of the tests; none downloads a browser.
  if [[ $what == web-test && ( ! -f web/node_modules/.package-lock.json || web/package-lock.json -nt web/node_modules/.package-lock.json ) ]]; then
    (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
  # Debian's emscripten finds its node modules (acorn) there.
  if [[ -d /usr/share/nodejs ]]; then export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"; fi
  web_build="${WEB_BUILD_DIR:-build-web}"
  [[ $web_build == /* ]] || web_build="$PWD/$web_build"
  # The browser prints through its own dialog; its name is what a failure names.
  emcmake cmake -S . -B "$web_build/.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DNUMEROLOGY_WEB_PAGE_DIR="$web_build" -DNUMEROLOGY_PRINT_COMMAND=window.print >/dev/null
  cmake --build "$web_build/.cmake" -j"$jobs"
  case "$what" in
    web) exec node web/serve.js "$web_build" "${PORT:-8080}" ;;
    web-test)
      cd web
      tests=(test/*.test.js)
      if [[ $scope == firefox ]]; then
        # Every test of the page (those that need a phone's emulation skip
        # themselves there), not the server's own, which no browser runs.
        tests=()
        for t in test/*.test.js; do
          [[ $t == test/serve.test.js ]] || tests+=("$t")
        done
        export NUMEROLOGY_BROWSER=firefox
      fi
      if [[ $scope == webkit ]]; then
        # WebKitGTK's driver needs a display: a virtual one of its own.
        NUMEROLOGY_PAGE="$web_build" exec xvfb-run -a -s "-screen 0 1700x1100x24" node --test test/webkit.smoke.js
      fi
      NUMEROLOGY_PAGE="$web_build" exec node --test "${tests[@]}" ;;
  esac
fi

# Wine for the Windows build: the 64-bit loader itself (the wrapper script asks
# for a 32-bit wine that Debian's wine64 does not need), a prefix of its own in the
# build folder, and one wineserver kept running for all the tests. A wine that
# starts cold inside a test leaves helper processes holding the test's output.
start_wine() {
  wine64=/usr/lib/wine/wine64
  [[ -x $wine64 ]] || wine64="$(command -v wine64)"
  wineserver=/usr/lib/wine/wineserver
  [[ -x $wineserver ]] || wineserver="$(command -v wineserver)"
  mkdir -p "$winbuild"
  export WINEPREFIX="$PWD/$winbuild/wine" WINEDEBUG=-all WINEARCH=win64
  export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko installer
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    echo "Making the wine prefix in $WINEPREFIX"
    "$wine64" wineboot -i >/dev/null 2>&1
    "$wineserver" -w
  fi
  "$wineserver" -p 2>/dev/null || true  # one that already runs for this prefix serves as well
  trap '"$wineserver" -k 2>/dev/null || true' EXIT
  "$wine64" cmd /c exit >/dev/null 2>&1 || true  # warm-up
}

build_windows() {
  # Release without debug information, which would make the .exe six times
  # larger; -O2 as on Unix (GCC 12's -O3 warns of overlaps in plain string
  # concatenation).
  # The toolchain is read on the first configure only: named again, CMake would
  # warn that it goes unused.
  local toolchain=()
  [[ -f $winbuild/CMakeCache.txt ]] || toolchain=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake")
  cmake -S . -B "$winbuild" "${toolchain[@]}" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
  cmake --build "$winbuild" -j"$jobs"
}

if [[ $what == windows || $what == windows-bench ]]; then
  start_wine
  build_windows
  # The tests from this side (the end-to-end ones, the benchmark) in the Unix build.
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMEROLOGY_TESTS=ON -DNUMEROLOGY_BENCH=ON \
        -DNUMEROLOGY_WINE_BUILD="$PWD/$winbuild" >/dev/null
  if [[ $what == windows-bench ]]; then
    cmake --build "$build" -j"$jobs" --target wine_bench
    "$build/bench/wine_bench"
    exit 0
  fi
  # A wine start now and then fails before the test program runs (seen once in a
  # fresh prefix, no output at all) or hangs right after a wineserver restart:
  # such a test is stopped after three minutes and run once more.
  (cd "$winbuild" && ctest --output-on-failure -j"$jobs" --timeout 180 --repeat until-pass:2)
  cmake --build "$build" -j"$jobs" --target wine_consultation_e2e_test wine_robust_e2e_test
  # One wine session at a time: under load wine's terminal output now and then
  # loses its place (a scrolled or garbled line), which no program can prevent;
  # a test that meets it is run once more.
  (cd "$build" && ctest --output-on-failure -L wine --repeat until-pass:2)
  # The zip cpack made (and no older one beside it), named with its folder.
  zip="$(cd "$winbuild" && cpack -G ZIP | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p')"
  [[ -n $zip ]] || { echo "cpack made no zip" >&2; exit 1; }
  ls -l "$winbuild/$(basename "$zip")"
  exit 0
fi

if [[ $what == run || $what == picture ]]; then
  # The program (or the picture's tool) alone: a build made by this command has
  # no tests or benchmarks (one made for the tests keeps them, unbuilt here).
  options=()
  [[ -f $build/CMakeCache.txt ]] || options=(-DNUMEROLOGY_TESTS=OFF -DNUMEROLOGY_BENCH=OFF)
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
  if [[ $what == picture ]]; then
    cmake --build "$build" -j"$jobs" --target screen_picture
    exec "$build/tools/screen_picture" doc/screen.svg
  fi
  cmake --build "$build" -j"$jobs" --target numerology
  program="$PWD/$build/numerology"
  [[ $build == /* ]] && program="$build/numerology"
  cd "$start_dir" && exec "$program"
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMEROLOGY_TESTS=ON -DNUMEROLOGY_BENCH=ON >/dev/null
if [[ $scope == unit ]]; then
  # The unit and headless screen tests only: no program in a pseudo-terminal, no real pauses.
  cmake --build "$build" -j"$jobs" --target unit_tests
  cd "$build" && exec ctest --output-on-failure -j"$jobs" -L unit
fi
cmake --build "$build" -j"$jobs"
cd "$build" && ctest --output-on-failure -j"$jobs" -LE wine
