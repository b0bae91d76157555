#!/usr/bin/env bash
# Usage: check-includes.sh SOURCE-DIR LAYER...
# Plants includes of a later folder, in every spelling that the compiler follows, into a copy of the tree and expects
# the layer check to refuse each; includes that a folder may use must still pass.
set -euo pipefail
source_dir=$1
shift
layers=$(IFS=';' && echo "$*")

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
git -C "$source_dir" ls-files -z --cached --others --exclude-standard -- cmake "$@" |
    (cd "$source_dir" && xargs -0 cp --parents -t "$copy")

check() { (cd "$copy" && cmake "-DLAYERS=$layers" -P cmake/CheckIncludes.cmake >/dev/null 2>&1); }
check || { echo "the tree itself fails the layer check"; exit 1; }

planted=$copy/zudu/common/Planted.cpp
failures=0
refused=(
    '#include "zudu/mainwindow/frmMain.h"'
    '#include <zudu/mainwindow/frmMain.h>'
    '# include "zudu/mainwindow/frmMain.h"'
    '  #  include <zudu/commands/ActionTable.h>'
    '#include "./zudu/mainwindow/frmMain.h"'
    '#include "../mainwindow/frmMain.h"'
    '#include "zudu/common/../mainwindow/frmMain.h"'
    '#include "zudu//mainwindow/frmMain.h"'
    '#include "zudu/./mainwindow/frmMain.h"'
    '#include "/zudu/mainwindow/frmMain.h"'
    '#include /* the window */ "zudu/mainwindow/frmMain.h"'
    '#/**/include "zudu/mainwindow/frmMain.h"'
    '#include \\\n"zudu/mainwindow/frmMain.h"'
    '#inc\\\nlude "zudu/mainwindow/frmMain.h"'
    '#inc\\\r\nlude "zudu/mainwindow/frmMain.h"'
    '%:include "zudu/mainwindow/frmMain.h"'
    '\xEF\xBB\xBF#include "zudu/mainwindow/frmMain.h"'
    '\f#include "zudu/mainwindow/frmMain.h"'
    '#include_next <zudu/mainwindow/frmMain.h>'
    '#import "zudu/mainwindow/frmMain.h"'
    '#define WINDOW "zudu/mainwindow/frmMain.h"\n#include WINDOW'
    '/* [ */\n#include "zudu/mainwindow/frmMain.h"'
    '/* the window\n*/ #include "zudu/mainwindow/frmMain.h"'
    '  /* one */ /* and\n  two */ #include "zudu/mainwindow/frmMain.h"'
    '#define AT a[\n#include "zudu/mainwindow/frmMain.h"'
    '#include "tests/support/Windows.h"'
)
for line in "${refused[@]}"; do
    printf '%b\n' "$line" >"$planted"
    if check; then
        echo "let through: $line"
        failures=$((failures + 1))
    fi
done
rm "$planted"
# A header counts as much as a source file, in any folder of the layer.
planted=$copy/zudu/common/controls/Planted.h
printf '#pragma once\n#include "zudu/mainwindow/frmMain.h"\n' >"$planted"
if check; then
    echo "let through: a header that includes a later folder's"
    failures=$((failures + 1))
fi
allowed=(
    '#include "zudu/common/Loading.h"'
    '#include <ZuduComponents/session/CSession.h>'
    '#include <QString>'
    '#include "zudu/common/Loading.h" // not zudu/mainwindow/frmMain.h'
    '// #include "zudu/mainwindow/frmMain.h"'
    '/* #include "zudu/mainwindow/frmMain.h" */'
    '/*\n#include "zudu/mainwindow/frmMain.h"\n*/'
    '#include "ChoiceBox.h"'
)
for line in "${allowed[@]}"; do
    printf '%b\n' "$line" >"$planted"
    if ! check; then
        echo "refused: $line"
        failures=$((failures + 1))
    fi
done
echo "$failures of $((${#refused[@]} + 1 + ${#allowed[@]})) includes judged wrongly"
((failures == 0))
