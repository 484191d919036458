# Copies of the game started at once on one data folder: one plays, every other ends at once, says why in one line
# naming the folder, and changes nothing, so that what the one that played wrote is whole. A copy that was killed
# leaves no lock behind, and the window's copy tells whoever is at the screen before it closes by itself.
set -u
stories=$(dirname "$(realpath "$0")")/../stories
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT
fail() { echo "FAILED: $1"; cat "$folder"/err.* 2>/dev/null; exit 1; }
soon() { for _ in {1..300}; do "$@" && return; sleep 0.1; done; return 1; }
# Read from the system's table of locks, without taking the lock: a probe that took it, however briefly, would turn
# away a copy that starts meanwhile. The lock is on a file in the folder.
holds() { grep -qE "^[0-9]+: FLOCK +ADVISORY +WRITE +$1 [0-9a-f:]+:$(stat -c %i "$2/.lock" 2>/dev/null) " /proc/locks; }
held() { grep -qE "^[0-9]+: FLOCK +ADVISORY +WRITE +[0-9]+ [0-9a-f:]+:$(stat -c %i "$1/.lock" 2>/dev/null) " /proc/locks; }
refusal="error: another copy of the game is already playing on $folder/data"

# Each copy takes the lock before it reads its script: the one that holds it is given its script only once the two
# others have said, in one line each, that they were refused.
at_once() {
    local script=$1 pids=() codes=()
    rm -f "$folder"/err.*
    for copy in 1 2 3; do
        { soon test -e "$folder/go" && printf '%b' "$script"; } |
            ./quorvel-drive --strict --data "$folder/data" - >/dev/null 2>"$folder/err.$copy" &
        pids+=($!)
    done
    soon eval '(($(cat "$folder"/err.* | grep -cx "$refusal") == 2))' ||
        fail "two copies did not end at once, saying that another plays"
    held "$folder/data" || fail "the copy that plays did not hold the data folder"
    touch "$folder/go"
    for pid in "${pids[@]}"; do
        wait "$pid"
        codes+=($?)
    done
    rm "$folder/go"
    [[ $(printf '%s\n' "${codes[@]}" | sort | xargs) == "0 2 2" ]] || fail "the copies ended with ${codes[*]}"
}

check() { ./quorvel-drive --strict --data "$folder/data" - <<<"$1" >/dev/null 2>"$folder/err.check" || fail "$2"; }

menus='until SceneManager.ActiveScene "scenes/Menus.json"\nseconds 0.5\ntap Beat/Start\nseconds 0.5\n'
listed='expect "Slot 1/Name":Label.text "léa"\nexpect "Slot 2/Name":Label.text "sam"\nexpect "Slot 3/Name":Label.text "???"\n'

# Earlier saves, converted once and whole.
cp -R "$stories/earlier-saves" "$folder/data"
at_once "$menus${listed}quit\n"
check "$(printf '%b' "$menus$listed")" "the earlier saves were not converted whole"
[[ $(ls "$folder/data/Test.unconverted") == c3 ]] || fail "a good earlier save was set aside, or the broken one was not"

# A new profile, made once.
rm -rf "$folder/data"
at_once "${menus}tap \"Slot 1\"\nseconds 0.5\ntype Zoé\ntap Editor/View/Frame/Done\nseconds 0.5\nexpect Menus:MenuNavigation._current \"Home\"\nquit\n"
check "$(printf '%b' "${menus}expect \"Slot 1/Name\":Label.text \"zoé\"")" "the new profile was not made"
(($(ls "$folder/data/Quorvel_fear" | wc -l) == 1)) || fail "the new profile was made more than once"

# One profile played: what it saved is read back, as the one played last, first.
rm -rf "$folder/data" && cp -R "$stories/earlier-saves" "$folder/data"
at_once "${menus}tap \"Slot 2\"\nseconds 0.5\ntap Beat/Play\nuntil SceneManager.ActiveScene \"scenes/Garden.json\"\nuntil SceneManager.IsLoading false\nquit\n"
check "$(printf '%b' "${menus}expect \"Slot 1/Name\":Label.text \"sam\"\ntap \"Slot 1\"\nseconds 0.5\ntap Home/View/Album\nseconds 0.5\nexpect Album/View/Frame/Stickers/Obtained:Label.text \"1\"")" \
    "the profile that was played did not keep its save"

