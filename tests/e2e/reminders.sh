#!/usr/bin/env bash
# Reminder pop-ups under a window manager: many due at the start stand where no one hides another's text, and a
# contact editor opened then keeps its buttons in sight. Usage: reminders.sh path/to/zudu
source "$(dirname "$0")/desktop.sh"

start_desktop
database=$XDG_DATA_HOME/Zudu/zudu.mdb

# A first start makes the database; twenty alarms of the last minutes of today, each with two lines of text, wait in it
# for the second: more than the column has room for.
start_once "$1"
sqlite3 "$database" "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)
    INSERT INTO Alarms (ALA_FolderID, ALA_Text, ALA_StartDate, ALA_Reminder)
    SELECT (SELECT FLD_ID FROM Folders WHERE FLD_Type = 6 AND FLD_ParentID = 0), 'Alarm number ' || i || char(10) || 'and its second line',
           max(datetime('now', 'localtime', 'start of day'), datetime('now', 'localtime', '-' || (21 - i) || ' minutes')),
           0 FROM n"

start_program "$1"
press_in "Please Login - Kestrova" Return
press_in Tip Escape
# The reminders look once a minute.
for _ in $(seq 900); do
    (($(xdotool search --onlyvisible --name '^Reminder - ' 2>/dev/null | wc -l) >= 3)) && break
    sleep 0.1
done
sleep 1
mapfile -t popups < <(xdotool search --onlyvisible --name '^Reminder - ')
((${#popups[@]} >= 3)) || fail "only ${#popups[@]} pop-ups came"

# Every frame on the screen; where two overlap, the lower one leaves the upper one's title bar and at least a line of
# its text in sight.
frames=()
for popup in "${popups[@]}"; do
    frames+=("$(frame_of "$popup")")
    expect_on_screen "a pop-up" "$popup"
done
for a in "${frames[@]}"; do
    read -r ax ay aw ah <<<"$a"
    for b in "${frames[@]}"; do
        read -r bx by bw bh <<<"$b"
        ((by > ay)) || continue
        ((bx >= ax + aw || bx + bw <= ax || by >= ay + ah)) && continue
        ((by - ay >= 45)) || fail "a pop-up at $bx,$by hides the text of the one at $ax,$ay"
    done
done

# A contact editor opened now stands clear of the pop-ups.
press_in Kestrova Down Down Down ctrl+n
editor=$(window_named Contact)
sleep 0.5
read -r ex ey ew eh < <(frame_of "$editor")
for a in "${frames[@]}"; do
    read -r ax ay aw ah <<<"$a"
    ((ax >= ex + ew || ax + aw <= ex || ay >= ey + eh || ay + ah <= ey)) ||
        fail "the contact editor at $ex,$ey ${ew}x$eh lies under a pop-up at $ax,$ay"
done

# Under a modal window the pop-ups still lie in their order, each lower one above the one before, so that every text
# stays in sight.
expect_popups_in_order() {
    local stacking popup order=() previous=-1 index
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g')
    for popup in "${popups[@]}"; do
        read -r _ y _ _ < <(frame_of "$popup")
        order+=("$y $(printf '0x%x' "$popup")")
    done
    while read -r _ popup; do
        index=$(tr ' ' '\n' <<<"$stacking" | grep -n "^$popup\$" | cut -d: -f1)
        ((index > previous)) || fail "$1: the pop-up $popup lies under the one above it"
        previous=$index
    done < <(printf '%s\n' "${order[@]}" | sort -n)
}
press_keys "$editor" alt+f v
preview=$(window_named "Print Preview")
sleep 0.5
expect_popups_in_order "with the preview open"
press_keys "$preview" Escape
sleep 0.5
expect_popups_in_order "with the preview closed"
press_keys "$editor" Escape

# Dismissed, the lowest pop-up makes room for one that waits, which stands below the others as far down as those did:
# no frame covers the text of the one above it.
popups_by_top() {
    local popup
    for popup in $(xdotool search --onlyvisible --name '^Reminder - ' 2>/dev/null); do
        echo "$(frame_of "$popup") $popup"
    done | sort -n -k2
}
mapfile -t column < <(popups_by_top)
((${#column[@]} < 20)) || fail "all ${#column[@]} pop-ups are shown, none waits"
read -r _ first_top _ _ _ <<<"${column[0]}"
read -r _ second_top _ _ _ <<<"${column[1]}"
step=$((second_top - first_top))
read -r _ _ _ _ lowest <<<"${column[-1]}"
press_keys "$lowest" alt+d
for _ in $(seq $((wait_limit * 10))); do
    ! xdotool search --onlyvisible --name '^Reminder - ' 2>/dev/null | grep -qx "$lowest" &&
        (($(xdotool search --onlyvisible --name '^Reminder - ' 2>/dev/null | wc -l) == ${#column[@]})) && break
    sleep 0.1
done
sleep 1
mapfile -t after < <(popups_by_top)
((${#after[@]} == ${#column[@]})) || fail "${#after[@]} pop-ups after the dismissal, not ${#column[@]}"
previous=
for line in "${after[@]}"; do
    read -r x y w h _ <<<"$line"
    if [[ -n $previous ]]; then
        read -r px py pw ph <<<"$previous"
        ((y - py >= step)) || fail "the pop-up at $x,$y covers the text of the one at $px,$py (the column steps by $step)"
    fi
    previous="$x $y $w $h"
done

quit_by_keyboard
expect_program_end
echo "passed"
