#!/usr/bin/env bash
# A day's use from an empty home: log in; add a contact with a birthday, a task due today, an alarm and an event every
# day; get the reminders; print the Today page and the list of events; find the contact; export the contacts, back up
# the file and import them into a new folder; end and start again, with a second copy of the program on the same file
# that notices a contact added in the first; restore the backup. Usage: a-day.sh path/to/zudu
source "$(dirname "$0")/desktop.sh"

# Both reminders and the change watch look once a minute.
wait_limit=${WAIT_LIMIT:-90}
program=$1

start_desktop
end_day() {
    local status=$?
    set +e
    if ((status != 0)); then
        echo "Windows on the screen:" \
            "$(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd "|")" >&2
        # A failure after midnight may come from the checks of today's date, which is read once at the start.
        [[ $(date +%Y-%m-%d) == "$today" ]] || echo "The date changed during the test: run it again." >&2
    fi
    [[ -z ${second_pid:-} ]] || kill "$second_pid" 2>/dev/null
    stop_desktop "$status"
}
trap end_day EXIT

# Types $3 into the window of process $1 titled $2, and goes on to the next box.
type_of() {
    local id
    id=$(window_of "$1" "$2")
    focus_window "$id"
    xdotool type --clearmodifiers --delay 20 "$3"
    xdotool key --clearmodifiers Tab
}

# Clicks a top-level folder of the tree in the main window of process $1: $2 is its place under the root, from 1.
click_folder() {
    local id
    id=$(window_of "$1" Kestrova)
    xdotool windowactivate --sync "$id"
    # The tree's rows are 18 pixels high at the default font, below the menu, the toolbar and the title.
    xdotool mousemove --window "$id" 60 $((97 + 18 * $2)) click 1
}

log_in() {
    press_of "$1" "Please Login - Kestrova" Return
    press_of "$1" Tip Escape
}

# Names the file $3 in the file dialog of process $1 titled $2, and accepts it. The name's box is reached by its key,
# whatever has the focus. The box may offer to complete an existing file's name; then Return only takes the offer, so
# Return is pressed until this dialog is gone (what comes next may have the same title).
choose_file() {
    local id
    id=$(window_of "$1" "$2")
    press_keys "$id" alt+n ctrl+a
    xdotool type --clearmodifiers --delay 20 "$3"
    for _ in $(seq $((wait_limit * 2))); do
        is_shown "$1" "$id" || return 0
        xdotool windowactivate --sync "$id" 2>/dev/null && xdotool key --clearmodifiers Return
        sleep 0.5
    done
    fail "the dialog \"$2\" did not take the file $3"
}

# Whether process $1 shows the window $2. A search is disturbed by a window that closes meanwhile, so a window is gone
# only when two searches a moment apart both miss it.
is_shown() {
    grep -qx "$2" <<<"$(xdotool search --all --onlyvisible --pid "$1" --name . 2>/dev/null)" && return 0
    sleep 0.2
    grep -qx "$2" <<<"$(xdotool search --all --onlyvisible --pid "$1" --name . 2>/dev/null)"
}

wait_for_file() {
    for _ in $(seq $((wait_limit * 10))); do
        [[ -s $1 ]] && return
        sleep 0.1
    done
    fail "no file at $1"
}

# A PDF file is whole once it ends with its end-of-file mark.
wait_for_pdf() {
    for _ in $(seq $((wait_limit * 10))); do
        [[ $(tail -c 8 "$1" 2>/dev/null) == *%%EOF* ]] && return
        sleep 0.1
    done
    fail "no whole PDF file at $1"
}

# A contact named $2 $3, with today as the birthday unless $4 is "no birthday": the Miscellaneous page, Birth Date; the
# date proposed is today.
add_contact() {
    press_of "$1" Kestrova ctrl+n
    local id
    id=$(window_of "$1" Contact)
    focus_window "$id"
    xdotool type --clearmodifiers --delay 20 "$2"
    xdotool key --clearmodifiers Tab
    xdotool type --clearmodifiers --delay 20 "$3"
    [[ ${4:-} == "no birthday" ]] || xdotool key --clearmodifiers --delay 50 alt+m alt+b
    xdotool key --clearmodifiers alt+o
}


database=$XDG_DATA_HOME/Zudu/zudu.mdb
today=$(date +%Y-%m-%d)

