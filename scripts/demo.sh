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

# The account registers its character on the first login; the start state fills the services
# (sign-in, VIP and daily activity after the login-ready notice) and enters the forest story map,
# where the demo fights the wolf.
account='{"result": 1, "character": {"uid": 1001, "nickname": "Demo", "level": 12},
 "start": {"open_count": 40, "bag": [{"tplid": 1002, "grid": 1, "uid": 11}, {"tplid": 1001, "grid": 4, "uid": 12},
  {"tplid": 1006, "grid": 20, "uid": 13}, {"tplid": 2001, "grid": 21, "uid": 14, "count": 5}],
  "step": 12, "flags": [0, 1, 3], "buildings": [{"type": 0, "level": 2}, {"type": 1, "level": 1}],
  "technologies": [{"type": 1, "level": 1}], "cooldowns": [{"kind": 4, "seconds": 120}, {"kind": 3, "count": 3, "limit": 5}],
  "buffs": [{"type": 6, "value": 20, "seconds": 3600}], "quests": [{"id": 1003}, {"id": 1008, "progress": 1, "target": 3}],
  "bounties": [{"id": 3, "quality": 2}],
  "sign": {"days": 2}, "vip": {"kind": 1, "seconds": 86400}, "daily": {"entries": [[1, 2]], "scores": []},
  "map": {"map_id": 1, "story": 1, "first": true, "units": [{"id": 21, "type": 3, "tplid": 2}, {"id": 22, "type": 9},
   {"id": 23, "type": 10, "uid": 1001}]},
  "level_gift": 10, "first_charge": 1, "bulletins": [{"type": 1, "first": "Welcome", "body": "<b/>"}],
  "mails": [{"id": 1, "title": "Welcome", "time": 1767261600, "text": "Have fun"},
            {"id": 2, "title": "Gift", "time": 1767265200, "attachment": 1, "drops": [[2001, 2]]}]}}'

# The servers stop when their standard input (fd 3 and 4 here) closes.
exec 3> >(exec python3 -u devserver/gameserver.py 0 --account "$account" > "$work/game.out" 2>&1)
game_port=$(port_of "$work/game.out")
exec 4> >(exec python3 -u devserver/webhub.py --game-port "$game_port" > "$work/hub.out" 2>&1)
hub_port=$(port_of "$work/hub.out")
echo "demo: game server on 127.0.0.1:$game_port, web hub on 127.0.0.1:$hub_port"

export GAME_HUB_PRIMARY="http://127.0.0.1:$hub_port"
export GAME_HUB_BACKUP="http://127.0.0.1:$hub_port"
"${DEMO_BUILD:-build/release}"/host --data data/app --seconds 25 --start-up "$@"
