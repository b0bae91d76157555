#!/usr/bin/env bash
# The installed program: installs a build into a new prefix, checks what is there, and starts it from there in an
# empty home, watching which files it opens. Nothing may come from the build or the source folder.
# Usage: installed.sh BUILD-FOLDER      installs the build with `cmake --install` into a temporary prefix
#        installed.sh --deb PACKAGE     unpacks the Debian package into a temporary folder, after a look at its
#                                       control fields
source "$(dirname "$0")/desktop.sh"

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
if [[ ${1:-} == --deb ]]; then
    [[ $(dpkg-deb -f "$2" Package) == kestrova ]] || fail "$2 is not the package"
    depends=$(dpkg-deb -f "$2" Depends)
    # What the programs link, found by dpkg-shlibdeps, and what they start by name.
    for package in libqt6widgets6 libqt6multimedia6 libqt6serialport6 libsqlite3-0 libsodium23 libical3 libmdb3 xdg-utils; do
        [[ ,$depends, =~ [,\ ]$package[,\ ] ]] || fail "the package does not depend on $package: $depends"
    done
    dpkg-deb -x "$2" "$unpacked"
    prefix=$unpacked/usr
else
    build_dir=$(cd "$1" && pwd)
    prefix=$unpacked
    output=$(cmake --install "$build_dir" --prefix "$prefix" 2>&1) || fail "cmake --install: $output"
fi

for file in bin/zudu bin/kestrova-jet-dump bin/kestrova-player lib/kestrova/libZuduComponents.so \
    lib/kestrova/libZuduIO.so share/kestrova/tips.txt share/kestrova/today.htm share/kestrova/splash.svg \
    share/kestrova/kestrova.svg share/kestrova/reminder.wav share/kestrova/manual/index.md \
    share/applications/kestrova.desktop share/icons/hicolor/scalable/apps/kestrova.svg; do
    [[ -f $prefix/$file && ! -L $prefix/$file ]] || fail "$file is not installed"
done
links=$(find "$prefix" -type l)
[[ -z $links ]] || fail "links are installed, which may point outside the tree: $links"
desktop-file-validate "$prefix/share/applications/kestrova.desktop" || fail "the desktop entry is not valid"

# Libraries are found through run paths relative to the file, so that the tree can be moved.
for file in "$prefix"/bin/* "$prefix"/lib/kestrova/*; do
    runpath=$(readelf -d "$file" | sed -n 's/.*(R\(UN\)\?PATH).*\[\(.*\)\]/\2/p')
    [[ $runpath == '' || $runpath == '$ORIGIN'* ]] || fail "$file has the run path $runpath"
done

start_desktop
# The program runs as the child of strace, which does not end it when it is killed itself.
stop_all() {
    local status=$?
    set +e
    [[ -z ${program_pid:-} ]] || kill $(ps -o pid= --ppid "$program_pid") 2>/dev/null
    rm -rf "$unpacked"
    stop_desktop "$status"
}
trap stop_all EXIT
trace=$test_home/files.log
cd /
start_program strace -f --seccomp-bpf -qq -e trace=openat,execve -e status=successful -o "$trace" "$prefix/bin/zudu"

press_in "Please Login - Kestrova" Return
window_named Tip >/dev/null
quit_by_keyboard
expect_program_end

[[ -f $XDG_DATA_HOME/Zudu/zudu.mdb ]] || fail "no local database was made"
# The loader names libraries by their run path, bin/../lib/kestrova.
files=$(sed -n 's/^[0-9]* *\(openat(AT_FDCWD\|execve(\), *"\([^"]*\)".*/\2/p' "$trace" | xargs -d '\n' realpath -m | sort -u)
for file in lib/kestrova/libZuduComponents.so lib/kestrova/libZuduIO.so share/kestrova/kestrova.svg \
    share/kestrova/tips.txt share/kestrova/today.htm; do
    grep -qxF "$prefix/$file" <<<"$files" || fail "the program did not open $prefix/$file"
done
outside=$(grep -F -e "$source_dir/" ${build_dir:+-e "$build_dir/"} <<<"$files" || true)
[[ -z $outside ]] || fail "the program used files of the build: $outside"
echo "passed"
