# Shared by ./play and ./test, which run it from the top of the repository.

install_packages() {
    local packages missing=() sudo=()
    packages=$(sed 's/#.*//' tools/packages.txt | xargs)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. The build needs its equivalents of: $packages" >&2
        return
    fi
    for package in $packages; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 options=()
    shift
    [[ -z ${CI:-} ]] || options=(-DQUORVEL_WERROR=ON)
    cmake --preset "$preset" --log-level=WARNING "${options[@]}" >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
