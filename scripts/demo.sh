#!/usr/bin/env bash
# The demo: builds the desktop host and runs the game headless against the local game server, web
# hub and asset site (all on loopback, all ending with this script), while a player walks the
# start-up into the main city and back. Extra arguments go to the host, e.g. --size 800x480, or
# --strict-resources: every missed resource is listed as an error at the end and the demo fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh "${DEMO_BUILD:-build/release}" -DCMAKE_BUILD_TYPE=RelWithDebInfo

work=$(mktemp -d)
trap 'exec 3>&- 4>&- 5>&- 6>&- 7>&-; rm -rf "$work"' EXIT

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

# The account registers its character on the first login (level 32, above the free asset level,
# so the default asset pack is downloaded before the main city, with a wallet for the city's
# windows, a member of the start state's guild); its level gifts are taken up to 30 and the guides
# of level 27, of level 32 (the slave building) and of the guild's donation are done, so the login
# shows the sign-in popup; the
# sample first session's start state (devserver/first_session.json) fills every
# service, some of it after the login-ready notice, without its map entry (the walk stays in the
# city), with four buildings and a free build queue for the city walk, and with armies, a
# formation, a hired friend, skills and talents for the army and skills windows, and a bag and buffs
# for the bag walk; the diamonds pay a market purchase and a one-month VIP card; the first stage is
# passed for the campaign walk's sweep. The level shows the slave building for the capture walk:
# a catch and an interaction left today, the first cage open and empty (the others open from level
# 35), players beaten to catch.
start=$(python3 -c '
import json, sys
s = json.load(open(sys.argv[1]))
s.pop("map")
s["buildings"] = [{"type": 0, "level": 2}, {"type": 1, "level": 2}, {"type": 2, "level": 1}, {"type": 3, "level": 2}]
s["cooldowns"][0].pop("seconds")
s["level_gift"] = 30
s["flags"] += [21, 24, 25]
s.update({"armies": [{"type": 0, "level": 1, "nature": 1}, {"type": 1, "level": 1, "nature": 5}],
          "army_nature": {"level": 1, "experience": 3}, "formation": [255, 255, 0],
          "mercenaries": [{"grid": 8, "uid": 1001}, {"grid": 1, "uid": 2001}],
          "stories": [{"id": 1, "grade": 3}],
          "spells": {"points": 1, "learned": [11], "next": [12]}, "spell_bar": [11, 0, 0, 0],
          "natures": {"level": 1, "points": 1, "learned": [11], "raisable": [12]},
          # one item of each kind the item tip tells apart (rubies with a price), one buff per icon family
          "bag": [{"tplid": 1002, "grid": 1, "uid": 11}, {"tplid": 1001, "grid": 4, "uid": 12},
                  {"tplid": 1006, "grid": 20, "uid": 13}, {"tplid": 2001, "grid": 21, "uid": 14, "count": 5, "price": 10},
                  {"tplid": 1004, "grid": 22, "uid": 15}, {"tplid": 1005, "grid": 23, "uid": 16},
                  {"tplid": 1009, "grid": 24, "uid": 17}, {"tplid": 1007, "grid": 25, "uid": 18, "expires_in": 86400},
                  {"tplid": 1002, "grid": 26, "uid": 19, "gems": [2001, 0]}, {"tplid": 2101, "grid": 27, "uid": 30, "count": 2},
                  {"tplid": 2302, "grid": 28, "uid": 31, "count": 3}, {"tplid": 2304, "grid": 29, "uid": 32, "count": 2},
                  {"tplid": 2010111, "grid": 30, "uid": 33, "count": 1}, {"tplid": 100, "grid": 31, "uid": 34, "count": 20},
                  {"tplid": 101, "grid": 32, "uid": 35, "count": 20}, {"tplid": 102, "grid": 33, "uid": 36, "count": 3},
                  {"tplid": 103, "grid": 34, "uid": 37, "count": 9}, {"tplid": 104, "grid": 35, "uid": 38, "count": 9}],
          "buffs": [{"type": t, "value": v, "seconds": d} for t, v, d in
                    [(1, 30, 3600), (2, 50, 3600), (3, 80, 1800), (4, 12, 600), (5, 120, 60), (10, 150, 7200), (11, 20, 7200)]]})
# the lottery wheel for the shops walk (three tickets in the bag pay its first draws)
s["lottery"] = True
# auto fight learned (guide 26): the battle walk taps its button
s["flags"] = s["flags"] + [26]
s["slave"] = {"info": {"identity": 1, "catches": 1, "interactions": 1, "resists": 5},
              "cages": [{"index": 0, "state": 1}, {"index": 1, "state": 0}, {"index": 2, "state": 0}, {"index": 3, "state": 0}],
              "losers": [{"uid": 2102, "nickname": "Cora", "level": 30, "value": 1, "profession": 1, "gender": 1},
                         {"uid": 2103, "nickname": "Dirk", "level": 31, "value": 2, "profession": 1, "gender": 1}]}
# the friend of the friends walk answers private lines; the bounty hall of the quest walk: two
# offers, accepts and a free refresh left
s["second_player"] = {"uid": 2001, "nickname": "Brann", "level": 9}
s["bounties"] = [{"id": 7005, "state": 1, "quality": 2}, {"id": 3, "state": 1, "quality": 3}]
s["cooldowns"] += [{"kind": 7, "count": 3, "limit": 5}, {"kind": 8, "seconds": 3600}, {"kind": 9, "count": 1}]
# the guild walk: an application waiting for approval and the chronicle of the guild
s["guild"]["applications"] = [{"uid": 2301, "nickname": "Wren", "level": 24, "value": 1, "time": 1767261600}]
# (a join names who let whom in; an upgrade its building and the level it rose to: the hall, level 2)
s["guild"]["stories"] = [{"id": 1, "kind": 1, "text1": "Demo", "text2": "Brann", "time": 1767261600},
                         {"id": 2, "kind": 5, "value8": 1, "value32": s["guild"]["info"]["level"], "time": 1767265200}]
print(json.dumps(s))' devserver/first_session.json)
account="{\"result\": 1, \"character\": {\"uid\": 1001, \"nickname\": \"Demo\", \"level\": 32, \"gold\": 5000,
 \"guild_id\": 7, \"guild_name\": \"Owls\",
 \"crystal\": 1000, \"diamonds\": 1000}, \"start\": $start}"

# The servers stop when their standard input (fd 3 to 7 here) closes.
exec 3> >(exec python3 -u devserver/gameserver.py 0 --account "$account" > "$work/game.out" 2>&1)
game_port=$(port_of "$work/game.out")
# A second account on the tutorial area's own server: its new character registers, then plays the
# forced tutorial (the server keeps its store across connections).
exec 6> >(exec python3 -u devserver/gameserver.py 0 --new-character --account '{"result": 1, "character": {"uid": 2002}}' > "$work/novice.out" 2>&1)
novice_port=$(port_of "$work/novice.out")
# A third account on the guide area's server, past the tutorial, for the guide tour: the friend
# feature open (guide 19) and auto fight learned (26), in a guild, with a wallet, a weapon and
# armour, gems and materials in the bag for the workshop guides (bound, so strengthening asks no
# confirmation; an axe with two open holes and washable attributes: the inlay guide fills the first
# with an HP gemstone and the workshop walk the second with a ruby), the first stages
# passed, energy and gold for the sweep guide.
# Level 35 opens every workshop tab and raises no guide at the login, its level gifts are taken
# and today is signed: no login popup holds the popup queue. The level also opens the capture
# mode: two catches and three interactions left today, an open cage beside a caged player, and
# players beaten to catch.
guide_account='{"result": 1, "character": {"uid": 3003, "nickname": "Guide", "level": 35, "guild_id": 7, "guild_name": "Owls",
 "gold": 100000, "crystal": 1000, "diamonds": 1000, "energy": 60},
 "start": {"flags": [19, 26], "level_gift": 30, "sign": {"days": 1, "today": true},
  "slave": {"info": {"identity": 2, "catches": 2, "interactions": 3, "resists": 5},
   "cages": [{"index": 0, "state": 2, "uid": 2101, "nickname": "Bram", "level": 28, "servitude": 7200},
             {"index": 1, "state": 1}, {"index": 2, "state": 0}, {"index": 3, "state": 0}],
   "losers": [{"uid": 2102, "nickname": "Cora", "level": 30, "value": 1},
              {"uid": 2103, "nickname": "Dirk", "level": 31, "value": 2}]},
  "stories": [{"id": 1, "grade": 3}, {"id": 2, "grade": 3}],
  "bag": [{"tplid": 1002, "grid": 20, "uid": 41, "bound": true}, {"tplid": 1001, "grid": 21, "uid": 42, "bound": true},
  {"tplid": 2001, "grid": 22, "uid": 43, "count": 5, "bound": true}, {"tplid": 100, "grid": 23, "uid": 44, "count": 20},
  {"tplid": 101, "grid": 24, "uid": 45, "count": 20},
  {"tplid": 1012, "grid": 25, "uid": 46, "bound": true, "gems": [0, 0, 4294967295], "attributes": [[24, 35], [7, 12]]},
  {"tplid": 2002, "grid": 26, "uid": 47, "count": 2, "bound": true}]}}'
