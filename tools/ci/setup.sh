# Sourced by ./play and ./test: installs the Debian packages the game builds with, then configures and builds.
# One list; sudo only when not root; on a machine without apt-get it prints the list and stops.
# LUMEN_JOBS caps the parallel compile and test jobs (default: every core).

LUMEN_JOBS=${LUMEN_JOBS:-$(nproc 2>/dev/null || echo 4)}

LUMEN_PACKAGES=(
  build-essential cmake ninja-build ccache mold pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libharfbuzz-dev
  libsqlite3-dev nlohmann-json3-dev libpugixml-dev libfmt-dev libglm-dev libunibreak-dev libthai-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-comfortaa fonts-noto-cjk fonts-noto-core
  libegl-mesa0 libgl1-mesa-dri
  # The Java host is built where a JDK is found, and that changes the flags of most files: both commands install it,
  # so that ./play and ./test configure build/ alike and the second does not rebuild what the first built.
  openjdk-17-jdk-headless
)
LUMEN_TEST_PACKAGES=(clang-format clang-tidy python3 xvfb xauth x11-utils xdotool imagemagick sqlite3)

lumen_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "Please install these packages, then run this again:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

lumen_build() {  # preset
  local slim=()
  # CI machines can be short of disk: full debug information makes the two builds several gigabytes.
  [ -n "${CI:-}" ] && slim=(-DLUMEN_LINE_TABLES=ON)
  cmake --preset "$1" "${slim[@]}" >/dev/null
  cmake --build --preset "$1" -j "$LUMEN_JOBS"
}
