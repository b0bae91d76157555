#!/usr/bin/env bash
# Usage: bench-help.sh path/to/kestrova-bench
# The benchmark's help is printed at once, and nothing is seeded for it: the temporary folder stays empty.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/tmp"
mkdir -m 700 "$folder/runtime"

output=$(TMPDIR=$folder/tmp XDG_RUNTIME_DIR=$folder/runtime timeout 10 "$1" --help 2>&1) || { echo "--help failed or took too long: $output"; exit 1; }
for option in --seed-only --memory-probe --report --benchmark_filter; do
    grep -q -- "$option" <<<"$output" || { echo "the help does not mention $option: $output"; exit 1; }
done
if leftovers=$(ls -A "$folder/tmp") && [[ -n $leftovers ]]; then
    echo "--help left files behind: $leftovers"
    exit 1
fi