# Prints what the window of process $1 titled $2 offers after the keys $3, to the PDF file $4 (the proposed name).
print_to_pdf() {
    local printout=$HOME/$4.pdf
    press_of "$1" "$2" $3
    press_of "$1" "Print Setup" Down Return
    press_of "$1" "Print to PDF File" Return
    wait_for_pdf "$printout"
    pdftotext "$printout" -
}

expect_in() {
    grep -qF -- "$3" <<<"$2" || fail "$1 lacks \"$3\": $2"
}

# Reminders are looked for once a minute from the program's start, and each one that is due opens a pop-up of its own
# above the other windows. So the steps between two looks are kept short, and the script waits for each look at which
# it expects reminders: it dismisses $2 pop-ups of process $1 as they come.
dismiss_reminders() {
    local id dismissed=0
    for _ in $(seq $((wait_limit * 10))); do
        ((dismissed < $2)) || return 0
        id=$(popups_of "$1" | head -n 1) || true
        if [[ -n $id ]]; then
            xdotool windowactivate --sync "$id" key --clearmodifiers alt+d
            for _ in $(seq $((wait_limit * 10))); do
                grep -qx "$id" <<<"$(popups_of "$1")" || break
                sleep 0.1
            done
            dismissed=$((dismissed + 1))
        fi
        sleep 0.1
    done
    fail "$dismissed of $2 reminders came"
}

# The visible reminder pop-ups of process $1, for occurrences of today.
popups_of() {
    xdotool search --all --onlyvisible --pid "$1" --name "^Reminder - $today\$" 2>/dev/null
}

# How many events were announced: each pop-up marks its event as seen by the user.
announced_count() {
    sqlite3 "$database" 'SELECT count(*) FROM ViewedEvents'
}

# The events of type $1 (B for birthdays, T for the due dates of tasks) that were announced today, by their text.
announced() {
    sqlite3 "$database" "SELECT group_concat(EVE_Text, '|') FROM (SELECT EVE_Text FROM Events JOIN ViewedEvents ON \
        VE_EventID = EVE_ID WHERE EVE_Type = '$1' AND date(VE_Date) = '$today' ORDER BY EVE_ID)"
}

# The first day: folders are Alarms, Calendar, Contacts, Notes, Tasks under the root. What the first look for reminders
# announces comes first.
start_program "$program"
log_in "$program_pid"
click_folder "$program_pid" 3
add_contact "$program_pid" Ada Lovelace
# A task due today: the Due Date box proposes today once it is ticked.
click_folder "$program_pid" 5
press_of "$program_pid" Kestrova ctrl+n
type_of "$program_pid" Task "Call the plumber"
press_of "$program_pid" "Call the plumber" alt+d alt+o
# An alarm a year from now, which stays quiet today: the date box has the focus after the text, on the year.
click_folder "$program_pid" 1
press_of "$program_pid" Kestrova ctrl+n
type_of "$program_pid" Alarm "Water the plants"
press_of "$program_pid" "Water the plants" Up alt+o
# An event every day from now, from the calendar's list of events: View, Calendar View, Events List; Events, New.
click_folder "$program_pid" 2
press_of "$program_pid" Kestrova alt+v l e
press_of "$program_pid" Kestrova alt+e n
# The title follows the text once the page changes. Back on the first page: the recurrence page has its own Alt+O.
id=$(window_of "$program_pid" Event)
focus_window "$id"
xdotool type --clearmodifiers --delay 20 "Morning walk"
xdotool key --clearmodifiers ctrl+Tab
press_of "$program_pid" "Morning walk" alt+d ctrl+shift+Tab alt+o
for _ in $(seq $((wait_limit * 10))); do
    [[ $(sqlite3 "$database" "SELECT count(*) FROM Events WHERE EVE_Text = 'Morning walk'") == 1 ]] && break
    sleep 0.1
done

# A minute after the start the birthday and the task's due date are announced; a new event has no reminder. The
# pop-ups leave the keyboard where it was: a note begun before them is typed on and saved by its own keys.
click_folder "$program_pid" 4
press_of "$program_pid" Kestrova ctrl+n
id=$(window_of "$program_pid" Note)
focus_window "$id"
xdotool type --clearmodifiers --delay 20 "Seeds"
for _ in $(seq $((wait_limit * 10))); do
    (($(popups_of "$program_pid" | wc -l) >= 2)) && break
    sleep 0.1
done
xdotool type --clearmodifiers --delay 20 " to sow"
xdotool key --clearmodifiers alt+o
for _ in $(seq $((wait_limit * 10))); do
    [[ $(sqlite3 "$database" "SELECT count(*) FROM Notes WHERE NOT_Title = 'Seeds to sow'") == 1 ]] && break
    sleep 0.1
