-- The first story battle: the guide speaks once the hero is hurt, the fight waiting meanwhile.
local told = false

function game_onCreatureHpChange(kind, id, percent, team)
  if told or kind ~= 3 or team ~= 1 or percent >= 100 then
    return
  end
  told = true
  game_pause()
  playDrama(1)
  game_resume()
end
