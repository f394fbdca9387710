#!/usr/bin/env bash
# The demo: builds the desktop host and runs the game headless against the local game server and
# web hub (both on loopback, both ending with this script). Extra arguments go to the host,
# e.g. --seconds 20 or --size 800x480.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "${DEMO_BUILD:-build/release}" -DCMAKE_BUILD_TYPE=RelWithDebInfo

work=$(mktemp -d)
trap 'exec 3>&- 4>&-; rm -rf "$work"' EXIT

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

# The account registers its character on the first login; the start state of the sample first
# session (devserver/first_session.json) fills every service and enters the forest story map,
# where the demo fights the wolf once every service has its start state.
account="{\"result\": 1, \"character\": {\"uid\": 1001, \"nickname\": \"Demo\", \"level\": 12},
 \"start\": $(cat devserver/first_session.json)}"

# The servers stop when their standard input (fd 3 and 4 here) closes.
exec 3> >(exec python3 -u devserver/gameserver.py 0 --account "$account" > "$work/game.out" 2>&1)
game_port=$(port_of "$work/game.out")
exec 4> >(exec python3 -u devserver/webhub.py --game-port "$game_port" > "$work/hub.out" 2>&1)
hub_port=$(port_of "$work/hub.out")
echo "demo: game server on 127.0.0.1:$game_port, web hub on 127.0.0.1:$hub_port"

export GAME_HUB_PRIMARY="http://127.0.0.1:$hub_port"
export GAME_HUB_BACKUP="http://127.0.0.1:$hub_port"
"${DEMO_BUILD:-build/release}"/host --data data/app --seconds 15 --start-up "$@"
