-- The first story map: the elder's warning, then, once it is over, the lookout's. The monsters
-- wait until both have spoken.
dramasSeen = 0

function map_onEnter()
  map_pauseAllMonster()
  playDrama(2, function(line)
    if line == -1 then
      dramasSeen = dramasSeen + 1
      playDrama(3, function(next)
        if next == -1 then
          dramasSeen = dramasSeen + 1
          map_resumeAllMonster()
        end
      end)
    end
  end)
end

-- The wolf's first attack is staged: the monsters wait while the elder speaks, then the fight comes.
wolfWarned = false
function map_onBeforeAttack(monsterId, tplid)
  if monsterId == 102 then
    -- The wolf king sends the hermit away before his fight.
    map_removeNpc(103)
    return nil
  end
  if monsterId ~= 101 or wolfWarned then return false end
  wolfWarned = true
  map_pauseAllMonster()
  playDrama(1, function(line)
    if line == -1 then map_resumeAllMonster() end
  end)
  return 0
end

-- The hermit walks along once he has spoken.
function map_onTalkWithNpc(monsterId, tplid)
  map_setNpcFollow(monsterId)
end
