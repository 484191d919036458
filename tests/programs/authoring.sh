# Follows docs/authoring.md as written: each block of code goes into the file named above it.
set -eu
source=$(dirname "$(realpath "$0")")/../..
folder=$(mktemp -d) && trap 'rm -rf "$folder"' EXIT
cp -r "$source/content" "$folder"
drive=$PWD/quorvel-drive
cd "$folder"
awk '/^`[^` ]+`$/ { file = substr($0, 2, length($0) - 2); system("mkdir -p $(dirname " file ")") }
     /^```/ { inside = !inside; next }
     inside { print > file }' "$source/docs/authoring.md"
"$drive" --strict --content content --scene scenes/Meadow.json tests/stories/meadow.drive
mv gift.png "$(dirname "$drive")/screenshots/authoring.png"
