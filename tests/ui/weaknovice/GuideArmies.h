#pragma once

namespace weaknovicetest {

// The sentry and the swordsman with three levels each: level n needs the barrack at level n and
// costs n * 1000 soul to leave.
inline constexpr const char* kThreeLevelArmies = R"(<?xml version="1.0" encoding="utf-8"?>
<armies>
  <army type="0" name="Sentry" description="Holds" reskey="sentry" open_level="1" spell_name="Wall" spell_description="Wall" spell_attack_type="1" spell_tab="1">
    <levels>
      <level level="1" cost="1000" hp="300" attack_physic="20" attack_magic="0" defence_physic="30" defence_magic="10" crit_rate="2"/>
      <level level="2" cost="2000" hp="380" attack_physic="26" attack_magic="0" defence_physic="36" defence_magic="12" crit_rate="2"/>
      <level level="3" cost="3000" hp="460" attack_physic="32" attack_magic="0" defence_physic="42" defence_magic="14" crit_rate="2"/>
    </levels>
  </army>
  <army type="1" name="Swordsman" description="Strikes" reskey="swordsman" open_level="1" spell_name="Whirl" spell_description="Whirl" spell_attack_type="1" spell_tab="1">
    <levels>
      <level level="1" cost="1000" hp="250" attack_physic="35" attack_magic="0" defence_physic="20" defence_magic="10" crit_rate="2"/>
      <level level="2" cost="2000" hp="300" attack_physic="40" attack_magic="0" defence_physic="24" defence_magic="12" crit_rate="2"/>
      <level level="3" cost="3000" hp="350" attack_physic="45" attack_magic="0" defence_physic="28" defence_magic="14" crit_rate="2"/>
    </levels>
  </army>
</armies>
)";

}  // namespace weaknovicetest
