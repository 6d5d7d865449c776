#!/usr/bin/env bash
# Plays the game and takes the README's pictures.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --build --preset release --target tulvarin-drive
mkdir -p docs/screenshots
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# play LIGHT_BEFORE < SCRIPT: as a returning player. Each round takes the light after the one before.
play() {
    cat >"$data/preferences.json" <<EOF
{"Lunch Game Number": 9, "AgeGroup": 3, "Coins": 2450, "PlayCount_Fortress": 8, "PlayCount_Daily Mission": 2,
 "LastLightIndex": $1, "WarningSymbols": 3, "Sniper.HealthLevel": 1, "Sniper.MagazineLevel": 2, "Sniper.SightTimeLevel": 3,
 "MainMenu.Hint.Tasks": 1, "MainMenu.Hint.Upgrades": 1, "MainMenu.Hint.Daily Mission": 1}
EOF
    build/bin/tulvarin-drive --no-render --data-dir "$data" --seed 3 - | { ! grep '"ok":false'; }
}

play 3 <<'EOF'
until scene Main Menu
wait 2
tap Upgrades
wait 1
shot docs/screenshots/upgrades.png
tap Close
wait 1
shot docs/screenshots/menu.png

start Sniper Easy
tap Continue
wait 1
crowd 12
wait 15
autoplay 1.6 1
wait 0.8
down 760 860
wait 0.4
shot docs/screenshots/fight.png
up 760 960

start DailyMission Easy
autoplay 3
wait 0.8
down 760 860
wait 0.4
shot docs/screenshots/bottles.png
EOF

play 2 <<'EOF'
start Sniper Easy
tap Continue
wait 1
crowd 10
wait 10
down 132 850
move 540 1400
up 540 1400
wait 1.2
shot docs/screenshots/night.png
EOF

play 3 <<'EOF'
start Tank Normal
tap Continue
wait 1
autoplay 14
shot docs/screenshots/tank.png

start Zombie Easy
tap Continue
wait 1
autoplay 20
shot docs/screenshots/zombie.png

start Football Easy
tap Continue
wait 1
autoplay 14
shot docs/screenshots/football.png
EOF
