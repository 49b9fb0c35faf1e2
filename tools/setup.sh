#!/bin/sh
# Installs the Debian packages that are missing for some jobs: build, check, window-test.
set -eu

packages_for() {
    case $1 in
        build)
            echo ccache clang-19 cmake lld-19 ninja-build pkgconf python3
            echo fonts-dejavu-core fonts-dosis librsvg2-bin
            echo libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
            echo libegl-mesa0 libegl1 libgl-dev libgl1 libgl1-mesa-dri
            echo libboost1.81-dev libcli11-dev libfmt-dev libglm-dev libyaml-cpp-dev nlohmann-json3-dev
            echo ca-certificates libcurl4-openssl-dev libnotify-dev libsecret-1-dev libssl-dev
            echo libgmock-dev libgtest-dev libsqlite3-dev libsqlitecpp-dev
            ;;
        check) echo clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 ;;
        window-test) echo imagemagick xauth xdotool xvfb ;;
        *) echo "usage: $0 [build] [check] [window-test]" >&2; exit 2 ;;
    esac
}

wanted=$(for job in "$@"; do packages_for "$job"; done)
if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed for you. You need what Debian calls:" $wanted
    exit 0
fi

missing=
for package in $wanted; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing the missing packages:$missing"
as_root=
[ "$(id -u)" = 0 ] || as_root=sudo
$as_root apt-get update
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
