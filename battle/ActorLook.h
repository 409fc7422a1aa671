#pragma once
// How a battle actor stands in on the window while it has no art: a colour
// for its side (the player's blue, the enemy's red) shaded by its kind, a
// shape for what it is (minion box, tower, portal round, boss diamond) and
// its rank as pips. Set at each (re)spawn, since pooled actors change side.
class ZUBaseActor;

namespace ActorLook {

void Apply(ZUBaseActor& actor);

} // namespace ActorLook
