#pragma once

#include "play/support/Save.h"

namespace velmora::test {

// How far a player has come. Each save stands just before what its part of the game has to show.
enum class Stage { FirstStart, Early, Middle, Complete };

Save saveAt(Stage stage);

}  // namespace velmora::test
