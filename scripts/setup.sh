# shellcheck shell=bash
# What ./play and ./check share. Source it in the project's root.

# Installs those of scripts/packages.txt that are missing.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian: the packages of scripts/packages.txt are yours to install." >&2
    return
  fi
  local installed missing
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  mapfile -t missing < <(grep -vE '^(#|$)' scripts/packages.txt | grep -vxFf <(echo "$installed"))
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
  "${as_root[@]}" apt-get -qq update
  "${as_root[@]}" apt-get -qq install --no-install-recommends "${missing[@]}"
}

# build <preset> [<target>...]
# Shows progress on a terminal; elsewhere it says nothing unless something goes wrong.
build() {
  local preset=$1 log
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >/dev/null
  local command=(cmake --build --preset "$preset" --target "${@:-all}")
  if [[ -t 1 ]]; then
    "${command[@]}"
  elif ! log=$("${command[@]}" -- --quiet 2>&1); then
    echo "$log" >&2
    return 1
  fi
}
