#!/usr/bin/env bash
# The demo: builds the desktop host and runs the game headless against the local game server, web
# hub and asset site (all on loopback, all ending with this script), while a player walks the
# start-up into the main city and back. Extra arguments go to the host, e.g. --size 800x480.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "${DEMO_BUILD:-build/release}" -DCMAKE_BUILD_TYPE=RelWithDebInfo

work=$(mktemp -d)
trap 'exec 3>&- 4>&- 5>&-; rm -rf "$work"' EXIT

# Waits for a server's "PORT <n>" line in its output file.
port_of() {
  for _ in $(seq 1 100); do
    port=$(sed -n 's/^PORT \([0-9]*\)$/\1/p' "$1" | head -n 1)
    [ -n "$port" ] && { echo "$port"; return 0; }
    sleep 0.1
  done
  echo "server did not start: $(cat "$1")" >&2
  return 1
}

# The account registers its character on the first login (level 16, above the free asset level,
# so the default asset pack is downloaded before the main city, with a wallet for the city's
# windows); the sample first session's start state (devserver/first_session.json) fills every
# service, some of it after the login-ready notice, without its map entry (the walk stays in the
# city) and with four buildings and a free build queue for the city walk.
start=$(python3 -c '
import json, sys
s = json.load(open(sys.argv[1]))
s.pop("map")
s["buildings"] += [{"type": 2, "level": 1}, {"type": 3, "level": 2}]
s["cooldowns"][0].pop("seconds")
print(json.dumps(s))' devserver/first_session.json)
account="{\"result\": 1, \"character\": {\"uid\": 1001, \"nickname\": \"Demo\", \"level\": 16, \"gold\": 5000,
 \"crystal\": 1000, \"diamonds\": 500}, \"start\": $start}"

# The servers stop when their standard input (fd 3, 4 and 5 here) closes.
exec 3> >(exec python3 -u devserver/gameserver.py 0 --account "$account" > "$work/game.out" 2>&1)
game_port=$(port_of "$work/game.out")
exec 5> >(exec python3 -u devserver/assetsite.py > "$work/assets.out" 2>&1)
asset_port=$(port_of "$work/assets.out")
exec 4> >(exec python3 -u devserver/webhub.py --game-port "$game_port" > "$work/hub.out" 2>&1)
hub_port=$(port_of "$work/hub.out")
echo "demo: game server on 127.0.0.1:$game_port, web hub on 127.0.0.1:$hub_port, asset site on 127.0.0.1:$asset_port"

# The areas download their asset packs from the asset site.
hub="http://127.0.0.1:$hub_port"
areas=$(sed -e "s|cdn=\"{SITE}\"|cdn=\"http://127.0.0.1:$asset_port\"|" -e "s|{SITE}|$hub|g" \
  -e "s|{GAME_PORT}|$game_port|g" data/server/arealist.xml | python3 -c 'import json, sys; print(json.dumps(sys.stdin.read()))')
echo "{\"cmd\": \"reply\", \"path\": \"/arealist.php\", \"times\": -1, \"body\": $areas}" >&4

export GAME_HUB_PRIMARY="$hub"
export GAME_HUB_BACKUP="$hub"
# The walking player asks for the dropped connection with a log line; the game server is told here.
"${DEMO_BUILD:-build/release}"/host --data data/app --seconds 90 --start-up "$@" | while IFS= read -r line; do
  echo "$line"
  case "$line" in *"demo: please drop the connection"*) echo '{"cmd": "close"}' >&3 ;; esac
done
