# The driver's promises: its exit codes, and the same output from the same seed.
set -u
folder=$(mktemp -d) && trap 'rm -rf "$folder"' EXIT
mkdir "$folder/scenes"
echo '{"firstScene": "scenes/Dice.json"}' >"$folder/game.json"
echo '{"objects": [{"name": "Die", "id": "die", "components": [
  {"type": "RandomPositionBetweenPoints", "_pointB": [9, 9]}, {"type": "TimelineUtils"},
  {"type": "RandomChronoTrigger", "_trigger": [
    {"target": "#die", "call": "RandomPositionBetweenPoints.SetRandomPosition", "with": "#die"}]}]}]}' >"$folder/scenes/Dice.json"

drive() { printf "$1" | ./quorvel-drive --content "$folder" "${@:2}" -; }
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
