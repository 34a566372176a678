#pragma once

// The ways that the bench takes through the game, by touch.
namespace bench {

class Player;

// On a save with every planet at its top level and full of stars.
void launchComplete(Player& player);
// Every screen in its busy states, and every dialog. What a complete save has left behind is played on earlier ones.
void visitEveryScreen(Player& player);
// By how many megabytes the process grows in 200 scene changes, after a first round through the same scenes.
double growthOverSceneChanges(Player& player);

}  // namespace bench
