#!/bin/bash
# The bash completion the build made from the command table completes
# commands, each command's options, and files after -o.
# Usage: completion_test.sh COMPLETION_SCRIPT
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch Logo.cfg emblem.png
mkdir predefs
failed=0
# complete WORD... : what the completion offers for the last word.
complete_words() {
    bash -c 'source "$0"; COMP_WORDS=("${@}"); COMP_CWORD=$(($# - 1)); _glintmark; printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' \
        "$script" "$@"
}
expect() { # WANTED WORDS...
    local wanted=$1
    shift
    local got
    got=$(complete_words "$@")
    [ "$got" = "$wanted " ] || { echo "FAIL: glintmark ${*:2}: offered '$got', not '$wanted '"; failed=1; }
}
bash -n "$script" || exit 1
expect "convert" glintmark co
expect "picture predefs" glintmark p
expect "--help --version" glintmark --
expect "--scale --size" glintmark render Logo.cfg --s
expect "--font" glintmark text HI --fo
expect "--glyphs" glintmark picture emblem.png --gl
expect "--name --no-name" glintmark convert Logo.cfg --n
expect "--help -h" glintmark show -
expect "Logo.cfg" glintmark show L
expect "emblem.png" glintmark text HI -o e
expect "predefs" glintmark text HI --predefs p
# A value that is a number is left to the user.
expect "" glintmark render Logo.cfg --scale ""
exit $failed
