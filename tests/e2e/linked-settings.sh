#!/usr/bin/env bash
# A settings file that is a link is written where the link leads; one that leads to the open database is refused with
# a message at the start, and neither the start nor the exit writes over the database. Usage: linked-settings.sh
# path/to/zudu
source "$(dirname "$0")/desktop.sh"

start_desktop
settings=$XDG_CONFIG_HOME/Zudu.ini
mkdir -p "$XDG_CONFIG_HOME" "$HOME/dotfiles"
ln -s ../dotfiles/Zudu.ini "$settings"

# The first start makes the local database, and the settings go to the file in the folder of their own.
start_once "$1"
database=$XDG_DATA_HOME/Zudu/zudu.mdb
[[ -L $settings ]] || fail "the settings link was replaced"
expect_equal LastDatabase "$(sed -n 's/^LastDatabase=//p' "$HOME/dotfiles/Zudu.ini")" "$database"

# Now the link leads to the database itself.
ln -sfn "$database" "$settings"
start_program "$1"
# The refusal comes before the login, in a box of the program's title, as the splash and the window that is not
# connected yet have: the one that is a dialog.
box=
for _ in $(seq $((wait_limit * 10))); do
    for id in $(xdotool search --onlyvisible --name '^Kestrova$' 2>/dev/null || true); do
        if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
            box=$id
        fi
    done
    [[ -z $box ]] || break
    sleep 0.1
done
[[ -n $box ]] || fail "no box refused the settings file"
press_keys "$box" Return
press_in "Please Login - Kestrova" Return
press_in Tip Escape
quit_by_keyboard
expect_program_end
[[ -L $settings ]] || fail "the settings link was replaced"
expect_equal "the check of the file" "$(sqlite3 "$database" 'PRAGMA integrity_check')" ok
expect_equal "the folders of the database" "$(sqlite3 "$database" 'SELECT count(*) FROM Folders WHERE FLD_ParentID = 0')" 5
echo "passed"
