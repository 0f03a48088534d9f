# shellcheck shell=bash disable=SC2034
# The Debian 12 packages that ./play and ./check need, and how they get them.

play_packages=(
    # to build
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libcurl4-openssl-dev libpugixml-dev rapidjson-dev libcli11-dev libfmt-dev
    # to bake the pictures
    python3 python3-jinja2 librsvg2-bin fonts-quicksand
    # to run
    libgl1 libglx-mesa0 libegl1 libegl-mesa0 libgl1-mesa-dri xdg-utils ca-certificates
    # the letters of a message box under X
    xfonts-base
)

check_packages=(
    "${play_packages[@]}"
    libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev default-jdk-headless
    xvfb xdotool x11-utils clang-format-14
)

# Prints those of the named packages that are missing, one a line.
missing_packages() {
    local installed package
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null) || true
    for package; do
        grep -qxF "installed $package" <<<"$installed" || echo "$package"
    done
}

# Installs those of the named packages that are missing. If none is, it needs neither root nor the network.
install_missing() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    # One unreachable source fails the update, yet the others may have all that we need.
    "${as_root[@]}" apt-get update </dev/null || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}" </dev/null
}

# Prints the first of the named packages that is installed. If none is, it installs the first that can be had, and
# prints that.
install_one_of() {
    local missing package
    missing=$(missing_packages "$@")
    for package; do
        grep -qxF "$package" <<<"$missing" || { echo "$package" && return; }
    done
    for package; do
        install_missing "$package" >&2 && { echo "$package" && return; }
    done
    return 1
}
