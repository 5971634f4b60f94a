# Sourced by ./play, ./check and .ci/run, from the top of the checkout.

JOBS=${VELLORAN_JOBS:-$(nproc)}

PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libwebp-dev libzip-dev libpugixml-dev nlohmann-json3-dev
    librsvg2-dev libharfbuzz-dev libvorbis-dev csound fonts-vollkorn # baking
    libgl1 libegl1 libegl-mesa0 libgl1-mesa-dri                      # OpenGL, with a display or without
    libgtest-dev libgmock-dev libx11-dev
)

# Installs those of the given Debian packages that are missing.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. The build needs your system's equivalents of: $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update || echo "Going on with the package lists as they are." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --parallel "$JOBS" ${1:+--target "$@"}
}
