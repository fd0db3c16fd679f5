#!/usr/bin/env bash
# Installs the Debian packages that are missing, then builds into build/.
#   bash werkzeug/bauen.sh                   the program only
#   bash werkzeug/bauen.sh --tests           the program, tests and benchmarks
#   bash werkzeug/bauen.sh --sanitizer       as --tests, and the tests again with ASan and UBSan
#                                            into build-san/
#   bash werkzeug/bauen.sh --web             the web edition into build-web/web (emscripten)
#   bash werkzeug/bauen.sh [--tests] -- -DSIGMORA_WERROR=ON ...   extra CMake options
# --tests and --sanitizer build the web edition as well, for its tests.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=0
sanitizer=0
web=0
cmake_optionen=()
while [ $# -gt 0 ]; do
  case "$1" in
    --tests) tests=1 ;;
    --sanitizer) tests=1; sanitizer=1 ;;
    --web) web=1 ;;
    --) shift; cmake_optionen+=("$@"); break ;;
    *) echo "bauen.sh: unbekannte Option »$1«. Aufruf: bash werkzeug/bauen.sh [--tests|--sanitizer|--web] [-- CMake-Optionen]" >&2
       exit 2 ;;
  esac
  shift
done

# What the program needs to build and run.
pakete=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev qt6-translations-l10n libgif-dev
        libxcb1-dev fonts-liberation2)
if [ $tests = 1 ]; then
  # What the tests, benchmarks and measuring scripts (werkzeug/*zeit.sh) use besides.
  pakete+=(libgtest-dev libbenchmark-dev xvfb xauth clang-format-14 desktop-file-utils
           appstream dpkg-dev file librsvg2-bin poppler-utils lintian xdotool python3 strace
           openbox x11-utils)
fi

# The web edition: emscripten, and for its tests Node (emscripten's), chromium and Selenium.
# --web alone builds no desktop program, only what the web edition needs of the native build.
nur_web=0
[ $web = 1 ] && [ $tests = 0 ] && nur_web=1
[ $tests = 1 ] && web=1
if [ $web = 1 ]; then
  pakete+=(emscripten python3 nlohmann-json3-dev)
  [ $tests = 1 ] && pakete+=(nodejs chromium chromium-driver python3-selenium)
fi

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "Es fehlen Pakete: ${fehlend[*]}" >&2
    echo "Zum Installieren braucht bauen.sh Root-Rechte. Bitte so aufrufen:" >&2
    echo "  sudo bash werkzeug/bauen.sh $*" >&2
    exit 1
  fi
  echo "Installiere: ${fehlend[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    -o DPkg::Lock::Timeout=120 "${fehlend[@]}"
fi

schalter=OFF
[ $tests = 1 ] && schalter=ON
nativ=build
if [ $nur_web = 1 ]; then
  # --web alone: of a native build only the glyph table of the raster canvas (made with Qt),
  # in a folder of its own, so that build/ keeps its settings.
  nativ=build-glyphen
  cmake -S . -B $nativ -G Ninja -DCMAKE_BUILD_TYPE=Release -DSIGMORA_TESTS=OFF -DSIGMORA_BENCH=OFF
  cmake --build $nativ -j "$(nproc)" --target sigmora_render
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSIGMORA_TESTS=$schalter -DSIGMORA_BENCH=$schalter "${cmake_optionen[@]}"
  cmake --build build -j "$(nproc)"
fi
if [ $web = 1 ]; then
  # emcc finds its JavaScript modules (acorn) only in Debian's Node folder.
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DSIGMORA_HAERTEN=OFF \
    -DSIGMORA_GLYPHEN_CPP="$PWD/$nativ/render/glyphentabelle.cpp"
  cmake --build build-web -j "$(nproc)"
  echo "Die Web-Ausgabe steht in build-web/web; ausprobieren: python3 -m http.server --bind 127.0.0.1 -d build-web/web"
fi
if [ $sanitizer = 1 ]; then
  # The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
  cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSIGMORA_TESTS=ON -DSIGMORA_BENCH=OFF -DSIGMORA_SANITIZE=ON "${cmake_optionen[@]}"
  cmake --build build-san -j "$(nproc)"
fi
