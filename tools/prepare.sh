# Sourced by ./run and ./test, from the repository's root.

# Installs those of tools/packages.txt that are missing.
install_packages() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that the equivalents of tools/packages.txt are installed." >&2
    return
  fi
  while read -r package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done <tools/packages.txt
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -q >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qy --no-install-recommends "${missing[@]}" >&2
}

# build PRESET. Prints to standard error, which leaves standard output to the program.
build() {
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >&2
  cmake --build "build/$1" --parallel "${JOBS:-$(nproc)}" >&2
}
