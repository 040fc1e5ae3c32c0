# Shared by ./play and ./test: installs the missing packages and builds. Sourced, with $root set to the project's folder.

is_debian_12() (
    . /etc/os-release 2> /dev/null && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ]
)

missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' 2> /dev/null |
        sed -n 's/^installed //p' || true)
    grep --invert-match --line-regexp --fixed-strings --regexp="$installed" "$root/tools/packages.txt" || true
}

as_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo > /dev/null; then
        sudo "$@"
    else
        echo "There is no sudo here. Run this as root, then try again: $*" >&2
        return 1
    fi
}

install_packages() {
    local missing
    mapfile -t missing < <(missing_packages)
    [ ${#missing[@]} -gt 0 ] || return 0
    if ! is_debian_12; then
        # Once a build is set up, the libraries are evidently there under other names.
        [ -f "$root/build/build.ninja" ] ||
            echo "Tarvok needs your system's equivalents of these Debian 12 packages: ${missing[*]}" >&2
        return 0
    fi
    echo "Installing ${missing[*]}" >&2
    as_root apt-get update || echo "The package lists could not be refreshed; trying those there are." >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# One compiler for each core, as far as there is a gigabyte of memory for it.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) }' /proc/meminfo)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build TARGET: optimised, into build/. Its output goes to standard error.
build() {
    install_packages
    if [ ! -f "$root/build/build.ninja" ] || ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$root/build/CMakeCache.txt"; then
        cmake -S "$root" --preset release --fresh --log-level=WARNING >&2
    fi
    cmake --build "$root/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" --target "$1" >&2
}
