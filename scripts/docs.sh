#!/usr/bin/env bash
# Renders the reference of the public headers, with the guide as its first page, to
# build-docs/html/index.html. Installs Doxygen from Debian's packages when it is missing. Fails on
# any warning of Doxygen's, such as a broken reference in a comment.
# Usage: scripts/docs.sh
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/install-packages.sh
install_missing_packages doxygen

rm -rf build-docs
doxygen docs/Doxyfile
echo "The documentation is in build-docs/html/index.html"
