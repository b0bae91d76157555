#!/usr/bin/env bash
# Usage: check-includes.sh SOURCE-DIR BUILD-DIR LAYER...
# Plants includes of a later folder, in every spelling that the compiler follows, into a copy of the tree, compiles each
# with the command of a zudu/common object through the layer check, and expects the check to refuse it; includes that
# the folder may use must still pass. Then it looks that the build compiles every folder's objects and headers so.
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A path with a blank, which the compiler's dependency file escapes.
copy="$(realpath "$work")/the tree"
mkdir "$copy"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard -- cmake tests/support "$@" |
    (cd "$source_dir" && xargs -0 cp --parents -t "$copy")

# The compile command of one object of zudu/common, on the copy, preprocessing only; warnings stay warnings, so that
# only the layer check can refuse what the compiler follows.
mapfile -t command < <(python3 - "$build_dir/compile_commands.json" "$source_dir" "$copy" <<'EOF'
import json, shlex, sys
commands, source, copy = sys.argv[1:]
entry = next(e for e in json.load(open(commands)) if e["file"] == source + "/zudu/common/Loading.cpp")
words = shlex.split(entry["command"])
words = [("-I" + copy) if w == "-I" + source else w for w in words]
at = words.index("-o")
print("\n".join(words[:at] + ["-Wno-error", "-E"]))
EOF
)
sed "1s|.*|$copy|" "$build_dir/layers/zudu_common.rules" >"$work/rules"

# Runs the check on `file`, under the rules of zudu/common or those given; its messages go to $work/messages.
check() {
    local file=$1 rules=${2:-$work/rules}
    (cd "$build_dir" && "$source_dir/cmake/check-layer.sh" "$rules" "${command[@]}" \
        -MD -MT out -MF "$work/out.d" -o "$work/out.i" -c "$file") >"$work/messages" 2>&1
}
# A refused object must not stay behind, or the next build would take it as up to date.
refused_by_layer() { ! check "$@" && grep -q "may not include" "$work/messages" && [[ ! -e $work/out.i ]]; }

failures=0
planted=$copy/zudu/common/Planted.cpp
check_line() {
    local expected=$1 line=$2
    printf '%b\n' "$line" >"$planted"
    if [[ $expected == refused ]] && ! refused_by_layer "$planted"; then
        echo "let through: $line"
        failures=$((failures + 1))
    elif [[ $expected == allowed ]] && ! check "$planted"; then
        echo "refused: $line"
        cat "$work/messages"
        failures=$((failures + 1))
    fi
}

refused=(
    '#include "zudu/mainwindow/frmMain.h"'
    '#include <zudu/mainwindow/frmMain.h>'
    '  #  include <zudu/commands/ActionTable.h>'
    '#include "./zudu/mainwindow/frmMain.h"'
    '#include "../mainwindow/frmMain.h"'
    '#include "zudu/common/../mainwindow/frmMain.h"'
    '#include "zudu//mainwindow/frmMain.h"'
    "#include \"$copy/zudu/mainwindow/frmMain.h\""
    '#include /* the window */ "zudu/mainwindow/frmMain.h"'
    '#/**/include "zudu/mainwindow/frmMain.h"'
    '#inc\\\nlude "zudu/mainwindow/frmMain.h"'
    '#inc\\\r\nlude "zudu/mainwindow/frmMain.h"'
    '%:include "zudu/mainwindow/frmMain.h"'
    '\xEF\xBB\xBF#include "zudu/mainwindow/frmMain.h"'
    '\f#include "zudu/mainwindow/frmMain.h"'
    '#include_next <zudu/mainwindow/frmMain.h>'
    '#import "zudu/mainwindow/frmMain.h"'
    '#define WINDOW "zudu/mainwindow/frmMain.h"\n#include WINDOW'
    '#define WINDOW(name) #name\n#include WINDOW(zudu/mainwindow/frmMain.h)'
    '/* the window\n*/ #include "zudu/mainwindow/frmMain.h"'
    'const char* const text = R"(\n/*)";\n#include "zudu/mainwindow/frmMain.h"'
    'const char* const text = R"(\n/*)";\n#include "../mainwindow/frmMain.h"'
    '#include "tests/support/Windows.h"'
)
allowed=(
    '#include "zudu/common/Loading.h"'
    '#include "Loading.h"'
    '#include <ZuduComponents/session/CSession.h>'
    '#include <QString>'
    '#define OWN "zudu/common/Loading.h"\n#include OWN'
    '// #include "zudu/mainwindow/frmMain.h"'
    '/*\n#include "zudu/mainwindow/frmMain.h"\n*/'
    'const char* const text = R"(\n#include "zudu/mainwindow/frmMain.h"\n)";'
)
for line in "${refused[@]}"; do check_line refused "$line"; done
for line in "${allowed[@]}"; do check_line allowed "$line"; done
rm "$planted"

