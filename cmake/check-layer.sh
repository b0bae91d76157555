#!/usr/bin/env bash
# Usage: check-layer.sh RULES COMMAND...
# Runs the compile command COMMAND, then reads the dependency file that the compiler wrote, which names every file that
# it included, however the include was spelt. The object fails when one of those files lies in the source tree outside
# the folders that RULES allows. RULES holds the source folder, the build folder, the folder of the target, and then
# the folders it may include, one a line; the build folder's own files are always allowed.
set -uo pipefail
rules=$1
shift
"$@" || exit

depfile='' output=''
arguments=("$@")
for ((i = 0; i + 1 < ${#arguments[@]}; i++)); do
    case ${arguments[i]} in
    -MF) depfile=${arguments[i + 1]} ;;
    -o) output=${arguments[i + 1]} ;;
    esac
done
if [[ -z $depfile || ! -f $depfile ]]; then
    echo "check-layer.sh: the command writes no dependency file: $*" >&2
    exit 1
fi

{
    read -r root
    read -r build
    read -r layer
    mapfile -t allowed
} <"$rules"

# The first word names the object; a backslash at the end of a line continues it, and one before a blank keeps the
# blank in the path.
mapfile -t included < <(sed 's/\\$//; s/\\ /\x01/g' "$depfile" | tr -s ' \t' '\n' | sed '/^$/d; /:$/d' | tr '\001' ' ')
wrong=()
while read -r path; do
    [[ $path == "$root"/* && $path != "$build"/* ]] || continue
    relative=${path#"$root"/}
    permitted=false
    for folder in "${allowed[@]}"; do
        [[ $relative == "$folder"/* ]] && permitted=true && break
    done
    $permitted || wrong+=("$relative")
done < <(realpath -m -- "${included[@]}")

((${#wrong[@]} == 0)) && exit 0
source=$(realpath -m -- "${included[0]}")
source=${source#"$root"/}
for file in "${wrong[@]}"; do
    if [[ $source == *.headers.cpp ]]; then
        echo "$layer may not include $file, which one of its headers includes (see $source)" >&2
    else
        echo "$source: $layer may not include $file, directly or through a header" >&2
    fi
done
[[ -n $output && -f $output ]] && rm -f -- "$output"
exit 1