exec 7> >(exec python3 -u devserver/gameserver.py 0 --guide-account --account "$guide_account" > "$work/guide.out" 2>&1)
guide_port=$(port_of "$work/guide.out")
exec 5> >(exec python3 -u devserver/assetsite.py > "$work/assets.out" 2>&1)
asset_port=$(port_of "$work/assets.out")
# Another player for the player window, with stars and a stamp.
echo '{"cmd": "player", "uid": 302, "nickname": "Rook", "level": 45, "stamp_level": 3, "guild_id": 2, "guild_name": "Owls", "equipment": [{"tplid": 1001, "grid": 4, "uid": 900}, {"tplid": 1002, "grid": 1, "uid": 901}], "horoscopes": [[5, 2], [6, 1]]}' >&3
# The events walk's event runs this week, its progress past the first tier (the default list has none).
now=$(date +%s)
feast="{\"id\": 1, \"name\": \"Spring feast\", \"heading\": \"Feast\", \"kind\": 1, \"start\": $((now - 86400)), \"end\": $((now + 6 * 86400)), \"parameter\": 20, \"tiers\": [[10, [[2001, 1]]], [20, [[2002, 2]]]]}"
echo "{\"cmd\": \"on\", \"opcode\": 1930, \"packets\": [{\"message\": \"subject_list\", \"stamp\": 7, \"subjects\": [$feast]}, {\"message\": \"subject_progress\", \"records\": [[1, 25, []]]}]}" >&3
exec 4> >(exec python3 -u devserver/webhub.py --game-port "$game_port" > "$work/hub.out" 2>&1)
hub_port=$(port_of "$work/hub.out")
echo "demo: game servers on 127.0.0.1:$game_port, (tutorial) $novice_port and (guides) $guide_port, web hub on 127.0.0.1:$hub_port, asset site on 127.0.0.1:$asset_port"

