# Helpers for the tests that run the real program on a virtual X display with a window manager.
# Source this file; then `start_desktop`, `start_program`, and the steps below. Every wait has a time limit.

set -euo pipefail

wait_limit=${WAIT_LIMIT:-30}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# A new, empty home and an X display of its own, both removed when the test ends.
start_desktop() {
    test_home=$(mktemp -d)
    export HOME=$test_home XDG_CONFIG_HOME=$test_home/.config XDG_DATA_HOME=$test_home/.local/share
    export XDG_RUNTIME_DIR=$test_home/runtime
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    trap stop_desktop EXIT

    # Made here, not by the redirection of the job below, which may come after the first look at it.
    : >"$test_home/display"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$test_home/display" >"$test_home/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local number=
    for _ in $(seq $((wait_limit * 10))); do
        number=$(cat "$test_home/display")
        [[ -z $number ]] || break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$test_home/xvfb.log")"
        sleep 0.1
    done
    [[ -n $number ]] || fail "Xvfb gave no display"
    export DISPLAY=:$number

    start_session_bus

    openbox --sm-disable >"$test_home/openbox.log" 2>&1 &
    openbox_pid=$!
    # A program that maps its windows before the window manager has taken the display may never have them activated.
    for _ in $(seq $((wait_limit * 10))); do
        wmctrl -m >/dev/null 2>&1 && return
        kill -0 "$openbox_pid" 2>/dev/null || fail "openbox did not start: $(cat "$test_home/openbox.log")"
        sleep 0.1
    done
    fail "openbox did not take the display"
}

# No session bus to find. Without an address, a program that asks for the bus (Qt does, for accessibility) has one
# launched for it where dbus-launch is installed, and that bus outlives the program: a test waiting for the program's
# end under strace would wait for it too. A bus of the test's own would start the desktop's accessibility services.
start_session_bus() {
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$test_home/runtime/no-bus
}

# Ends what start_desktop started. The status of the test is $1, or else that of the last command.
stop_desktop() {
    local status=${1:-$?}
    [[ -z ${program_pid:-} ]] || kill "$program_pid" 2>/dev/null || true
    [[ -z ${openbox_pid:-} ]] || kill "$openbox_pid" 2>/dev/null || true
    [[ -z ${xvfb_pid:-} ]] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    if ((status != 0)) && [[ -f $test_home/program.log ]]; then
        echo "--- program output" >&2
        cat "$test_home/program.log" >&2
    fi
    rm -rf "$test_home"
}

start_program() {
    "$@" >"$test_home/program.log" 2>&1 &
    program_pid=$!
}

# Starts the program $1, logs in, closes the tip and quits: the first start makes the local database.
start_once() {
    start_program "$1"
    press_in "Please Login - Kestrova" Return
    press_in Tip Escape
    quit_by_keyboard
    expect_program_end
}

# The ID of the first visible window that `xdotool search` finds with the options that follow $1, once there is one;
# $1 names the window for the failure.
first_window() {
    local what=$1 id
    shift
    for _ in $(seq $((wait_limit * 10))); do
        # A window that closes while xdotool looks through the windows makes it fail; the next round looks again.
        id=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1) || true
        if [[ -n $id ]]; then
            echo "$id"
            return
        fi
        sleep 0.1
    done
    fail "no window $what appeared"
}

# The ID of the visible window whose title is exactly $1, once there is one.
window_named() {
    first_window "\"$1\"" --name "^$1\$"
}

# The same, of process $1 only: the window titled $2.
window_of() {
    first_window "\"$2\" of process $1" --all --pid "$1" --name "^$2\$"
}

# Brings the window $1 to the front with the focus. A window that was asked to come forward before may still take the
# focus back, so this waits until the window has kept it a moment.
focus_window() {
    local id=$1
    for _ in $(seq $((wait_limit * 10))); do
        xdotool windowactivate --sync "$id" 2>/dev/null || true
        sleep 0.1
        [[ $(xdotool getactivewindow 2>/dev/null) == "$id" ]] && return
    done
    fail "the window $id did not keep the focus"
}

# Brings the window $1 to the front and presses the keys that follow, one after another.
press_keys() {
    local id=$1
    shift
    focus_window "$id"
    xdotool key --clearmodifiers --delay 50 "$@"
}

