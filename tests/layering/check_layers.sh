#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer. The folders of src/ are
# layers, lowest first; a folder may include its own headers and those of lower layers.
# The record folders form one layer and may include each other; walk and check stand
# side by side above area and include neither the other.
# Usage: check_layers.sh <source folder>
set -uo pipefail
src=${1:?usage: check_layers.sh <source folder>}

declare -A layer=(
    [platform]=0 [ui]=1 [io]=2
    [mobs]=3 [objects]=3 [rooms]=3 [resets]=3
    [area]=4 [walk]=5 [check]=5 [shell]=6
)
# Folders of one layer that may include each other.
shares_layer() { [ "${layer[$1]}" = 3 ] && [ "${layer[$2]}" = 3 ]; }

faults=0
while IFS= read -r -d '' file; do
    folder=${file#"$src"/}
    folder=${folder%%/*}
    if [ -z "${layer[$folder]+set}" ]; then
        echo "$file: folder '$folder' has no layer; add it to $0"
        faults=$((faults + 1))
        continue
    fi
    while IFS= read -r line; do
        number=${line%%:*}
        header=$(sed -E 's/^[^"]*"([^"]+)".*$/\1/' <<<"${line#*:}")
        [[ $header == */* ]] || continue  # beside the file itself
        target=${header%%/*}
        [ "$target" = "$folder" ] && continue
        if [ -z "${layer[$target]+set}" ]; then
            echo "$file:$number: includes \"$header\" of folder '$target', which has no layer"
            faults=$((faults + 1))
        elif [ "${layer[$target]}" -gt "${layer[$folder]}" ] ||
            { [ "${layer[$target]}" = "${layer[$folder]}" ] && ! shares_layer "$folder" "$target"; }; then
            echo "$file:$number: includes \"$header\": $folder may not include $target"
            faults=$((faults + 1))
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
done < <(find "$src" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "$faults" -gt 0 ]; then
    echo "$faults include(s) against the layers"
    exit 1
fi
echo "every include follows the layers"
