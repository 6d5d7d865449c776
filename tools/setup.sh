#!/usr/bin/env bash
# Installs the packages that are missing, unpacks the font and configures the build.
# When all of that is in place it does nothing, and touches no network.
set -euo pipefail
cd "$(dirname "$0")/.."

font_package=vazirmatn@33.0.3
font_sha256=9506e9e6a27e62b353c04a136c27de0cc3aa9e434658b45a6363f7c98c357090
font_folder=build/fonts

install_packages() {
    local elevate=()
    [ "$(id -u)" -eq 0 ] || elevate=(sudo)
    echo "Installing: $*"
    "${elevate[@]}" apt-get update
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"
}

install_missing_packages() {
    local installed missing
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(grep -v '^#' tools/packages.txt | grep -vxFf <(echo "$installed"))
    [ ${#missing[@]} -eq 0 ] || install_packages "${missing[@]}"
}

unpack_font() (
    [ "$(cat $font_folder/version 2>/dev/null)" != $font_package ] || return 0
    command -v npm >/dev/null || install_packages npm
    echo "Unpacking the font $font_package"
    download=$(mktemp -d)
    trap 'rm -rf "$download"' EXIT
    archive=$download/$(cd "$download" && npm pack --silent --ignore-scripts $font_package)
    echo "$font_sha256  $archive" | sha256sum --check --quiet
    tar -xzf "$archive" -C "$download"
    mkdir -p $font_folder
    cp "$download"/package/OFL.txt "$download"/package/misc/Farsi-Digits/fonts/ttf/Vazirmatn-FD-{Medium,Bold,Black}.ttf $font_folder
    echo $font_package >$font_folder/version
)

install_missing_packages
unpack_font
[ -f build/build.ninja ] || cmake --preset release
