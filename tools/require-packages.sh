#!/bin/sh
# Makes sure that the machine has what a job needs: require-packages.sh build|test|format...
# On Debian it installs what is missing. Elsewhere it names it and fails.
set -eu
PATH=$PATH:/usr/games

missing=
need() { # a Debian package, then a command that succeeds if it is there
    package=$1
    shift
    "$@" >/dev/null 2>&1 || missing="$missing $package"
}
has_header() { echo "#include <$1>" | "${CXX:-c++}" -x c++ -E -; }

for job; do
    case $job in
    build)
        need g++ command -v "${CXX:-c++}"
        need cmake command -v cmake
        ;;
    test)
        need libgtest-dev has_header gtest/gtest.h
        need libgmock-dev has_header gmock/gmock.h
        need xboard command -v xboard
        need xvfb command -v xvfb-run
        need xauth command -v xauth
        need fairymax command -v fairymax
        ;;
    format)
        need clang-format command -v clang-format
        ;;
    esac
done
[ -n "$missing" ] || exit 0

if [ ! -f /etc/debian_version ]; then
    echo "Please install what Debian calls:$missing" >&2
    exit 1
fi
echo "Installing missing packages:$missing"
as_root=
[ "$(id -u)" -eq 0 ] || as_root=sudo
$as_root apt-get update -qq
# shellcheck disable=SC2086 # one word for each package
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
