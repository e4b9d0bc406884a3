# SPDX-License-Identifier: GPL-3.0-or-later
# The program against a broken data folder: missing folders, undecodable and degenerate images. Every case
# walks the main menu, the settings panel, the credits and the match set-up panel (which makes the map
# thumbnails), then starts a match and lets it run, and closes the window: the program must go on through
# all of it, report each missing image with its "Loading ... failed." line, and end with status 0.

BD_SETTINGS='nb_teams:2\r\nnb_vumps:2\r\nnb_ai:1\r\n'

# The data folder becomes a folder of links to the parts of the real one, so that parts can be removed or
# replaced without touching the real data.
bd_own_data() {
    rm -f "$FC_DIR/data"
    mkdir "$FC_DIR/data"
    local part
    for part in "$E2E_DATA"/*; do ln -s "$part" "$FC_DIR/data/"; done
}

# Makes data/<folder> a folder of links to the real files, so that single files can be replaced.
bd_own_folder() {
    local folder=$FC_DIR/data/$1 file
    rm -f "$folder"
    mkdir "$folder"
    for file in "$E2E_DATA/$1"/*; do ln -s "$file" "$folder/"; done
}

# Replaces data/<path> by a file of its own (the link is removed first, the real file stays intact).
bd_replace() {
    rm -f "$FC_DIR/data/$1"
    cp "$2" "$FC_DIR/data/$1"
}

# The first half of a real file.
bd_truncated() {
    local size
    size=$(stat -L -c %s "$1")
    head -c $((size / 2)) "$1" >"$2"
}

bd_expect_line() {
    grep -qxF "$1" "$FC_ROOT/stdout.txt" || fc_fail "no line \"$1\" on standard output"
}

# No sanitizer or run-time report on the error output, and the game still running.
bd_expect_sound() {
    if ! fc_game_running; then
        wait "$FC_GAME_PID"
        fc_fail "the program ended with status $? during: $1"
    fi
    if grep -qE "runtime error|Sanitizer|terminate called|Segmentation" "$FC_ROOT/stderr.txt"; then
        fc_fail "error report during: $1"
    fi
}

# Sends a key and waits until the picture is still (a menu takes no key while it scrolls, and the credits
# fade in): 30 counts of fc_wait_still cover the world's steps, where a broken image shows nothing moving.
bd_key() {
    fc_focus
    fc_key "$1"
    fc_wait_still 30
}

# The first menu drawn (where its picture is the real one, not a broken copy) and still.
bd_wait_menu() {
    fc_wait_window
    cmp -s "$FC_DIR/data/other-images/mainmenu-bg.png" "$E2E_DATA/other-images/mainmenu-bg.png" && fc_wait_first_picture
    fc_wait_still 30
}

# Play, on the set-up panel: the match starts ("Bazooka selected" at its first turn) or the panel says why
# not ("u_panel_game: ..."); a started match runs 200 counts of fc_wait_still (about two seconds).
bd_play() {
    local started=$(fc_output_count "Bazooka selected") refused=$(fc_output_count "u_panel_game:")
    local deadline=$(($(fc_now_ms) + FC_WAIT_WINDOW_S * 1000))
    fc_focus
    fc_key Return
    until [ "$(fc_output_count "u_panel_game:")" -gt "$refused" ]; do
        if [ "$(fc_output_count "Bazooka selected")" -gt "$started" ]; then
            fc_wait_frames 200
            return 0
        fi
        fc_game_running || fc_fail "the program ended at Play"
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "neither a match nor a refusal within ${FC_WAIT_WINDOW_S} s of Play"
        sleep 0.05
    done
    fc_wait_still 30
}

# Main menu, settings panel, credits, set-up panel, a match for a few seconds, then the window is closed.
bd_walk() {
    local tag=$1
    fc_start_game
    bd_wait_menu
    bd_expect_sound "the main menu"
    fc_screenshot "broken-$tag-menu"
    bd_key Down
    bd_key Return
    bd_expect_sound "the settings panel"
    bd_key Escape
    bd_key Down
    bd_key Return
    bd_expect_sound "the credits"
    fc_screenshot "broken-$tag-credits"
    # Without a credits file the show ends by itself; otherwise Escape leaves it.
    [ -f "$FC_DIR/data/credits/credits.txt" ] && bd_key Escape
    bd_key Up
    bd_key Up
    bd_key Return
    bd_expect_sound "the set-up panel"
    fc_screenshot "broken-$tag-setup"
    bd_play
    bd_expect_sound "the match"
    fc_screenshot "broken-$tag-match"
    fc_stop
    fc_wait_exit
    fc_expect_status 0
    grep -q '^nb_vumps:2' "$FC_DIR/config.txt" || fc_fail "config.txt not written"
}

broken_no_data() {
    rm -f "$FC_DIR/data"
    fc_write_config "$BD_SETTINGS"
    bd_walk no-data
    bd_expect_line "Loading data/other-images/loading.png failed."
    bd_expect_line "Loading data/fonts/font_big.png failed."
    bd_expect_line "Loading data/other-images/mainmenu-bg.png failed."
    bd_expect_line "u_data_maps/TMaps.setlist ERROR : cannot find first"
    bd_expect_line "Loading data/maps/fore_basic.png failed."
}

# One folder of the data missing at a time, with a line that its absence must give ("!" and a text: no line
# may hold the text; a missing credits file is not reported).
BD_MISSING_FOLDERS=(
    "fonts|Loading data/fonts/font_medium.png failed."
    "game-images|Loading data/game-images/flags-0-0.png failed."
    "maps|u_data_maps/TMaps.setlist ERROR : cannot find first"
    "other-images|Loading data/other-images/cursor.png failed."
    "credits|!data/credits"
    "noise|Aucune voix pour \"turn\""
)
broken_missing_folder() {
    bd_own_data
    rm -f "$FC_DIR/data/$BD_FOLDER"
    fc_write_config "$BD_SETTINGS"
    bd_walk "no-$BD_FOLDER"
    case "$BD_LINE" in
    !*) ! grep -qF "${BD_LINE#!}" "$FC_ROOT/stdout.txt" || fc_fail "a line mentions ${BD_LINE#!}" ;;
    *) bd_expect_line "$BD_LINE" ;;
    esac
}

# Images cut in half: the menu background, a font, the credits picture of the first frame, both maps.
broken_truncated_png() {
    bd_own_data
    local f
    for f in other-images fonts credits maps; do bd_own_folder "$f"; done
    for f in other-images/mainmenu-bg.png fonts/font_medium.png credits/credits-team.png maps/fore_basic.png maps/back_day.png; do
        bd_truncated "$E2E_DATA/$f" "$FC_ROOT/cut.png"
        bd_replace "$f" "$FC_ROOT/cut.png"
    done
    fc_write_config "$BD_SETTINGS"
    bd_walk truncated
    for f in other-images/mainmenu-bg.png fonts/font_medium.png credits/credits-team.png maps/fore_basic.png maps/back_day.png; do
        bd_expect_line "Loading data/$f failed."
    done
}

# A credits file whose first frame names no picture and whose second names a missing one.
broken_credits_file() {
    bd_own_data
    bd_own_folder credits
    rm -f "$FC_DIR/data/credits/credits.txt"
    printf '#Title:No picture\nA line\n#Newframe\n#Img:missing.png\n' >"$FC_DIR/data/credits/credits.txt"
    fc_write_config "$BD_SETTINGS"
    bd_walk credits-file
    bd_expect_line "Loading data/credits/ failed."
}

# A terrain and a background of the map list made from the given pictures, chosen in the settings.
bd_custom_map() {
    bd_own_data
    bd_own_folder maps
    cp "$1" "$FC_DIR/data/maps/fore_broken.png"
    cp "$2" "$FC_DIR/data/maps/back_broken.png"
    fc_write_config "${BD_SETTINGS}game_map:fore_broken.png\r\ngame_background:back_broken.png\r\n"
}

# An empty file and a PNG whose header says 0 x 0 both load as a 0 x 0 image.
broken_zero_terrain() {
    : >"$FC_ROOT/empty.png"
    printf '\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x00\x00\x00\x00\x00\x08\x06\x00\x00\x00\x3b\x8b\x7c\x12' >"$FC_ROOT/zero.png"
    bd_custom_map "$FC_ROOT/empty.png" "$FC_ROOT/zero.png"
    bd_walk zero-terrain
    bd_expect_line "Loading data/maps/fore_broken.png failed."
    bd_expect_line "Loading data/maps/back_broken.png failed."
}

# A terrain without an alpha channel is ground everywhere: no Vump finds a place to stand.
broken_terrain_without_alpha() {
    convert "$E2E_DATA/maps/fore_basic.png" -alpha off PNG24:"$FC_ROOT/opaque.png"
    bd_custom_map "$FC_ROOT/opaque.png" "$E2E_DATA/maps/back_day.png"
    bd_walk terrain-without-alpha
}

broken_one_pixel_map() {
    convert -size 1x1 xc:'#804020ff' PNG32:"$FC_ROOT/one.png"
    bd_custom_map "$FC_ROOT/one.png" "$FC_ROOT/one.png"
    bd_walk one-pixel-map
}

# Strips a pixel thin: a terrain 1 pixel wide and a background 1 pixel high, both too thin to scale.
broken_strip_maps() {
    convert -size 1x4000 xc:'#804020ff' PNG32:"$FC_ROOT/tall.png"
    convert -size 4000x1 xc:'#5080c0' PNG24:"$FC_ROOT/wide.png"
    bd_custom_map "$FC_ROOT/tall.png" "$FC_ROOT/wide.png"
    bd_walk strip-maps
}

# 8000 x 4000: the lower half ground, the upper half air.
broken_huge_map() {
    convert -size 8000x4000 xc:none -fill '#704a28' -draw 'rectangle 0,2000 7999,3999' PNG32:"$FC_ROOT/huge.png"
    convert -size 8000x4000 gradient:'#5080c0-#c0d8f0' PNG24:"$FC_ROOT/huge-back.png"
    bd_custom_map "$FC_ROOT/huge.png" "$FC_ROOT/huge-back.png"
    bd_walk huge-map
}

# A transparent w x h PNG (a few hundred kilobytes even when huge), written without ImageMagick's own
# size limits.
bd_png() {
    python3 - "$1" "$2" "$3" <<'PY'
import struct, sys, zlib
path, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
z = zlib.compressobj(1)
row = bytes(4 * w + 1)
pixels = b''.join(z.compress(row) for _ in range(h)) + z.flush()
with open(path, 'wb') as f:
    f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', pixels) + chunk(b'IEND', b''))
PY
}

# Hostile files all at once: a font of 8000-pixel cells, a credits title of 683 characters and a line of
# 1093 with a picture named outside data/credits, a terrain 32769 pixels tall, another one only declaring
# 16000 x 16000, and a link planted at the settings' old temporary name. The game starts, shows everything,
# leaves the two terrains out of the list with a line each, opens no picture outside its folder, and saves
# without writing through the link.
broken_hostile_files() {
    bd_own_data
    local f
    for f in fonts credits maps; do bd_own_folder "$f"; done
    bd_png "$FC_ROOT/tall-font.png" 100 8000
    bd_replace fonts/font_medium.png "$FC_ROOT/tall-font.png"
    bd_png "$FC_DIR/data/maps/fore_tall.png" 800 32769
    head -c 33 "$FC_DIR/data/maps/fore_tall.png" >"$FC_DIR/data/maps/fore_declared.png"
    printf '\x00\x00\x3e\x80\x00\x00\x3e\x80' | dd of="$FC_DIR/data/maps/fore_declared.png" bs=1 seek=16 conv=notrunc 2>/dev/null
    cp "$E2E_DATA/credits/credits-team.png" "$FC_DIR/outside.png"
    rm -f "$FC_DIR/data/credits/credits.txt"
    { printf '#Title:%s\n' "$(head -c 683 /dev/zero | tr '\0' T)"
      printf '#Img:../../outside.png\n%s\n' "$(head -c 1093 /dev/zero | tr '\0' l)"; } >"$FC_DIR/data/credits/credits.txt"
    printf 'keep me\n' >"$FC_ROOT/victim"
    ln -s "$FC_ROOT/victim" "$FC_DIR/config.txt.tmp"
    fc_write_config "$BD_SETTINGS"
    bd_walk hostile
    bd_expect_line "u_data_maps: data/maps/fore_tall.png is left out of the list: 800 x 32769 pixels is too large (at most 16383 a side and 33554432 pixels in all)."
    bd_expect_line "u_data_maps: data/maps/fore_declared.png is left out of the list: 16000 x 16000 pixels is too large (at most 16383 a side and 33554432 pixels in all)."
    bd_expect_line "data/credits/../../outside.png: not a plain file name inside data/credits, not loaded"
    [ "$(cat "$FC_ROOT/victim")" = "keep me" ] || fc_fail "the save wrote through the planted link"
    [ -f "$FC_DIR/config.txt" ] && [ ! -L "$FC_DIR/config.txt" ] || fc_fail "config.txt is not a regular file"
}

# A grey 8-bit PNG whose grey 0 is marked transparent (tRNS): w x h, ground of grey 110 to 170 below the
# middle, air above it.
bd_grey_key_png() {
    python3 - "$1" "$2" "$3" <<'PY'
import struct, sys, zlib
path, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
rows = b''.join(b'\0' + (bytes(w) if y < h // 2 else bytes(110 + (x * 7 + y * 3) % 61 for x in range(w)))
                for y in range(h))
with open(path, 'wb') as f:
    f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 0, 0, 0, 0))
            + chunk(b'tRNS', b'\0\0') + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))
PY
}

# Hostile sounds and images: effects and the music as FIFOs, an effect and a voice of 20 KB at one sample a
# second (gigabytes once converted), a palette BMP named as a terrain, and a grey terrain whose air is a
# transparent colour. Nothing blocks, each sound is left out with its line, the BMP is left out of the list,
# and the match is played on the grey terrain with the sky showing through its air.
broken_hostile_sounds() {
    bd_own_data
    local f
    for f in noise maps; do bd_own_folder "$f"; done
    rm -f "$FC_DIR/data/noise/voices"
    mkdir "$FC_DIR/data/noise/voices"
    for f in "$E2E_DATA/noise/voices"/*; do ln -s "$f" "$FC_DIR/data/noise/voices/"; done
    for f in explosion.wav han.ogg temp_islandam.ogg; do
        rm -f "$FC_DIR/data/noise/$f"
        mkfifo "$FC_DIR/data/noise/$f"
    done
    python3 - "$FC_ROOT/slow.wav" <<'PY'
import struct, sys
data = b'\x80' * 20000
with open(sys.argv[1], 'wb') as f:
    f.write(b'RIFF' + struct.pack('<I', 36 + len(data)) + b'WAVEfmt ' + struct.pack('<IHHIIHH', 16, 1, 1, 1, 1, 1, 8)
            + b'data' + struct.pack('<I', len(data)) + data)
PY
    bd_replace noise/plane.wav "$FC_ROOT/slow.wav"
    bd_replace noise/voices/turn1.wav "$FC_ROOT/slow.wav"
    convert -size 64x48 xc:'#704a28' -type Palette BMP3:"$FC_DIR/data/maps/fore_bmp.png"
    bd_grey_key_png "$FC_DIR/data/maps/fore_greykey.png" 1000 600
    fc_write_config "${BD_SETTINGS}game_map:fore_greykey.png\r\n"
    bd_walk hostile-sounds
    bd_expect_line "data/noise/explosion.wav: not a regular file, not loaded"
    bd_expect_line "data/noise/han.ogg: not a regular file, not loaded"
    bd_expect_line "data/noise/temp_islandam.ogg: not a regular file, not loaded"
    bd_expect_line "data/noise/plane.wav: decodes to more than 8388608 bytes, the bound of a sound effect; not loaded"
    bd_expect_line "data/noise/voices/turn1.wav: decodes to more than 2097152 bytes, the bound of a voice; not loaded"
    bd_expect_line "u_data_maps: data/maps/fore_bmp.png is left out of the list: BMP data, not PNG."
    grep -q '^game_map:fore_greykey.png' "$FC_DIR/config.txt" || fc_fail "the match was not played on the grey terrain"
    # The upper half of the terrain is air: the sky of the background shows there, not an opaque block (the
    # window is in the middle of the screen).
    local sky
    sky=$(convert "$E2E_OUT/broken-hostile-sounds-match.png" -gravity center -crop 800x600+0+0 +repage \
        -gravity northwest -crop 800x150+0+20 +repage -colorspace HSL -channel G -separate -format '%[fx:mean]' info:)
    awk -v s="$sky" 'BEGIN { exit !(s > 0.15) }' || fc_fail "no sky over the grey terrain (saturation $sky)"
}

# A terrain without a single solid pixel is refused at Play with the reason under the buttons; the panel
# stays, and the program still ends normally.
broken_terrain_without_ground() {
    convert -size 800x600 xc:'#7050287f' PNG32:"$FC_ROOT/mist.png"
    bd_custom_map "$FC_ROOT/mist.png" "$E2E_DATA/maps/back_day.png"
    fc_start_game
    bd_wait_menu
    bd_key Return
    fc_focus
    fc_key Return
    fc_wait_output "has no ground: choose another one." 30
    fc_wait_still 30
    bd_expect_sound "the set-up panel"
    fc_screenshot "broken-no-ground-setup"
    bd_expect_line "u_panel_game: data/maps/fore_broken.png has no ground: choose another one."
    fc_stop
    fc_wait_exit
    fc_expect_status 0
    grep -q '^nb_vumps:2' "$FC_DIR/config.txt" || fc_fail "config.txt not written"
}

# SIGTERM at the first instant of the program, and while a large match is being made after Play: the program
# ends at once all the same, through the normal exit that writes the settings.
broken_terminated_while_loading() {
    local when
    convert -size 8000x4000 xc:none -fill '#704a28' -draw 'rectangle 0,2000 7999,3999' PNG32:"$FC_ROOT/huge.png"
    bd_custom_map "$FC_ROOT/huge.png" "$E2E_DATA/maps/back_day.png"
    for when in start play; do
        fc_write_config "${BD_SETTINGS}game_map:fore_broken.png\r\ngame_background:back_broken.png\r\n"
        fc_start_game
        if [ $when = play ]; then
            bd_wait_menu
            bd_key Return
            local before
            before=$(fc_window_sum)
            fc_focus
            fc_key Return
            # The loading picture is up: the match is being made.
            fc_wait_change "$before"
        else
            fc_wait_term_held
        fi
        fc_stop
        fc_wait_exit
        fc_expect_status 0
        grep -q '^nb_vumps:2' "$FC_DIR/config.txt" || fc_fail "config.txt not written after SIGTERM at $when"
    done
}

# config.txt as a FIFO and as a link to /dev/zero: the window opens at once with the defaults, and the exit
# replaces it with a regular file.
broken_settings_not_a_file() {
    local kind
    for kind in fifo zero; do
        rm -f "$FC_DIR/config.txt"
        if [ $kind = fifo ]; then mkfifo "$FC_DIR/config.txt"; else ln -s /dev/zero "$FC_DIR/config.txt"; fi
        fc_start_game
        bd_wait_menu
        fc_screenshot "broken-settings-$kind"
        fc_stop
        fc_wait_exit
        fc_expect_status 0
        [ -f "$FC_DIR/config.txt" ] && [ ! -L "$FC_DIR/config.txt" ] || fc_fail "config.txt is not a regular file after a $kind"
        fc_expect_config "$FC_DEFAULT_CONFIG"
        bd_expect_line "config.txt is not a regular file: it is not read, and a new one is written at exit."
    done
}

fc_case "broken data: no data folder" broken_no_data
if [ -d "$E2E_DATA" ]; then
    for entry in "${BD_MISSING_FOLDERS[@]}"; do
        BD_FOLDER=${entry%%|*} BD_LINE=${entry#*|}
        fc_case "broken data: no $BD_FOLDER folder" broken_missing_folder
    done
    fc_case "broken data: truncated PNG files" broken_truncated_png
    fc_case "broken data: credits naming no and missing pictures" broken_credits_file
    fc_case "broken data: 0 x 0 terrain and background" broken_zero_terrain
    fc_case "broken data: terrain without alpha" broken_terrain_without_alpha
    fc_case "broken data: 1 x 1 map" broken_one_pixel_map
    fc_case "broken data: 1 x 4000 terrain, 4000 x 1 background" broken_strip_maps
    fc_case "broken data: 8000 x 4000 map" broken_huge_map
    fc_case "broken data: hostile fonts, credits, maps and a planted link" broken_hostile_files
    fc_case "broken data: config.txt a FIFO or a link to /dev/zero" broken_settings_not_a_file
    fc_case "broken data: hostile sounds, BMP data as a terrain, a grey terrain with a transparent colour" broken_hostile_sounds
    fc_case "broken data: terrain without ground" broken_terrain_without_ground
    fc_case "broken data: SIGTERM at start and while a match is made" broken_terminated_while_loading
else
    fc_log "     no data folder: only the case without data runs"
fi
