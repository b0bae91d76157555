#!/usr/bin/env bash
# Printing a folder by keyboard on a machine without a printer: the PDF file is the destination, and the file holds
# the printout. Usage: print.sh path/to/zudu
source "$(dirname "$0")/desktop.sh"

start_desktop
start_program "$1"

press_in "Please Login - Kestrova" Return
press_in Tip Escape

# The folder tree has the focus, on the root: down to Notes, then File, Print Current Item.
press_in Kestrova Down Down Down Down
press_in Kestrova ctrl+p
# Where no printer is installed, the PDF file is the one destination, and chosen.
press_in "Print Setup" Return
press_in "Print to PDF File" Return

printout=$HOME/Notes.pdf
for _ in $(seq $((wait_limit * 10))); do
    [[ -s $printout ]] && break
    sleep 0.1
done
[[ -s $printout ]] || fail "no printout at $printout"

quit_by_keyboard
expect_program_end

expect_equal "the printout's pages" "$(pdfinfo "$printout" | sed -n 's/^Pages: *//p')" 1
expect_equal "the printout's title and footer" "$(pdftotext "$printout" - | grep -v '^\s*$' | sed -e 's/ at .*//' | head -3 | paste -sd '|')" \
    "Notes|Printed by Administrator|Page 1 of 1"
echo "passed"
