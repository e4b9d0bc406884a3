# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the set-up scripts (POSIX sh): apt_install RERUN PACKAGE... installs the Debian packages,
# through sudo unless run as root. Without sudo it stops with the command to run as root instead, RERUN.
apt_install() {
    rerun=$1
    shift
    sudo=
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Installing these needs root, and sudo is not installed: run the same command as root" >&2
            echo "(su -c '$rerun'), or install sudo and give your user the right to use it." >&2
            exit 1
        fi
        sudo=sudo
    fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "$@"
}
