#!/usr/bin/env bash
# Runs every end-to-end scenario (tests/e2e/test_*.sh) against the real program in a
# private tmux server. Usage: run_all.sh BINARY DATA_DIR BUILD_DIR (the build the binary
# comes from, which the installation scenario installs). Fails when any scenario fails.
set -u
if [ $# -ne 3 ]; then
    echo "usage: $0 BINARY DATA_DIR BUILD_DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
ZW_BINARY=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
ZW_DATA_DIR=$(cd "$2" && pwd)
ZW_BUILD_DIR=$(cd "$3" && pwd)
export ZW_BINARY ZW_DATA_DIR ZW_BUILD_DIR

failed=0
for scenario in "$here"/test_*.sh; do
    [ -e "$scenario" ] || continue
    name=$(basename "$scenario" .sh)
    if bash "$scenario" </dev/null; then
        echo "PASS $name"
    else
        echo "FAIL $name"
        failed=1
    fi
done
exit $failed
