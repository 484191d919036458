# The driver's promises: its exit codes, and the same output from the same seed.
set -u
folder=$(mktemp -d) && trap 'rm -rf "$folder"' EXIT
mkdir "$folder/scenes"
echo '{"firstScene": "scenes/Dice.json"}' >"$folder/game.json"
echo '{"objects": [{"name": "Die", "id": "die", "components": [
  {"type": "RandomPositionBetweenPoints", "_pointB": [9, 9]}, {"type": "TimelineUtils"},
  {"type": "RandomChronoTrigger", "_trigger": [
    {"target": "#die", "call": "RandomPositionBetweenPoints.SetRandomPosition", "with": "#die"}]}]}]}' >"$folder/scenes/Dice.json"

driver=$PWD/quorvel-drive
drive() { printf "$1" | "$driver" --content "$folder" "${@:2}" -; }
fail() { echo "FAILED: $1"; exit 1; }
exits() { drive "${@:2}"; [[ $? == "$1" ]] || fail "exit $1 for: ${*:2}"; }

roll='seconds 5\nprint Die:Transform.position'
[[ $(drive "$roll" --seed 1) == "$(drive "$roll" --seed 1)" ]] || fail "one seed gave two runs"
[[ $(drive "$roll" --seed 1) != "$(drive "$roll" --seed 2)" ]] || fail "two seeds gave one run"

exits 0 '# nothing\nexpect Die:SceneObject.active true\nquit' --strict
exits 1 'expect Die:SceneObject.active false'
exits 1 'until Die:SceneObject.active false'
exits 0 'call TimelineUtils.Skip'
exits 1 'call TimelineUtils.Skip' --strict
exits 1 '' --scene scenes/Missing.json
exits 2 'dance'
exits 2 'print Nobody:Transform.position'
exits 2 'frames many'
exits 2 '' --seed x

# A data folder that cannot hold saves: one line that names it and the system's cause, exit 2, and nothing made.
mkdir "$folder/places" && cd "$folder/places" || fail "no place for the data folders"
touch file && mkfifo fifo && ln -s nowhere dangling
for data in file fifo dangling file/below dangling/below; do
    said=$(drive 'quit' --data "$PWD/$data" 2>&1 >/dev/null)
    [[ $? == 2 ]] || fail "exit 2 for the data folder $data"
    [[ $said =~ ^"error: the game cannot keep its saves in $PWD/$data: "[^$'\n']+$ ]] || fail "for $data it said: $said"
    [[ $(ls -A | xargs) == "dangling fifo file" ]] || fail "something was made for $data: $(ls -A | xargs)"
done
cd - >/dev/null || fail "cannot go back"

# Started with its standard streams closed, it ends as it should, with nothing of it written into what it opens next.
drive '' --seed x <&- >&- 2>&-
[[ $? == 2 ]] || fail "with its streams closed, a bad argument ended it with $?"
exits 0 'quit' --strict <&- >&- 2>&-