# Presses the keys that follow $1 in the window titled $1.
press_in() {
    local id
    id=$(window_named "$1")
    shift
    press_keys "$id" "$@"
}

# Presses the keys that follow $2 in the window of process $1 titled $2.
press_of() {
    local id
    id=$(window_of "$1" "$2")
    shift 2
    press_keys "$id" "$@"
}

# The ID of a visible window titled $1 other than window $2, once there is one: a box that shares its title with the
# main window. The options that follow narrow the search, such as to one process.
other_window_named() {
    local title=$1 excluded=$2 id
    shift 2
    for _ in $(seq $((wait_limit * 10))); do
        id=$(xdotool search --onlyvisible "$@" --name "^$title\$" 2>/dev/null | grep -vx "$excluded" | head -n 1) || true
        if [[ -n $id ]]; then
            echo "$id"
            return
        fi
        sleep 0.1
    done
    fail "no second window \"$title\" appeared"
}

# Presses the keys that follow $2 in the box titled $1 that is not window $2, once it has come: a box that shares its
# title with the window that asked it.
answer_box() {
    local box
    box=$(other_window_named "$1" "$2")
    shift 2
    press_keys "$box" "$@"
}

# Ctrl+Q in the main window, of process $1 where given, and Return in the question whether to exit, which must come.
# The keys go to the question's own window: it may show before it has the focus.
quit_by_keyboard() {
    local main question search=()
    if [[ -n ${1:-} ]]; then
        search=(--all --pid "$1")
        main=$(window_of "$1" Kestrova)
    else
        main=$(window_named Kestrova)
    fi
    press_keys "$main" ctrl+q
    question=$(other_window_named Kestrova "$main" "${search[@]}")
    press_keys "$question" Return
}

type_in() {
    local id
    id=$(window_named "$1")
    focus_window "$id"
    xdotool type --clearmodifiers --delay 20 "$2"
}

# Waits for the program to end and fails unless it ended well.
expect_program_end() {
    local status=0
    timeout "$wait_limit" tail --pid="$program_pid" -f /dev/null || fail "the program did not end"
    wait "$program_pid" || status=$?
    program_pid=
    ((status == 0)) || fail "the program ended with status $status"
}

# The stored value of a setting, empty when absent.
setting() {
    sed -n "s/^$1=//p" "$XDG_CONFIG_HOME/Zudu.ini"
}

# The left, top, width and height of the frame that the window manager draws around window $1.
frame_of() {
    local parent
    parent=$(xwininfo -children -id "$1" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    xwininfo -id "$parent" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width/ {w = $2} /Height/ {h = $2} END {print x, y, w, h}'
}

# Waits until the frame of window $1 has stopped moving: a window may still be put in its place after it shows.
wait_settled() {
    local before now
    before=$(frame_of "$1")
    for _ in $(seq $((wait_limit * 5))); do
        sleep 0.2
        now=$(frame_of "$1")
        [[ $now == "$before" ]] && return
        before=$now
    done
    fail "the window $1 did not come to rest"
}

# Whether the frame of window $1 stands centred over that of window $2, within a pixel or two.
centred_over() {
    local x y w h px py pw ph
    read -r x y w h < <(frame_of "$1")
    read -r px py pw ph < <(frame_of "$2")
    (((x + w / 2 - px - pw / 2) ** 2 <= 4 && (y + h / 2 - py - ph / 2) ** 2 <= 4))
}

# Fails unless the frame of window $2 stands centred over that of window $3; $1 names it.
expect_centred_over() {
    centred_over "$2" "$3" ||
        fail "$1 stands at $(frame_of "$2" | awk '{print $1 "," $2 " " $3 "x" $4}'), not centred over $(frame_of "$3" | awk '{print $1 "," $2 " " $3 "x" $4}')"
}

# Fails unless the frame of window $2 lies wholly on the 1280 x 720 screen; $1 names it.
expect_on_screen() {
    local x y w h
    read -r x y w h < <(frame_of "$2")
    ((x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 720)) || fail "$1 stands at $x,$y ${w}x$h, off the screen"
}

expect_equal() {
    [[ $2 == "$3" ]] || fail "$1: expected \"$3\", found \"$2\""
}
