#!/usr/bin/env bash
# Runs one end-to-end scenario (a tests/e2e/test_*.sh script) against the real program in a
# private tmux server of its own, so that CTest can run the scenarios side by side.
# Usage: run_scenario.sh BINARY DATA_DIR BUILD_DIR SCENARIO (BUILD_DIR: the build the binary
# comes from, which the installation scenario installs).
set -u
if [ $# -ne 4 ]; then
    echo "usage: $0 BINARY DATA_DIR BUILD_DIR SCENARIO" >&2
    exit 2
fi
ZW_BINARY=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
ZW_DATA_DIR=$(cd "$2" && pwd)
ZW_BUILD_DIR=$(cd "$3" && pwd)
export ZW_BINARY ZW_DATA_DIR ZW_BUILD_DIR
exec bash "$4" </dev/null
