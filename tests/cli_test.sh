#!/bin/bash
# Runs one case of the command line against the fixtures in tests/cli, with
# no display at all: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset.
# Usage: cli_test.sh GLINTMARK_BINARY SOURCE_DIR CASE [VERSION]
set -u
bin=$1
src=$2
case_name=$3
version=${4:-}
fixtures=$src/tests/cli

work=$(mktemp -d)
# The data folders the predefined characters are searched in, away from
# the work folder so that `only` sees none of them.
xdg=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work" "$xdg"' EXIT
cd "$work" || exit 1

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# run EXPECTED_STATUS ARGS...: runs the program, keeps stdout and stderr.
run() {
    local expected=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME="$xdg/home" XDG_DATA_DIRS="$xdg/shared" \
        "$bin" "$@" >out.txt 2>err.txt
    status=$?
    [ "$status" -eq "$expected" ] || fail "glintmark $* exited $status, not $expected; stderr: $(cat err.txt)"
}
# run_in FILE EXPECTED_STATUS ARGS...: the same with FILE on standard input.
run_in() {
    local input=$1
    shift
    run "$@" <"$input"
}
# The one message on stderr, matching a pattern.
message() {
    local lines
    lines=$(wc -l <err.txt)
    [ "$lines" -eq 1 ] || fail "stderr holds $lines lines, not one: $(cat err.txt)"
    grep -q -- "$1" err.txt || fail "stderr does not say '$1': $(cat err.txt)"
}
quiet() { [ ! -s err.txt ] || fail "stderr is not empty: $(cat err.txt)"; }
# Nothing but the given names in the work folder: no output, no temporary file.
only() {
    local left
    left=$(ls -A | grep -v -x -e out.txt -e err.txt $(printf -- '-e %s ' "$@") | tr '\n' ' ')
    [ -z "$left" ] || fail "files left behind: $left"
}
# png_size FILE: width x height from the PNG header.
png_size() {
    local hex
    hex=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${hex:0:8}))x$((16#${hex:8:8}))"
}
expect_png() {
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$1 is no PNG"
    [ "$(png_size "$1")" = "$2" ] || fail "$1 is $(png_size "$1"), not $2"
}
starters() { mkdir -p predefs && cp "$src"/predefs/*.pd predefs/; }

case $case_name in
version)
    run 0 --version; quiet
    [ "$(cat out.txt)" = "glintmark $version" ] || fail "version: '$(cat out.txt)', not 'glintmark $version'" ;;
help)
    run 0 --help; quiet
    grep -q 'glintmark COMMAND' out.txt || fail "no overview"
    for command in render text picture convert show; do
        run 0 "$command" --help; quiet
        grep -q "^Usage: glintmark $command" out.txt || fail "$command --help: $(head -1 out.txt)"
    done
    # Columns count from 1, as the window counts them.
    run 0 text --help; grep -q 'from column 1' out.txt || fail "text --help counts columns from 0"
    grep -q 'column 0' out.txt && fail "text --help names column 0"
    # The options of a text in a font are told with the others.
    for option in --font --bold --italic --rows --colours; do
        grep -q -E -- "^  (--[a-z]+, )?$option\b" out.txt || fail "text --help does not list $option"
    done
    # Unknown commands and options are usage errors naming the commands, never a window.
    for wrong in rendr --bogus "-x"; do
        run 2 "$wrong" a.cfg; message "the commands are render, text, picture, convert, show"
    done
    run 2 rendr; message 'unknown command "rendr"'
    [ -s out.txt ] && fail "a usage error printed on stdout" ;;
window)
    # With no display the window says so instead of aborting.
    for args in "" "Logo.cfg"; do
        run 1 $args; message 'no display: the window needs one; commands such as `glintmark text` run without one.'
    done
    # The window's own program, started directly, says the same; so does
    # one given a display that is not there.
    bin=$(dirname "$bin")/glintmark-window
    run 1; message 'no display: the window needs one'
    DISPLAY=:9999 "$bin" >out.txt 2>err.txt; status=$?
    [ "$status" -eq 1 ] || fail "an unreachable display exited $status, not 1"
    grep -q 'no display: the window needs one' err.txt || fail "unreachable display: $(cat err.txt)" ;;
render)
    run 0 render "$fixtures/logo.cfg" -o Logo.png; quiet; expect_png Logo.png 560x56
    run 0 render "$fixtures/logo.cfg" -o big.png --scale 8; expect_png big.png 4480x448
    run 0 render "$fixtures/logo.cfg" --output=three.png --scale=3; expect_png three.png 1680x168
    # With the name "player: " the 48-character rows wrap at 40: eight lines.
    run 0 render "$fixtures/logo.cfg" -o preview.png --preview; expect_png preview.png 560x112
    run 0 render "$fixtures/logo.cfg" -o wide.png --preview --width 48; expect_png wide.png 672x56
    run 0 render "$fixtures/logo.cfg" -o named.png --preview --name abcdefghij --width 50 --scale 2
    expect_png named.png 1400x224
    # Without name the rows stand at the left edge: no wrap at 40.
    run 0 render "$fixtures/team_noname_lf.cfg" -o noname.png --preview; expect_png noname.png 560x56
    # Replacing an existing picture.
    run 0 render "$fixtures/logo.cfg" -o Logo.png --scale 2; expect_png Logo.png 1120x112
    # Thumbnails: at most the asked size on a side, enlarged while it fits.
    for size in 128:128x12 256:256x25 1024:560x56 1200:1120x112 4096:3920x392; do
        run 0 render "$fixtures/logo.cfg" -o thumb.png --size "${size%%:*}"; quiet; expect_png thumb.png "${size#*:}"
    done
    run 2 render "$fixtures/logo.cfg" -o thumb.png --size 256 --scale 2; message -- '--size and --scale exclude each other'
    run 2 render "$fixtures/logo.cfg" -o thumb.png --size 8; message -- '--size takes a whole number from 16 to 4096'
    only Logo.png big.png three.png preview.png wide.png named.png noname.png thumb.png ;;
render_failures)
    run 1 render missing.cfg -o a.png; message 'glintmark: missing.cfg: .*does not exist'
    run 1 render "$fixtures/damaged.cfg" -o a.png; message 'damaged.cfg: Line 2: the closing quote is missing'
    run 1 render "$fixtures/other.cfg" -o a.png; message 'other.cfg: Line 1: "bind" is another command'
    run 1 render "$fixtures/long.cfg" -o a.png; message 'long.cfg: Line 1: the row has 41 characters'
    run 1 render "$fixtures" -o a.png; message 'folder'
    run 1 render /dev/null -o a.png; message '/dev/null: It is a device'
    mkfifo pipe.cfg
    run 1 render pipe.cfg -o a.png; message 'pipe.cfg: It is a FIFO'
    head -c 70000 /dev/zero >huge.cfg
    run 1 render huge.cfg -o a.png; message 'huge.cfg: The file is larger than 64 KiB'
    run 1 render "$fixtures/logo.cfg" -o nofolder/a.png; message 'nofolder/a.png: The folder does not exist'
    mkdir taken.png
    run 1 render "$fixtures/logo.cfg" -o taken.png; message 'taken.png: A folder'
    only pipe.cfg huge.cfg taken.png
    run 2 render "$fixtures/logo.cfg"; message 'no output file given'
    run 2 render -o a.png; message 'no logo script given'
    run 2 render a.cfg b.cfg -o a.png; message 'one logo script only'
    run 2 render "$fixtures/logo.cfg" -o a.png --scale 9; message -- '--scale takes a whole number from 1 to 8, not "9"'
    run 2 render "$fixtures/logo.cfg" -o a.png --scale x; message -- '--scale takes a whole number'
    run 2 render "$fixtures/logo.cfg" -o a.png --preview --width 19; message -- '--width takes a whole number from 20 to 200'
    run 2 render "$fixtures/logo.cfg" -o a.png --name bob; message -- '--name and --width belong to --preview'
    run 2 render "$fixtures/logo.cfg" -o a.png --smooth; message 'unknown option --smooth'
    run 2 render "$fixtures/logo.cfg" -o a.png -o b.png; message -- '--output is given twice'
    # A value missing is the parser's own refusal, in its own words.
    run 2 render "$fixtures/logo.cfg" -o; message '^glintmark render: .*--output.* (see glintmark render --help)$'
    only pipe.cfg huge.cfg taken.png ;;
text)
    starters
    run 0 text "HI" -o hi.cfg; quiet
    run 0 show hi.cfg
    # H and I of the starter characters, from column 0 with one column between.
    [ "$(sed -n 1p out.txt)" = "■ ■ ■■■$(printf '%33s' '')" ] || fail "HI row 0: '$(sed -n 1p out.txt)'"
    head -c 5 hi.cfg | grep -q '^say "' || fail "not say with name: $(head -c 12 hi.cfg | od -c)"
    [ "$(wc -c <hi.cfg)" -eq 194 ] || fail "hi.cfg is $(wc -c <hi.cfg) bytes, not 194"
    # Lower case finds the capitals; centred; say_team without name.
    run 0 text "hi" -o centred.cfg --centre --team --no-name; quiet
    head -c 11 centred.cfg | od -c | grep -q 's   a   y   _   t   e   a   m       "  \\r' \
        || fail "not say_team without name: $(head -c 12 centred.cfg | od -c)"
    run 0 show centred.cfg
    # Seven columns wide: (40 - 7) / 2 = 16 blanks before it.
    [ "$(sed -n 1p out.txt)" = "$(printf '%16s' '')■ ■ ■■■$(printf '%17s' '')" ] \
        || fail "not centred: '$(sed -n 1p out.txt)'"
    # Over a base logo: its options and what the text leaves stay.
    run 0 text "I" -o over.cfg --over "$fixtures/team_noname_lf.cfg"; quiet
    run 0 show over.cfg
    head -c 10 over.cfg | grep -q '^say_team "' || fail "the base's command is lost"
    run 0 text "I" -o over_say.cfg --over "$fixtures/logo.cfg" --predefs predefs --gap 0 --space 1
    run 0 show over_say.cfg
    [ "$(sed -n 3p out.txt)" = " ■ $(printf '%32s' '')12345" ] || fail "the base's row 2 is lost: '$(sed -n 3p out.txt)'"
    # A folder of characters under another name.
    mkdir letters && cp predefs/H.pd letters/
    run 0 text "H H" -o spaced.cfg --predefs letters --space 5; quiet
    # A character two rows high in the second row from column 20, over a
    # base whose first row stays.
    mkdir low
    for k in $(seq 0 39); do
        if [ $((k / 10)) -lt 2 ] && [ $((k % 10)) -lt 2 ]; then printf '35\r\n'; else printf '32\r\n'; fi
    done >low/Q.pd
    printf '2\r\n2\r\n\r\n\r\n' >>low/Q.pd
    run 0 text "Q" -o low.cfg --predefs low --row 2 --column 20 --over "$fixtures/logo.cfg"; quiet
    run 0 show low.cfg
    lowrows=$(cat out.txt)
    run 0 show "$fixtures/logo.cfg"
    [ "$(sed -n 1p <<<"$lowrows")" = "$(sed -n 1p out.txt)" ] || fail "--row 2 changed row 1: '$(sed -n 1p <<<"$lowrows")'"
    for row in 2 3; do
        [ "$(sed -n ${row}p <<<"$lowrows" | cut -c20-21)" = "##" ] || fail "row $row: '$(sed -n ${row}p <<<"$lowrows")'"
    done
    only predefs letters low hi.cfg centred.cfg over.cfg over_say.cfg spaced.cfg low.cfg ;;
text_failures)
    starters
    run 1 text "HI~" -o a.cfg; message 'no predefined character for "~"'
    # A character whose file was refused says which file and why.
    mkdir -p refused && printf '12\n' >refused/g.pd
    run 1 text g -o a.cfg --predefs refused; message 'no predefined character for "g"; g.pd'
    run 1 text "HELLO WORLD" -o a.cfg; message 'too wide by 6 columns'
    run 1 text "HI" -o a.cfg --predefs nowhere; message 'nowhere: there is no folder of predefined characters'
    run 1 text "HI" -o a.cfg --over "$fixtures/damaged.cfg"; message 'damaged.cfg: Line 2'
    run 1 text "HI" -o nofolder/a.cfg; message 'nofolder/a.cfg: The folder does not exist'
    only predefs refused
    run 2 text -o a.cfg; message 'no text given'
    run 2 text "HI"; message 'no output file given'
    run 2 text "HI" -o a.cfg --gap -1; message -- '--gap takes a whole number from 0 to 3'
    run 2 text "HI" -o a.cfg --say --team; message -- '--say and --team exclude each other'
    run 2 text "HI" -o a.cfg --name --no-name; message -- '--name and --no-name exclude each other'
    run 2 text "HI" -o a.cfg --scale 2; message 'unknown option --scale'
    run 2 text "HI" -o a.cfg --row 5; message -- '--row takes a whole number from 1 to 4'
    run 2 text "HI" -o a.cfg --column 0; message -- '--column takes a whole number from 1 to 40'
    run 2 text "HI" -o a.cfg --column 3 --centre; message -- '--column and --centre exclude each other'
    # The starter characters are four rows high: from row 2 they would leave
    # the field.
    run 1 text "HI" -o a.cfg --row 2; message 'too tall by 1 row from row 2'
    only predefs refused ;;
picture)
    # A logo's picture comes back as the very same picture, pixel for pixel.
    starters
    run 0 text "HELLO 42" -o hello.cfg --centre; quiet
    run 0 text "HI" -o hi.cfg --team --no-name; quiet
    for logo in hello.cfg hi.cfg; do
        run 0 render "$logo" -o before.png; quiet
        run 0 picture before.png -o back.cfg --no-position; quiet
        run 0 render back.cfg -o after.png; quiet
        cmp -s before.png after.png || fail "$(basename "$logo") does not come back as the same picture"
    done
    # The script's variant as asked.
    run 0 picture before.png -o team.cfg --team --no-name --fit stretch --colours green --glyphs letters; quiet
    run 0 picture before.png -o fill.cfg --fit fill-width --crop -100 --match shape; quiet
    head -c 11 team.cfg | od -c | grep -q 's   a   y   _   t   e   a   m       "  \\r' \
        || fail "not say_team without name: $(head -c 12 team.cfg | od -c)"
    # Over a base: a black picture leaves the base, options and all.
    for row in 1 2 3 4; do printf 'say "%40s"\r\n' ''; done >blank.cfg
    printf '\r\n' >>blank.cfg
    run 0 render blank.cfg -o black.png; quiet
    run 0 convert "$fixtures/logo.cfg" -o base.cfg; quiet
    run 0 picture black.png -o over.cfg --over base.cfg; quiet
    cmp -s over.cfg base.cfg || fail "a black picture over a base changed it"
    # SVG, drawn at its own size.
    printf '<svg xmlns="http://www.w3.org/2000/svg" width="56" height="28"><rect width="28" height="28" fill="#00ff00"/></svg>' >emblem.svg
    run 0 picture emblem.svg -o emblem.cfg; quiet
    run 0 show emblem.cfg
    [ "$(tr -d ' \n' <out.txt)" != "" ] || fail "the SVG gave a blank logo"
    # Inverted, the emblem is a magenta square beside white: the white is
    # the ground and goes, the square gives glyphs, unlike the square
    # itself. With all the brightness taken away nothing is left over the
    # base.
    run 0 picture emblem.svg -o white.cfg --invert; quiet
    run 0 show white.cfg
    [ "$(tr -d ' \n' <out.txt)" != "" ] || fail "an inverted picture gave a blank logo"
    if cmp -s white.cfg emblem.cfg; then fail "--invert changed nothing"; fi
    run 0 picture before.png -o dark.cfg --over base.cfg --brightness=-100; quiet
    cmp -s dark.cfg base.cfg || fail "a picture made all black changed the base"
    # From the cell --at names to the field's edges; the cells before it keep
    # the base.
    run 0 picture emblem.svg -o at.cfg --at 21,2 --over base.cfg; quiet
    run 0 show at.cfg
    atrows=$(cat out.txt)
    run 0 show base.cfg
    [ "$(sed -n 1p <<<"$atrows")" = "$(sed -n 1p out.txt)" ] || fail "--at 21,2 changed row 1"
    [ "$(sed -n 3p <<<"$atrows" | cut -c1-20)" = "$(sed -n 3p out.txt | cut -c1-20)" ] || fail "--at 21,2 changed column 1 to 20"
    [ "$(sed -n 3p <<<"$atrows" | cut -c21-40)" != "$(sed -n 3p out.txt | cut -c21-40)" ] || fail "--at 21,2 placed nothing"
    only predefs hello.cfg hi.cfg before.png back.cfg after.png team.cfg fill.cfg blank.cfg black.png base.cfg over.cfg \
        emblem.svg emblem.cfg white.cfg dark.cfg at.cfg ;;
picture_failures)
    printf 'not a picture\n' >notes.png
    run 1 picture notes.png -o a.cfg; message 'glintmark: notes.png is not a picture'
    : >empty.png
    run 1 picture empty.png -o a.cfg; message 'glintmark: empty.png is empty'
    # A small file claiming 16385 x 1 pixels is refused before it is decoded.
    printf 'BM\x46\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x28\x00\x00\x00\x01\x40\x00\x00\x01\x00\x00\x00\x01\x00\x18\x00\x00\x00\x00\x00\x10\x00\x00\x00\x13\x0b\x00\x00\x13\x0b\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00' >wide.bmp
    head -c 16 /dev/zero >>wide.bmp
    run 1 picture wide.bmp -o a.cfg; message 'wide.bmp: the picture is too large (16385 x 1 pixels)'
    run 1 picture missing.png -o a.cfg; message 'missing.png does not exist'
    run 1 picture "$fixtures/logo.cfg" -o a.cfg --over "$fixtures/damaged.cfg"; message 'damaged.cfg: Line 2'
    only notes.png empty.png wide.bmp
    run 2 picture notes.png; message 'no output file given'
    run 2 picture -o a.cfg; message 'no picture given'
    run 2 picture notes.png -o a.cfg --fit wide; message -- '--fit takes one of keep, stretch, fill-width, not "wide"'
    run 2 picture notes.png -o a.cfg --crop 10; message -- '--crop belongs to --fit fill-width'
    run 2 picture notes.png -o a.cfg --fit fill-width --crop 101; message -- '--crop takes a whole number from -100 to 100'
    run 2 picture notes.png -o a.cfg --match blue; message -- '--match takes one of colour, color, shape, not "blue"'
    run 2 picture notes.png -o a.cfg --colours pink; message -- '--colours takes one of keep, green'
    run 2 picture notes.png -o a.cfg --glyphs some; message -- '--glyphs takes one of all, letters, specials'
    run 2 picture notes.png -o a.cfg --say --team; message 'exclude each other'
    run 2 picture notes.png -o a.cfg --scale 2; message 'unknown option --scale'
    run 2 picture notes.png -o a.cfg --brightness 101; message -- '--brightness takes a whole number from -100 to 100'
    run 2 picture notes.png -o a.cfg --contrast=-101; message -- '--contrast takes a whole number from -100 to 100'
    run 2 picture notes.png -o a.cfg --at 41,1; message -- '--at takes COLUMN,ROW'
    run 2 picture notes.png -o a.cfg --at 3; message -- '--at takes COLUMN,ROW'
    run 2 picture notes.png -o a.cfg --at 1,1 --centre; message -- '--at and --centre exclude each other'
    only notes.png empty.png wide.bmp ;;
text_font)
    run 0 text "Glint" --font "DejaVu Sans" -o font.cfg; quiet
    run 0 show font.cfg
    [ "$(tr -d ' \n' <out.txt)" != "" ] || fail "the text in a font gave a blank logo"
    # Two rows high, centred, say_team: the lower rows stay blank.
    run 0 text "Hi" --font "DejaVu Sans" --bold --italic --rows 2 --colours gold --centre --team -o small.cfg
    quiet
    run 0 show small.cfg
    [ "$(sed -n 3p out.txt)" = "$(printf '%40s' '')" ] || fail "--rows 2 wrote row 3: '$(sed -n 3p out.txt)'"
    [ "$(sed -n 1p out.txt | cut -c1-5)" = "     " ] || fail "--centre: '$(sed -n 1p out.txt)'"
    head -c 10 small.cfg | grep -q '^say_team "' || fail "--team is lost"
    # A family by any case, with or without a foundry in brackets.
    run 0 text "Hi" --font "dejavu sans [foundry]" -o case.cfg; quiet
    only font.cfg small.cfg case.cfg ;;
text_font_failures)
    run 1 text "Hi" --font "No Such Family 12" -o a.cfg; message 'the font family "No Such Family 12" is not installed'
    run 1 text "A line of words far too long" --font "DejaVu Sans" -o a.cfg; message 'DejaVu Sans: too wide by'
    run 1 text "Hi" --font "DejaVu Sans" -o nofolder/a.cfg; message 'nofolder/a.cfg'
    only
    run 2 text "Hi" -o a.cfg --bold; message -- '--bold belongs to --font'
    run 2 text "Hi" -o a.cfg --font "DejaVu Sans" --rows 5; message -- '--rows takes a whole number from 2 to 4'
    run 2 text "Hi" -o a.cfg --font "DejaVu Sans" --gap 2; message -- '--gap belongs to the predefined characters'
    run 2 text "Hi" -o a.cfg --font "DejaVu Sans" --colours pink; message -- '--colours takes one of'
    only ;;
convert)
    # Every variant and back gives the very same bytes.
    cp "$fixtures/logo.cfg" original.cfg
    for command in --say --team; do
        for name in --name --no-name; do
            run 0 convert original.cfg -o variant.cfg $command $name; quiet
            run 0 convert variant.cfg -o back.cfg --say --name; quiet
            cmp -s back.cfg original.cfg || fail "$command $name does not come back"
        done
    done
    run 0 convert original.cfg -o team.cfg --team
    head -c 10 team.cfg | grep -q '^say_team "' || fail "--team: $(head -c 12 team.cfg | od -c)"
    # What is not given stays as the input has it.
    run 0 convert "$fixtures/team_noname_lf.cfg" -o noname.cfg
    run 0 convert noname.cfg -o same.cfg --say
    head -c 6 same.cfg | od -c | grep -q 's   a   y       "  \\r' || fail "the name choice is lost"
    [ "$(wc -c <same.cfg)" -eq 198 ] || fail "same.cfg is $(wc -c <same.cfg) bytes, not 198"
    only original.cfg variant.cfg back.cfg team.cfg noname.cfg same.cfg ;;
convert_failures)
    run 1 convert "$fixtures/other.cfg" -o a.cfg; message 'other.cfg: Line 1'
    run 1 convert missing.cfg -o a.cfg; message 'missing.cfg: .*does not exist'
    run 1 convert "$fixtures/logo.cfg" -o nofolder/a.cfg; message 'nofolder/a.cfg'
    only
    cp "$fixtures/logo.cfg" keep.cfg
    run 1 convert "$fixtures/damaged.cfg" -o keep.cfg; message 'damaged.cfg'
    cmp -s keep.cfg "$fixtures/logo.cfg" || fail "a failed convert changed its output file"
    # A quote inside a row would run what follows it as console commands.
    printf 'say "AB";quit;"\r\n' >quote.cfg
    run 1 convert quote.cfg -o keep.cfg; message 'quote.cfg: Line 1, column 3: code 34 would end the quoted text'
    cmp -s keep.cfg "$fixtures/logo.cfg" || fail "a refused script changed the output file"
    run 2 convert "$fixtures/logo.cfg"; message 'no output file given'
    run 2 convert "$fixtures/logo.cfg" -o a.cfg --say --team; message 'exclude each other'
    run 2 convert "$fixtures/logo.cfg" -o a.cfg --no-name=yes; message '^glintmark convert: .*no-name.* (see glintmark convert --help)$'
    only keep.cfg quote.cfg ;;
show)
    run 0 show "$fixtures/logo.cfg"; quiet
    [ "$(wc -l <out.txt)" -eq 4 ] || fail "show printed $(wc -l <out.txt) lines"
    # Letters as themselves, the bracket glyph as a look-alike, code 1 as the
    # placeholder square; no colours when the output is no terminal.
    [ "$(sed -n 1p out.txt)" = "HELLO❳□$(printf '%33s' '')" ] || fail "row 0: '$(sed -n 1p out.txt)'"
    [ "$(sed -n 3p out.txt)" = "$(printf '%35s' '')12345" ] || fail "row 2: '$(sed -n 3p out.txt)'"
    grep -q $'\x1b' out.txt && fail "colours in a file"
    run 0 show "$fixtures/team_noname_lf.cfg"; quiet
    [ "$(sed -n 1p out.txt)" = "AB$(printf '%38s' '')" ] || fail "row 0 without name: '$(sed -n 1p out.txt)'"
    [ "$(sed -n 2p out.txt)" = "𝟎$(printf '%39s' '')" ] || fail "gold 0: '$(sed -n 2p out.txt)'"
    [ "$(sed -n 4p out.txt)" = "$(printf '%40s' '')" ] || fail "missing rows are not blank" ;;
show_failures)
    run 1 show "$fixtures/long.cfg"; message 'long.cfg: Line 1: the row has 41 characters'
    run 1 show /dev/null; message 'It is a device'
    [ -s out.txt ] && fail "a failed show printed something"
    run 2 show; message 'no logo script given'
    run 2 show a.cfg b.cfg; message 'one logo script only'
    run 2 show "$fixtures/logo.cfg" --colour; message 'unknown option --colour'
    only ;;
same_file)
    # An output that is the input is refused before anything is written,
    # also through a symbolic or a hard link.
    starters
    cp "$fixtures/logo.cfg" Logo.cfg
    ln -s Logo.cfg soft.cfg
    ln Logo.cfg hard.cfg
    for out in Logo.cfg soft.cfg hard.cfg ./Logo.cfg; do
        run 2 render Logo.cfg -o "$out"; message "the output $out is the input Logo.cfg"
        run 2 convert Logo.cfg -o "$out" --team; message "the output $out is the input"
        run 2 text HI --over Logo.cfg -o "$out"; message "the output $out is the input"
    done
    cmp -s Logo.cfg "$fixtures/logo.cfg" || fail "a refused command changed its input"
    only predefs Logo.cfg soft.cfg hard.cfg ;;
messages)
    starters
    printf '\xef\xbb\xbfsay "A"\r\n' >bom.cfg
    run 1 show bom.cfg; message 'bom.cfg: Line 1: the file starts with a byte order mark.*not a logo script'
    printf 'say "A"\rsay "B"\r' >mac.cfg
    run 1 convert mac.cfg -o a.cfg; message 'mac.cfg: Line 1: the lines end with a carriage return alone (CR only).*not a logo script'
    head -c 200 "$src/assets/glyphs/icon_16.png" >picture.cfg
    run 1 show picture.cfg; message 'picture.cfg: Line .*; not a logo script Glintmark can read.$'
    run 2 text "" -o a.cfg; message 'glintmark text: the text is empty'
    run 1 text HI -o /; message 'glintmark: /: A folder, not a file to write'
    run 1 render "$fixtures/logo.cfg" -o ./; message 'A folder, not a file to write'
    run 1 text "HELLO WORLD" -o a.cfg; message 'too wide by 6 columns; a smaller --gap or --space may make it fit'
    # Control characters in a name are shown escaped, never sent to the terminal.
    run 1 show $'evil\x1b]0;title\x07\x9b.cfg'; message 'evil\\x1b\]0;title\\x07'
    grep -q $'\x1b' err.txt && fail "an escape reached the terminal"
    run 2 render "$fixtures/logo.cfg" -o a.png --preview --name $'a\x1bb'"$(printf 'x%.0s' {1..40})"
    message -- '--name takes at most 31 characters'
    grep -q $'\x1b' err.txt && fail "an escape reached the terminal"
    run 0 render "$fixtures/logo.cfg" -o a.png --preview --name "$(printf 'x%.0s' {1..31})"
    only predefs bom.cfg mac.cfg picture.cfg a.png ;;
pipes)
    # - is standard input for show, convert and picture, standard output
    # after -o for every command; nothing named - is left behind.
    starters
    run 0 text "HI" -o hi.cfg; quiet
    run 0 text "HI" -o -; quiet
    cmp -s out.txt hi.cfg || fail "text -o - differs from the file"
    run_in hi.cfg 0 show -; quiet
    [ "$(sed -n 1p out.txt)" = "■ ■ ■■■$(printf '%33s' '')" ] || fail "show - : '$(sed -n 1p out.txt)'"
    run_in hi.cfg 0 convert - -o - --team --no-name; quiet
    [ "$(head -c 11 out.txt)" = $'say_team "\r' ] || fail "convert - -o -: $(head -c 12 out.txt | od -c)"
    run_in hi.cfg 0 render - -o -; quiet
    expect_png out.txt 560x56
    cp out.txt hi.png
    run_in hi.png 0 picture - -o - --no-position; quiet
    cmp -s out.txt hi.cfg || fail "picture - -o - does not give the logo back"
    # /dev/stdout into a pipe, and a failed write to it.
    env -u DISPLAY XDG_DATA_HOME="$xdg/home" XDG_DATA_DIRS="$xdg/shared" "$bin" text HI -o /dev/stdout | cat >piped.cfg
    cmp -s piped.cfg hi.cfg || fail "-o /dev/stdout into a pipe"
    for args in "--help" "text --help" "show hi.cfg" "text HI -o -" "render hi.cfg -o -"; do
        # shellcheck disable=SC2086
        "$bin" $args >/dev/full 2>err.txt
        status=$?
        [ "$status" -eq 1 ] || fail "$args >/dev/full exited $status, not 1"
        message 'No space left on device'
    done
    run 1 text HI -o /dev/full; message '/dev/full: No space left on device'
    run_in /dev/null 1 show -; message '^glintmark: standard input: '
    run_in hi.cfg 0 text "I" -o over.cfg --over - --gap 0; quiet
    run 0 show over.cfg
    # The I over the H of the base; its blank cells let the base show.
    [ "$(sed -n 1p out.txt)" = "■■■ ■■■$(printf '%33s' '')" ] || fail "text --over -: '$(sed -n 1p out.txt)'"
    run_in hi.png 2 picture - -o a.cfg --over -; message 'standard input can be read once only'
    only predefs hi.cfg hi.png piped.cfg over.cfg ;;
predefs_search)
    # ./predefs, then $XDG_DATA_HOME/glintmark/predefs, then each
    # $XDG_DATA_DIRS entry's glintmark/predefs.
    mkdir -p "$xdg/shared/glintmark/predefs" "$xdg/home/glintmark/predefs"
    cp "$src"/predefs/*.pd "$xdg/shared/glintmark/predefs/"
    run 0 text "HI" -o shared.cfg; quiet
    run 0 show shared.cfg
    [ "$(sed -n 1p out.txt)" = "■ ■ ■■■$(printf '%33s' '')" ] || fail "the installed H and I: '$(sed -n 1p out.txt)'"
    # The user's I (a single bar) hides the installed one.
    printf '%s\r\n' 73 32 32 32 32 32 32 32 32 32 73 32 32 32 32 32 32 32 32 32 \
        73 32 32 32 32 32 32 32 32 32 73 32 32 32 32 32 32 32 32 32 1 4 '' '' \
        >"$xdg/home/glintmark/predefs/I.pd"
    run 0 text "I" -o user.cfg; quiet
    run 0 show user.cfg
    [ "$(sed -n 1p out.txt)" = "I$(printf '%39s' '')" ] || fail "the user's I does not hide the installed one: '$(sed -n 1p out.txt)'"
    # The working folder's own predefs come first.
    mkdir predefs && cp "$src"/predefs/I.pd predefs/
    run 0 text "I" -o own.cfg; quiet
    run 0 show own.cfg
    [ "$(sed -n 1p out.txt)" = "■■■$(printf '%37s' '')" ] || fail "./predefs is not first: '$(sed -n 1p out.txt)'"
    # --predefs DIR alone.
    mkdir only && cp "$src"/predefs/H.pd only/
    run 1 text "HI" -o a.cfg --predefs only; message 'no predefined character for "I"'
    # Nothing anywhere: the message names where it looked.
    rm -rf predefs "$xdg/home/glintmark" "$xdg/shared/glintmark"
    run 1 text "HI" -o a.cfg; message "none here, in $xdg/home/glintmark/predefs or under the data folders"
    only only shared.cfg user.cfg own.cfg ;;
*)
    fail "no case $case_name" ;;
esac
exit $failed
