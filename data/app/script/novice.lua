-- The tutorial map: counts the lines the new player has read of the first dialogue.
linesRead = 0

function map_onEnter()
  playDrama(1, function(line)
    if line >= 0 then
      linesRead = linesRead + 1
      print("tutorial line", line)
    end
  end)
end
