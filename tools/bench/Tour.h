#pragma once

// The ways that the bench takes through the game, by touch.
namespace bench {

class Player;

// On a save with every planet at its top level and full of stars.
void launchComplete(Player& player);
// Every screen in its busy states, and every dialog. What a complete save has left behind is played on earlier ones.
void visitEveryScreen(Player& player);
// By how many megabytes the memory in use grows in 200 scene changes, after a first round through the same scenes.
// `leak` megabytes are kept back over the way, as a fault would, to show that the figure sees them.
double growthOverSceneChanges(Player& player, double leak = 0);

}  // namespace bench