# A header is judged by its own folder, in the file of the folder's headers that the build compiles, even where no
# object of the folder includes it.
headers=$build_dir/layers/zudu_common.headers.cpp
expected=$(find "$source_dir/zudu/common" -name '*.h' | sort)
listed=$(sed -n 's/^#include "\(.*\)"$/\1/p' "$headers" | sort)
if [[ $listed != "$expected" ]]; then
    echo "the headers compiled for zudu/common are not the folder's"
    failures=$((failures + 1))
fi
printf '#pragma once\n#include "zudu/mainwindow/frmMain.h"\n' >"$copy/zudu/common/controls/Planted.h"
{
    sed "s|\"$source_dir/|\"$copy/|" "$headers"
    echo "#include \"$copy/zudu/common/controls/Planted.h\""
} >"$copy/zudu/common/Headers.cpp"
if ! refused_by_layer "$copy/zudu/common/Headers.cpp"; then
    echo "let through: a header that includes a later folder's"
    failures=$((failures + 1))
fi

# A later folder whose name begins with that of an allowed one is not allowed with it.
sed "1s|.*|$copy|" "$build_dir/layers/platform_jet.rules" >"$work/jet.rules"
printf '#pragma once\n' >"$copy/platform/jethelper/Planted.h"
printf '#include "platform/jethelper/Planted.h"\n' >"$copy/platform/jet/Planted.cpp"
if ! refused_by_layer "$copy/platform/jet/Planted.cpp" "$work/jet.rules"; then
    echo "let through: platform/jet including platform/jethelper"
    failures=$((failures + 1))
fi

# Every folder's objects go through the check, under the rules of their own folder.
for layer in "$@"; do
    if ! grep -qx "$layer" <(sed -s -n 3p "$build_dir"/layers/*.rules); then
        echo "no target of $layer is checked"
        failures=$((failures + 1))
    fi
done
for rules in "$build_dir"/layers/*.rules; do
    target=$(basename "$rules" .rules)
    if ! grep -A3 "^rule CXX_COMPILER__${target}_" "$build_dir/CMakeFiles/rules.ninja" |
        grep -q "check-layer.sh $rules "; then
        echo "the objects of $target are not compiled through the check"
        failures=$((failures + 1))
    fi
done

# Without ccache the check runs the compiler itself, with no empty word before it.
cmake -S "$source_dir" -B "$work/plain" -G Ninja -DCCACHE=OFF >/dev/null
launched=$(grep -o 'check-layer\.sh [^ ]*\.rules [^ ]*' "$work/plain/CMakeFiles/rules.ninja")
if [[ -z $launched ]] || grep -v ' /[^ ]*$' <<<"$launched"; then
    echo "without ccache the objects are not compiled through the check"
    failures=$((failures + 1))
fi

echo "$failures of $((${#refused[@]} + ${#allowed[@]} + 3)) includes judged wrongly, or targets left unchecked"
((failures == 0))