# The areas download their asset packs from the asset site.
hub="http://127.0.0.1:$hub_port"
areas=$(sed -e "s|cdn=\"{SITE}\"|cdn=\"http://127.0.0.1:$asset_port\"|" -e "s|{SITE}|$hub|g" \
  -e "s|{GAME_PORT}|$game_port|g" -e "s|</arealist>|  <area uq=\"1011\" id=\"11\" n=\"Dawn Isle\" flag=\"1\" res=\"$hub\" vsn=\"1.0.0\"><fs><s ip=\"127.0.0.1\" port=\"$novice_port\"/></fs></area>\n  <area uq=\"1012\" id=\"12\" n=\"Guide Vale\" flag=\"1\" res=\"$hub\" vsn=\"1.0.0\"><fs><s ip=\"127.0.0.1\" port=\"$guide_port\"/></fs></area>\n</arealist>|" \
  data/server/arealist.xml | python3 -c 'import json, sys; print(json.dumps(sys.stdin.read()))')
echo "{\"cmd\": \"reply\", \"path\": \"/arealist.php\", \"times\": -1, \"body\": $areas}" >&4

export GAME_HUB_PRIMARY="$hub"
export GAME_HUB_BACKUP="$hub"
# The walking player asks for the dropped connection, the guild battle and the guide tour's guide
# server commands with log lines; the game servers are told here. The guild battle is one fight that
# ends the battle (its end notice, the closed state), lost: the own hero falls and the player leaves;
# it starts once the guild walk has its rankings open.
guild_fight='{"cmd": "guild_battle", "fights": [{"winner": 2, "over": 3, "state": 5}]}'
guild_start='{"cmd": "send", "packets": [{"message": "guild_story_state", "state": 4, "flag": 1}]}'
"${DEMO_BUILD:-build/release}"/host --data data/app --seconds 720 --start-up "$@" | while IFS= read -r line; do
  echo "$line"
  case "$line" in
    *"demo: please drop the connection"*) echo '{"cmd": "close"}' >&3; echo '{"cmd": "close"}' >&6; echo '{"cmd": "close"}' >&7 ;;
    *"demo: please start the guild battle"*) echo "$guild_fight" >&3; echo "$guild_start" >&3 ;;
    *"demo: please tell the guide server: "*) echo "${line#*demo: please tell the guide server: }" >&7 ;;
  esac
done
