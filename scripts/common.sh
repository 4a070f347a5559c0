# Shared by scripts/run and scripts/test: install what is missing, configure and build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
SANITIZE_BUILD_DIR="${SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}"
QT6_BUILD_DIR="${QT6_BUILD_DIR:-$ROOT/build-qt6}"
# Paths relative to the clone, so that builds in any clone of the tree share ccache's results.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

# What building and running the program needs, then what the tests, benchmarks, the Qt 6
# build, the sanitizer build and packaging add.
RUN_PACKAGES=(
  cmake make g++ pkg-config ccache
  qtbase5-dev libqt5charts5-dev libqt5svg5-dev
  libjsoncpp-dev libminizip-dev zlib1g-dev
  fonts-noto-cjk xvfb xauth xdotool x11-utils imagemagick
)
PACKAGES=(
  "${RUN_PACKAGES[@]}" python3 qttools5-dev libbenchmark-dev
  clang libclang-rt-dev clang-format
)
# What scripts/package adds to RUN_PACKAGES to build the Debian packages and check them.
PACKAGING_PACKAGES=(dpkg-dev debhelper lintian)

# The Qt 6 build of the tree. Debian's qt6-charts-dev lacks its dependency on
# libqt6opengl6-dev, which Qt6Charts' CMake package needs; qt6-5compat-dev is the real name
# of libqt6core5compat6-dev, which dpkg never lists as installed.
QT6_PACKAGES=(qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-tools-dev qt6-5compat-dev libqt6opengl6-dev)

# Installs those of the named packages (all of PACKAGES by default) that are missing.
ensure_packages() {
  local wanted=("$@")
  [ ${#wanted[@]} -gt 0 ] || wanted=("${PACKAGES[@]}")
  local missing=()
  for pkg in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# Every C++ source the repository tracks must read as .clang-format writes it.
check_format() {
  (cd "$ROOT" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror)
}

configure() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
}

build_all() {
  configure
  cmake --build "$BUILD_DIR" -j"$(nproc)"
}

# The program and its resource package, nothing else.
build_program() {
  configure
  cmake --build "$BUILD_DIR" -j"$(nproc)" --target panoptra resource_package
}

# The sanitizer build (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer) with clang,
# which also brings the fuzz targets; no benchmarks. Extra arguments name targets to build.
build_sanitized() {
  cmake -S "$ROOT" -B "$SANITIZE_BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DPANOPTRA_SANITIZE=ON -DPANOPTRA_BUILD_BENCH=OFF >/dev/null
  local targets=()
  for target in "$@"; do targets+=(--target "$target"); done
  cmake --build "$SANITIZE_BUILD_DIR" -j"$(nproc)" "${targets[@]}"
}

# The whole tree against Qt 6, benchmarks left out.
build_qt6() {
  cmake -S "$ROOT" -B "$QT6_BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANOPTRA_QT_MAJOR=6 \
    -DPANOPTRA_BUILD_BENCH=OFF >/dev/null
  cmake --build "$QT6_BUILD_DIR" -j"$(nproc)"
}

# Starts Xvfb on a free display and exports DISPLAY; XVFB_PID holds its process. Arguments go
# to Xvfb.
start_xvfb() {
  local display=99
  while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
    display=$((display + 1))
  done
  Xvfb ":${display}" -screen 0 1920x1080x24 -nolisten tcp "$@" >/dev/null 2>&1 &
  XVFB_PID=$!
  export DISPLAY=":${display}"
  for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "Xvfb did not start" >&2
  return 1
}
