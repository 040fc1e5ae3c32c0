#!/usr/bin/env bash
# Plays a few moments of the game with tarvok-drive and keeps them as the README's pictures, in docs/screenshots/.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
. "$root/tools/set-up.sh"
build tarvok-drive

shots=$root/docs/screenshots
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$shots"
echo '{"LocalServer": {"notices": []}}' > "$home/settings.json"

# A player some days in. A document is a text inside the JSON of `prefs`, so its quotes are escaped.
player='{"m_gold":1284000,"m_diamond":236,"m_level":12,"m_experience":120,"m_ballLevel":12,"m_gameLevel":36,"m_currentBallId":11}'
cells=
id=0
for ball in 3 4 4 5 6 -1 7 8 10 9 11 -1; do cells+="${cells:+,}{\"m_id\":$((++id)),\"m_ballId\":$ball}"; done
board="{\"m_list\":[$cells]}"

"$root/build/tarvok-drive" --home "$home" --config "$home/settings.json" --seed 3 --time 1700020800 << END | { ! grep '"ok":false'; }
prefs {"DataVersion": 2, "guideIndex": 9, "UsetData": "${player//\"/\\\"}", "GridDataList": "${board//\"/\\\"}"}
start
step 200
shot $shots/home.png
tap GashaponButton
step 90
shot $shots/capsules.png
tap BackButton
step 30
tap PlayButton
step 60
play 150
shot $shots/tower.png
END