done
expect_equal "the note typed while the reminders came" \
    "$(sqlite3 "$database" "SELECT group_concat(NOT_Title, '|') FROM Notes")" "Seeds to sow"
click_folder "$program_pid" 2
dismiss_reminders "$program_pid" 2
expect_equal "the events announced" "$(announced_count)" 2
expect_equal "the birthday announced" "$(announced B)" "Ada Lovelace's Birthday"
expect_equal "the due date announced" "$(announced T)" "Call the plumber Due Date"

# The list of events, printed: Events, Print Events List.
events=$(print_to_pdf "$program_pid" Kestrova "alt+e l" "Events List")
expect_in "the printout of the events" "$events" "Morning walk"
# The Today page, printed: File, Print while it is shown. The alarm is not today.
press_of "$program_pid" Kestrova alt+y
today_page=$(print_to_pdf "$program_pid" Kestrova ctrl+p "Zudu Today")
for expected in "Ada Lovelace's Birthday" "Morning walk" "Call the plumber"; do
    expect_in "the printout of the Today page" "$today_page" "$expected"
done
[[ $today_page != *"Water the plants"* ]] || fail "the Today page shows next year's alarm: $today_page"

# Find the contact by first name, in the whole database.
click_folder "$program_pid" 3
press_of "$program_pid" Kestrova ctrl+f
press_of "$program_pid" "Find Item" alt+a
press_of "$program_pid" Criteria Tab
xdotool type --clearmodifiers --delay 20 Ada
xdotool key --clearmodifiers Return
press_of "$program_pid" "Find Item" alt+f
# The list of matches shows only where something matched; it stays open, and out of the way.
window_of "$program_pid" "Matches List" >/dev/null
press_of "$program_pid" "Find Item" Escape

# Export the contacts as comma-separated values: File, Export Current Folder; the format, the path, Export.
press_of "$program_pid" Kestrova alt+f e
press_of "$program_pid" Export alt+f c alt+p
xdotool type --clearmodifiers --delay 20 "$HOME/contacts.csv"
xdotool key --clearmodifiers Return
wait_for_file "$HOME/contacts.csv"
# The line of field names, then the contact's.
expect_in "the export" "$(sed -n 2p "$HOME/contacts.csv")" '"Lovelace","Ada"'

# A backup of the day so far: File, Backup Database.
press_of "$program_pid" Kestrova alt+f k
choose_file "$program_pid" "Backup Database" "$HOME/backup.mdb"
wait_for_file "$HOME/backup.mdb"
for _ in $(seq $((wait_limit * 10))); do
    [[ $(sqlite3 "$HOME/backup.mdb" 'SELECT count(*) FROM Contacts' 2>/dev/null) == 1 ]] && break
    sleep 0.1
done
expect_equal "the contacts in the backup" "$(sqlite3 "$HOME/backup.mdb" 'SELECT count(*) FROM Contacts')" 1

# A new folder for contacts: File, Folder, New Folder.
press_of "$program_pid" Kestrova alt+f f n
type_in Folder "Imported"
press_of "$program_pid" Folder Return
# Import the file there: File, Import In Current Folder; the folder, under Contacts; the type, the file, then the
# fields paired by name.
press_of "$program_pid" Kestrova alt+f i
press_of "$program_pid" "Folder Select" C o n Right Down
xdotool key Return
press_of "$program_pid" "Importing contacts into folder Imported" alt+s c
# The browse button has no key of its own: a click, at its place at the right end of the file's row.
id=$(window_of "$program_pid" "Importing contacts into folder Imported")
eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(WIDTH|HEIGHT)=')"
xdotool mousemove --window "$id" $((WIDTH - 51)) 50 click 1
choose_file "$program_pid" Open "$HOME/contacts.csv"
# Each list finds what is typed into it; the button between them pairs the two. Alt+O is also the OK button's: the
# source list is reached backwards from the destination list, past the two buttons.
for field in "Last Name" "First Name" "Birth Date"; do
    press_of "$program_pid" "Importing contacts into folder Imported" alt+d
    sleep 0.5
    xdotool type --clearmodifiers --delay 20 "$field"
    xdotool key --clearmodifiers --delay 50 shift+Tab shift+Tab shift+Tab
    sleep 0.5
    xdotool type --clearmodifiers --delay 20 "$field"
    xdotool key --clearmodifiers --delay 50 Tab space
