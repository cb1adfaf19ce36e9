# shellcheck shell=bash
# The Debian packages the project builds and runs with, and their installation. Sourced by scripts/play and
# scripts/test so that there is one list.

WORKSITE_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache lld
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsqlite3-dev libbullet-dev libsdl2-dev libepoxy-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libfreetype-dev libpng-dev libjpeg-dev libopenal-dev libvorbis-dev
  libcurl4-openssl-dev libssl-dev libcpp-httplib-dev fonts-dejavu-core fonts-font-awesome
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  xvfb xauth
)

# Prints the packages of the list that are not fully installed, one a line. "dpkg -s" alone also succeeds for a
# removed package whose configuration files remain, so the status line is what counts.
worksite_missing_packages() {
  local package
  for package in "${WORKSITE_PACKAGES[@]}"; do
    if ! dpkg -s "$package" 2>/dev/null | grep -qx 'Status: install ok installed'; then
      echo "$package"
    fi
  done
}

# Installs whatever is missing: as root directly, otherwise through sudo when it needs no password. When neither
# works it prints the command to run and returns 1.
worksite_install_deps() {
  local missing
  mapfile -t missing < <(worksite_missing_packages)
  if ((${#missing[@]} == 0)); then
    echo "deps: all ${#WORKSITE_PACKAGES[@]} packages installed"
    return 0
  fi
  echo "deps: missing ${missing[*]}"

  local asRoot=()
  if [[ $(id -u) -ne 0 ]]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      asRoot=(sudo -n)
    else
      echo "deps: cannot install packages as $(id -un); run this, then try again:" >&2
      echo "  sudo sh -c 'apt-get update && apt-get install -y ${missing[*]}'" >&2
      return 1
    fi
  fi

  # Another apt-get may hold the dpkg lock (an install running in the background): wait for it rather than fail.
  local apt=("${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=900)
  echo "deps: apt-get update"
  local attempt
  for attempt in 1 2 3 4 5 6; do
    if "${apt[@]}" update; then
      break
    fi
    if ((attempt == 6)); then
      echo "deps: apt-get update failed" >&2
      return 1
    fi
    echo "deps: apt-get update failed (the package lists may be locked); retrying in 10 s"
    sleep 10
  done
  echo "deps: apt-get install ${missing[*]}"
  "${apt[@]}" install "${missing[@]}"

  mapfile -t missing < <(worksite_missing_packages)
  if ((${#missing[@]} != 0)); then
    echo "deps: still missing after apt-get: ${missing[*]}" >&2
    return 1
  fi
  echo "deps: installed"
}
