-- The first story map: the elder's warning, then, once it is over, the lookout's.
dramasSeen = 0

function map_onEnter()
  playDrama(2, function(line)
    if line == -1 then
      dramasSeen = dramasSeen + 1
      playDrama(3, function(next)
        if next == -1 then dramasSeen = dramasSeen + 1 end
      end)
    end
  end)
end
