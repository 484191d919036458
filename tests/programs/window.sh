# The real program in a real window: it draws and keeps its drawings in the user's cache, it quits cleanly, it says why
# when it cannot start, a second copy says so and closes by itself, and it says in one line that it plays without
# sound when there is no sound device.
set -u
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT
fail() { echo "FAILED: $1"; cat "$folder/log"; exit 1; }
soon() { for _ in {1..600}; do "$@" && return; sleep 0.1; done; return 1; }

# Without resetting when its last client goes, which would turn away the next one while it resets.
Xvfb -displayfd 3 -screen 0 1280x720x24 -noreset -fbdir "$folder" 3>"$folder/display" 2>/dev/null &
soon test -s "$folder/display" || fail "Xvfb did not start"
export DISPLAY=:$(cat "$folder/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export XDG_CACHE_HOME=$folder/cache # for the drawings that it keeps

./quorvel --data "$folder/data" --scene scenes/Missing.json 2>"$folder/log" && fail "a missing scene was no failure"
grep -q '^error: .*scenes/Missing.json' "$folder/log" || fail "the missing scene was not named"

colourful() { (($(tail -c 2000000 "$folder/Xvfb_screen0" | od -An -v -tx4 -w4 | sort -u | wc -l) > 1000)); }
./quorvel --data "$folder/data" 2>"$folder/log" &
game=$!
soon colourful || fail "nothing was drawn"
kill -TERM $game # which reaches the game as closing its window does
wait $game || fail "it quit with $?"
! grep -q '^error: ' "$folder/log" || fail "it logged an error"
# Unless the disk of the temporary folder is nearly full, when it rightly keeps none and says why.
compgen -G "$folder/cache/quorvel/drawings/*.pixels" >/dev/null ||
    grep -q '^warning: drawings are not kept for the next start: the disk of .* is nearly full' "$folder/log" ||
    fail "it kept no drawing in the user's cache"

# A second copy, as a double click starts, says so in a window of its own, which closes by itself, and the first plays on.
windows() { (($(xdotool search --onlyvisible --name '^Quorvel$' 2>/dev/null | wc -l) == $1)); }
./quorvel --data "$folder/data" 2>"$folder/log" &
game=$!
soon windows 1 || fail "the game showed no window"
./quorvel --data "$folder/data" 2>"$folder/second" &
second=$!
soon windows 2 || fail "the second copy showed no notice"
wait $second && fail "the second copy did not end with a failure"
windows 1 || fail "the notice stayed"
grep -q '^error: another copy of the game is already playing on ' "$folder/second" || fail "the second copy did not say why"
kill -0 $game || fail "the first copy did not play on"
kill -TERM $game
wait $game || fail "it quit with $?"

# Started with its standard streams closed, as some launchers start it, it plays and ends when asked, as ever.
./quorvel --data "$folder/data" <&- >&- 2>&- &
game=$!
soon windows 1 || fail "with its streams closed, the game showed no window"
kill -TERM $game
for _ in {1..50}; do kill -0 $game 2>/dev/null || break; sleep 0.1; done
kill -0 $game 2>/dev/null && fail "with its streams closed, the game did not end when asked"
wait $game || fail "with its streams closed, it quit with $?"

# A data folder that cannot hold saves: it says why in one line and in a window of its own, and does not play.
touch "$folder/file"
./quorvel --data "$folder/file" 2>"$folder/log" &
game=$!
soon windows 1 || fail "no notice said that saves cannot be kept"
wait $game && fail "a data folder that cannot hold saves was no failure"
[[ $(cat "$folder/log") == "error: the game cannot keep its saves in $folder/file: Not a directory" ]] ||
    fail "it did not say in one line why it cannot keep saves"

# The notice fits a small screen, with a margin.
Xvfb -displayfd 3 -screen 0 480x320x24 -noreset 3>"$folder/small" 2>/dev/null &
soon test -s "$folder/small" || fail "the small Xvfb did not start"
DISPLAY=:$(cat "$folder/small") ./quorvel --data "$folder/file" 2>/dev/null &
game=$!
export DISPLAY=:$(cat "$folder/small")
soon windows 1 || fail "no notice on the small screen"
geometry=$(xdotool search --onlyvisible --name '^Quorvel$' getwindowgeometry --shell)
eval "$geometry"
((X >= 8 && Y >= 8 && X + WIDTH <= 472 && Y + HEIGHT <= 312)) || fail "the notice does not fit 480x320: $geometry"
wait $game
export DISPLAY=:$(cat "$folder/display")

# Without a sound device it says so once, and the sound library's own account of the failure stays unprinted.
SDL_AUDIODRIVER=alsa AUDIODEV=nowhere ./quorvel --data "$folder/data" 2>"$folder/log" &
game=$!
soon grep -q '^warning: playing without sound' "$folder/log" || fail "it did not say that it plays without sound"
kill -TERM $game
wait $game || fail "it quit with $?"
(($(grep -c 'playing without sound' "$folder/log") == 1)) || fail "it said more than once that it plays without sound"
! grep -q '^ALSA lib' "$folder/log" || fail "the sound library printed its own errors"
