#!/usr/bin/env bash
# Fails when a source file includes a header of a folder it may not reach. The folders of
# src/ are layers, lowest first: the model (records, their readers and writers) sits below
# every screen, and the world checker reaches no screen at all. One pass over every include.
# Usage: check_layers.sh <source folder>
set -uo pipefail
src=${1:?usage: check_layers.sh <source folder>}

# Each folder and the folders it may include besides its own.
allowed='
platform:
base:
format:   base platform
model:    format base platform
ui:       base platform
pickers:  ui model format base platform
editors:  pickers ui model format base platform
menus:    editors pickers ui model format base platform
map:      model format base platform
walk:     map editors pickers ui model format base platform
check:    model format base platform
shell:    walk map check menus editors pickers ui model format base platform
'

cd "$src" || exit 2
grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' . |
    awk -v allowed="$allowed" '
    BEGIN {
        n = split(allowed, rows, "\n")
        for (i = 1; i <= n; ++i) {
            if (split(rows[i], words, /[: ]+/) < 1 || words[1] == "") continue
            known[words[1]] = 1
            for (j = 2; j in words; ++j) if (words[j] != "") may[words[1], words[j]] = 1
        }
    }
    {
        # ./folder/file.cpp:line:#include "target/header.h"
        split($0, parts, ":")
        file = substr(parts[1], 3)
        folder = file; sub(/\/.*/, "", folder)
        header = $0; sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
        target = header; sub(/\/.*/, "", target)
        if (!(folder in known)) {
            if (!(folder in told)) print file ": folder \x27" folder "\x27 has no layer; add it to the table"
            told[folder] = 1; ++faults
        } else if (target != folder && !(target in known)) {
            print file ":" parts[2] ": includes \"" header "\" of folder \x27" target "\x27, which has no layer"; ++faults
        } else if (target != folder && !((folder, target) in may)) {
            print file ":" parts[2] ": includes \"" header "\": " folder " may not include " target; ++faults
        }
    }
    END {
        if (faults) { print faults " include(s) against the layers"; exit 1 }
        print "every include follows the layers"
    }'
