#!/bin/sh
# Installs what the build and the tests need from Debian's archive; does nothing when all is there.
set -eu

PACKAGES="build-essential cmake pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libegl-dev \
libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-wine clang-format desktop-file-utils appstream libgif-dev libpng-dev"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
echo "Installing:$missing"
$SUDO apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
