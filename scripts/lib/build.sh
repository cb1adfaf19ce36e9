# shellcheck shell=bash
# Configuring and building, shared by scripts/play and scripts/test.

WORKSITE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# The machine's cores unless WORKSITE_JOBS says otherwise (shared machines).
WORKSITE_JOBS="${WORKSITE_JOBS:-$(nproc)}"
# Where build/release and build/sanitize go; another folder keeps a second checkout's builds apart.
WORKSITE_BUILD_ROOT="${WORKSITE_BUILD_ROOT:-$WORKSITE_ROOT/build}"

# worksite_configure <build dir> [cmake options...]
worksite_configure() {
  local dir="$1"
  shift
  mkdir -p "$(dirname "$dir")"
  echo "build: configuring ${dir#"$WORKSITE_ROOT"/}"
  cmake -S "$WORKSITE_ROOT" -B "$dir" -G Ninja "$@" >"$dir.configure.log" 2>&1 || {
    cat "$dir.configure.log" >&2
    echo "build: configuring ${dir#"$WORKSITE_ROOT"/} failed" >&2
    return 1
  }
}

# Linked programs keep their debug information compressed: the tests link the libraries into many programs, and
# uncompressed they took most of a build folder's disk.
WORKSITE_COMPRESSED_DEBUG="-DCMAKE_EXE_LINKER_FLAGS=-Wl,--compress-debug-sections=zlib"

# The release build that scripts/play runs and scripts/test tests: one set of options, so that the two never undo
# each other's configuration.
worksite_configure_release() {
  worksite_configure "$WORKSITE_BUILD_ROOT/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DWORKSITE_SANITIZE=OFF -DWORKSITE_TESTS=ON -DWORKSITE_BENCH=ON \
    "$WORKSITE_COMPRESSED_DEBUG"
}

# worksite_build <build dir> [targets...]
worksite_build() {
  local dir="$1"
  shift
  local targets=()
  if (($# > 0)); then
    targets=(--target "$@")
  fi
  echo "build: building ${dir#"$WORKSITE_ROOT"/} ${*:-(all)} with $WORKSITE_JOBS jobs"
  cmake --build "$dir" -j "$WORKSITE_JOBS" "${targets[@]}"
}
