#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Counts with callgrind the instructions `tessivar-cli query` runs, and fails when a figure is
# more than 10 % over its budget in bench/budgets.json:
#   - startupPlusOneItem: one item text, from process start (database load included) to exit;
#   - perItem: (all test item texts - that one text) / (texts - 1), the cost of one more item.
# Instruction counts do not depend on the machine's load, so the budgets hold in CI; a change
# that needs more raises its budget in the same commit and says why.
# Usage: bench/instructions.sh [BIN_DIR] [BUDGETS]  (default build/default/bin, bench/budgets.json)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-$root/build/default/bin}"
budgets="${2:-$root/bench/budgets.json}"
tolerance=10 # percent

command -v valgrind >/dev/null || { echo "instructions.sh: valgrind is not installed" >&2; exit 2; }
[ -x "$bin/tessivar-cli" ] || { echo "instructions.sh: no $bin/tessivar-cli" >&2; exit 2; }

texts=("$root"/tests/data/items/*.txt "$root"/tests/datagen/coverage/*.txt)
one="$root/tests/data/items/rare-ring.txt"

# Instructions of one run of the command; its output and exit code do not matter (a text
# that is no item gives code 3), only that it ran to the end under callgrind.
instructions() {
    local log
    log=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null || true)
    sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' <<<"$log" | grep . ||
        { echo "instructions.sh: callgrind gave no count for: $*" >&2; echo "$log" | tail -n 5 >&2; exit 2; }
}

budget() { # NAME: its number in the budgets file
    sed -n "s/^ *\"$1\": *\([0-9]*\).*/\1/p" "$budgets" | grep . ||
        { echo "instructions.sh: no budget \"$1\" in $budgets" >&2; exit 2; }
}

budget_startup=$(budget startupPlusOneItem)
budget_item=$(budget perItem)

start=$(date +%s)
single=$(instructions "$bin/tessivar-cli" query "$one")
all=$(instructions "$bin/tessivar-cli" query "${texts[@]}")
per_item=$(((all - single) / (${#texts[@]} - 1)))

failed=0
check() { # NAME FIGURE BUDGET
    local verdict=ok
    if [ "$2" -gt $(($3 * (100 + tolerance) / 100)) ]; then
        verdict="OVER BUDGET (more than $tolerance % over)"
        failed=1
    elif [ "$2" -lt $(($3 * (100 - 2 * tolerance) / 100)) ]; then
        verdict="ok, well under: lower the budget to keep the guard tight"
    fi
    printf '%-20s %12d instructions, budget %12d: %s\n' "$1" "$2" "$3" "$verdict"
}
echo "tessivar-cli query, ${#texts[@]} test item texts (callgrind, $(($(date +%s) - start)) s):"
check startupPlusOneItem "$single" "$budget_startup"
check perItem "$per_item" "$budget_item"
exit $failed