done
# Enter would pair again: a click on OK, at the bottom right, left of Cancel.
eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(WIDTH|HEIGHT)=')"
xdotool mousemove --window "$id" $((WIDTH - 137)) $((HEIGHT - 27)) click 1
press_of "$program_pid" "Import report" Return
expect_equal "the imported contact" "$(sqlite3 "$database" "SELECT CNT_FirstName || ' ' || CNT_LastName || ' ' || \
    date(CNT_BirthDate) FROM Contacts JOIN Folders ON FLD_ID = CNT_FolderID WHERE FLD_Name = 'Imported'")" \
    "Ada Lovelace $today"
# The imported contact's birthday is announced at the next look. Then the day ends.
dismiss_reminders "$program_pid" 1
expect_equal "the events announced" "$(announced_count)" 3
expect_equal "the birthdays announced" "$(announced B)" "Ada Lovelace's Birthday|Ada Lovelace's Birthday"
quit_by_keyboard "$program_pid"
expect_program_end

expect_equal "the check of the file" "$(sqlite3 "$database" 'PRAGMA integrity_check')" ok
expect_equal "the task and its due date" \
    "$(sqlite3 "$database" "SELECT TSK_Name || ' ' || date(TSK_DueDate) FROM Tasks")" "Call the plumber $today"
next_year=$(date -d "$today +1 year" +%Y-%m-%d)
expect_equal "the alarm and its date" \
    "$(sqlite3 "$database" "SELECT ALA_Text || ' ' || date(ALA_StartDate) FROM Alarms")" "Water the plants $next_year"
expect_equal "the event and its recurrence" "$(sqlite3 "$database" \
    "SELECT count(*) FROM Events WHERE EVE_Text = 'Morning walk' AND EVE_RecurrenceID > 0")" 1

# The next start, with a second copy on the same file that looks for changes every minute.
echo ListRefreshInterval=1 >>"$XDG_CONFIG_HOME/Zudu.ini"
start_program "$program"
first=$program_pid
log_in "$first"
"$program" >"$test_home/second.log" 2>&1 &
second_pid=$!
log_in "$second_pid"
click_folder "$second_pid" 3

# A contact without a birthday, which would be announced at the next look, in either copy.
click_folder "$first" 3
add_contact "$first" Grace Hopper "no birthday"
for _ in $(seq $((wait_limit * 10))); do
    [[ $(sqlite3 "$database" 'SELECT count(*) FROM Contacts') == 3 ]] && break
    sleep 0.1
done
expect_equal "the contacts, one of them imported" "$(sqlite3 "$database" 'SELECT count(*) FROM Contacts')" 3

# Within the minute the second copy notices the change and asks to show it; then its printout lists both contacts.
press_of "$second_pid" "Database conflict" Return
printout=$(print_to_pdf "$second_pid" Kestrova "alt+c p" "Contact List")
expect_in "the second copy's printout of the contacts" "$printout" Lovelace
expect_in "the second copy's printout of the contacts" "$printout" Hopper

quit_by_keyboard "$second_pid"
timeout "$wait_limit" tail --pid="$second_pid" -f /dev/null || fail "the second copy did not end"
wait "$second_pid" || fail "the second copy ended badly"
second_pid=

# By now both copies have had their first look for reminders: what was announced before the end is not announced again.
[[ -z $(popups_of "$first") ]] || fail "a reminder was announced again after the start"
expect_equal "the events announced after the start" "$(announced_count)" 3

# Restore the backup, with only this copy on the file: the new folder, what came into it and the second contact are
# gone, and what the backup holds was announced before it was made.
press_of "$first" Kestrova alt+f r
# The file dialog has the question's title: it comes once the question has gone.
id=$(window_of "$first" "Restore Database")
press_of "$first" "Restore Database" alt+y
for _ in $(seq $((wait_limit * 10))); do
    is_shown "$first" "$id" || break
    sleep 0.1
done
choose_file "$first" "Restore Database" "$HOME/backup.mdb"
press_of "$first" "Restore Database" Return
press_of "$first" "Please Login - Kestrova" Return
expect_equal "the folders after the restore" \
    "$(sqlite3 "$database" "SELECT count(*) FROM Folders WHERE FLD_Name = 'Imported'")" 0
expect_equal "the contacts after the restore" "$(sqlite3 "$database" "SELECT count(*) FROM Contacts")" 1
expect_equal "the events announced in the backup" "$(announced_count)" 2
quit_by_keyboard "$first"
expect_program_end
expect_equal "the check of the file at the end" "$(sqlite3 "$database" 'PRAGMA integrity_check')" ok
echo "passed"
