#!/usr/bin/env bash
# Usage: action-names.sh COMPILER SOURCE-DIR INCLUDE-DIR...
# A menu entry is named in code by an ActionId, made at compile time: a name that the action table holds compiles, a
# misspelt one must not.
set -euo pipefail
compiler=$1
source_dir=$2
shift 2
flags=(-std=c++20 -fsyntax-only -fPIC -x c++ "-I$source_dir")
for dir in "$@"; do
    flags+=("-I$dir")
done

compile() {
    printf '#include "zudu/commands/ActionTable.h"\nvoid run(ActionId);\nvoid f() { run(ActionId("%s")); }\n' "$1" |
        "$compiler" "${flags[@]}" - 2>&1
}

compile mnuFileExit >/dev/null || { echo "a name that the table holds does not compile"; exit 1; }
if output=$(compile mnuFileExitt); then
    echo "a name that the table lacks compiles"
    exit 1
fi
grep -q 'the action table has no entry of this name' <<<"$output" || { echo "$output"; exit 1; }