# A copy that is killed leaves no lock behind.
mkfifo "$folder/never"
./quorvel-drive --data "$folder/data" "$folder/never" 2>"$folder/err.killed" & # it waits for a script that does not come
killed=$!
soon holds $killed "$folder/data" || fail "the copy did not lock the data folder"
kill -KILL $killed
wait $killed 2>/dev/null
soon eval '! held "$folder/data"' || fail "a killed copy left its lock"

# The window's copy: the second one closes by itself within a few seconds, non-zero, and the first plays on.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_CACHE_HOME=$folder/cache
./quorvel --data "$folder/data" 2>"$folder/err.first" &
first=$!
soon holds $first "$folder/data" || fail "the game did not lock the data folder"
start=$SECONDS
./quorvel --data "$folder/data" 2>"$folder/err.second" && fail "the second copy of the game did not end with a failure"
((SECONDS - start <= 8)) || fail "the second copy took $((SECONDS - start)) s to end"
grep -qx "$refusal: this one closes and leaves it alone" "$folder/err.second" || fail "the second copy did not say why"
kill -0 $first || fail "the first copy did not play on"
# Started over ssh or from cron, with no display and no XDG_RUNTIME_DIR, it still says just that one line.
env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ./quorvel --data "$folder/data" \
    2>"$folder/err.second" && fail "the second copy without a display did not end with a failure"
[[ $(cat "$folder/err.second") == "$refusal: this one closes and leaves it alone" ]] ||
    fail "the second copy without a display said more than its one line"
kill -TERM $first
wait $first || fail "the first copy quit with $?"

# Two data folders that lead to one folder of profiles, as links to a family's shared disk do: while one copy plays
# there, one on the other data folder is turned away as from one data folder, and writes nothing.
rm -rf "$folder/data" && mkdir -p "$folder/data" "$folder/other" "$folder/shared"
ln -s "$folder/shared" "$folder/data/Quorvel_fear" && ln -s "$folder/shared" "$folder/other/Quorvel_fear"
./quorvel --data "$folder/data" 2>"$folder/err.first" &
first=$!
soon holds $first "$folder/shared" || fail "the game did not lock the profiles that its data folder leads to"
printf '%b' "${menus}tap \"Slot 1\"\nseconds 0.5\ntype Zoé\ntap Editor/View/Frame/Done\nseconds 0.5\nquit\n" |
    ./quorvel-drive --strict --data "$folder/other" - >/dev/null 2>"$folder/err.other"
(($? == 2)) || fail "a copy on another data folder with the same profiles was not turned away"
[[ $(cat "$folder/err.other") == "error: another copy of the game is already playing on $folder/other/Quorvel_fear" ]] ||
    fail "the copy turned away from the profiles did not say why in one line"
[[ -z $(ls -A "$folder/shared" | grep -vx .lock) ]] || fail "the copy turned away wrote among the profiles"
kill -TERM $first
wait $first || fail "the first copy quit with $?"

# A data folder that refuses writes, on a disk of its own, is locked all the same.
mkdir "$folder/ro"
if unshare -m sh -c 'mount -t tmpfs none "$1"' - "$folder/ro" 2>/dev/null; then
    unshare -m bash -c '
        mount -t tmpfs none "$1" && mkdir "$1/data" && mount -o remount,ro "$1" || exit 3
        ./quorvel-drive --data "$1/data" "$2" 2>/dev/null &
        inode=$(stat -c %i "$1/data")
        for _ in {1..100}; do grep -qE "WRITE +$! [0-9a-f:]+:$inode " /proc/locks && break; sleep 0.1; done
        ./quorvel-drive --data "$1/data" - </dev/null 2>&1 | grep -qx "error: another copy .* on $1/data"
        refused=$?
        kill %1
        exit $refused' - "$folder/ro" "$folder/never" || fail "a read-only data folder on a disk of its own was not locked"
else
    echo "skipped the read-only data folder: no mount namespace here"
fi
