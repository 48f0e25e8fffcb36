#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Keeps the layers in order: a file of src/LAYER/ or tests/LAYER/ includes ("LAYER/...")
# only its own layer and the layers below it. Prints every include that breaks the order
# and fails when there is one.
# Usage: check-layers.sh [CHECKOUT]   (default: the checkout this script is in)
set -euo pipefail
top="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$top"

# Lowest first. The two programs share the top rank: neither includes the other.
layers="platform parsing data item trade compare desktop app views tessivar=cli"

git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' | xargs -0 awk -v layers="$layers" '
BEGIN {
    n = split(layers, order, " ")
    for (i = 1; i <= n; i++) {
        m = split(order[i], same, "=")
        for (j = 1; j <= m; j++) rank[same[j]] = i
    }
}
FNR == 1 { split(FILENAME, parts, "/"); own = parts[2] }
/^[ \t]*#[ \t]*include[ \t]*"[a-z_]+\// {
    if (!(own in rank)) next # test support, tools and packaging sit outside the layers
    included = $0
    sub(/^[^"]*"/, "", included)
    sub(/\/.*/, "", included)
    if (!(included in rank)) next
    if (rank[included] > rank[own] || (rank[included] == rank[own] && included != own)) {
        printf "%s:%d: the %s layer includes %s/, which is not below it\n", FILENAME, FNR, own, included
        broken = 1
    }
}
END {
    if (broken) {
        printf "Layers, lowest first: %s\n", layers > "/dev/stderr"
        exit 1
    }
}'
