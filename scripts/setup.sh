# Shared by ./run, ./test and the other scripts: source it, then call what you need.

project_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Installs those packages of a list file that this machine lacks.
install_missing_packages() {
    local wanted installed missing as_root=()
    wanted=$(grep -v '^#' "$1" | sort)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Brings the optimised build of the given targets up to date in build/.
build_release() {
    install_missing_packages "$project_root/scripts/packages.txt"
    [ -f "$project_root/build/build.ninja" ] || cmake -S "$project_root" --preset release >/dev/null
    cmake --build "$project_root/build" --target "$@"
}
