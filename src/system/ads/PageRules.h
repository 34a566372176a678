#pragma once

#include <string_view>

// What the publisher's pages are judged by, apart from the views that show them. The host answers a missing page with
// an ordinary one, so only its title tells the two apart.
namespace velmora {

// An ad slot's page fails with an error word anywhere in its title.
bool passesAsSlotPage(std::string_view title);
// An overlay's page may also have a title that merely begins like "Not", such as "Notice".
bool passesAsOverlayPage(std::string_view title);

// The whole part of the number that ends a namespace such as "velmora/application/1.0"; 0 if no number ends it.
int runtimeVersion(std::string_view descriptorNamespace);

}  // namespace velmora
