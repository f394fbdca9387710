#!/usr/bin/env bash
# The demo: builds the desktop host and runs the game headless against the local servers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/release/host --data data/app "$@"
