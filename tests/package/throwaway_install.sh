#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# throwaway_install.sh DEB VERSION: installs the package with apt into a throw-away copy of this machine, checks
# the installed program there (installed_program.sh), then removes the package again, all without touching this
# machine. The copy is an overlay over the root file system, seen only inside a mount namespace of its own: what
# apt, dpkg and the program write lands in a temporary file system that goes away with the namespace, and no
# mount shows outside it. Needs root (./dev asks sudo for it).
#
# Where no overlay can be made (no mount namespaces, no overlayfs), the package is unpacked into a temporary
# folder instead, apt only simulates the installation (so its dependencies are still checked against this
# machine), and the unpacked program is checked.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
TESTS=$(cd "$HERE/.." && pwd)

# Inside the mount namespace: the overlay, the system file systems the program needs, and the checks.
inside() {
    local deb=$1 version=$2 scratch=$3
    mount -t tmpfs nudgel-install "$scratch"
    mkdir "$scratch/upper" "$scratch/work" "$scratch/root"
    local root=$scratch/root
    mount -t overlay nudgel-install -o "lowerdir=/,upperdir=$scratch/upper,workdir=$scratch/work" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --rbind /sys "$root/sys"
    mount -t tmpfs tmpfs "$root/tmp"
    mount -t tmpfs tmpfs "$root/run"
    mkdir -p "$root/tmp/check/tests/support"
    cp -r "$TESTS/isolate.sh" "$TESTS/e2e" "$TESTS/package" "$root/tmp/check/tests/"
    cp "$TESTS/support/new_event_file.sh" "$root/tmp/check/tests/support/"
    cp "$deb" "$root/tmp/check/"
    local in_root=(chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 HOME=/root
        DEBIAN_FRONTEND=noninteractive)
    echo "== apt install ./$(basename "$deb") (in a throw-away overlay of this machine)"
    "${in_root[@]}" apt-get install -y -q --no-install-recommends "/tmp/check/$(basename "$deb")"
    echo "== the installed program"
    local status=0
    "${in_root[@]}" /tmp/check/tests/isolate.sh /tmp/check/tests/package/installed_program.sh / "$version" || status=1
    echo "== dpkg --purge nudgel"
    "${in_root[@]}" dpkg --purge nudgel
    if [ -e "$root/usr/bin/nudgel" ] || [ -e "$root/usr/lib/nudgel" ]; then
        echo "FAIL: files left after removing the package"
        status=1
    fi
    return $status
}

if [ "${1:-}" = --inside ]; then
    shift
    inside "$@"
    exit
fi

deb=$(realpath "${1:?DEB}")
version=${2:?VERSION}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/nudgel-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
if [ "$(id -u)" -eq 0 ] && unshare --mount --propagation private true 2>/dev/null &&
    unshare --mount --propagation private sh -c \
        "mount -t tmpfs t '$scratch' && mkdir '$scratch/u' '$scratch/w' '$scratch/r' &&
         mount -t overlay o -o 'lowerdir=/,upperdir=$scratch/u,workdir=$scratch/w' '$scratch/r'" 2>/dev/null; then
    unshare --mount --propagation private "$0" --inside "$deb" "$version" "$scratch"
else
    echo "== no overlay of this machine can be made here: the package is unpacked and its installation simulated"
    apt-get install --simulate -q "$deb" >"$scratch/apt.log" 2>&1 ||
        { cat "$scratch/apt.log"; echo "FAIL: apt cannot install the package here"; exit 1; }
    dpkg-deb -x "$deb" "$scratch/root"
    "$TESTS/isolate.sh" "$HERE/installed_program.sh" "$scratch/root" "$version"
fi
