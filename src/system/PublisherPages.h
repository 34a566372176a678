#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// The addresses of the publisher's web host, and the pages there that the game opens in the system's browser.
namespace velmora::MyUtil {

using Query = std::initializer_list<std::pair<std::string_view, std::string>>;

// "http://HOST/PATH?KEY=VALUE&…", with the values escaped.
std::string webAddress(std::string_view host, std::string_view path, Query query = {});
// The same on the publisher's host.
std::string publisherAddress(std::string_view path, Query query = {});

// The page on which the player reviews the game.
void _review();
// Two pages that pass a text on to the player's friends.
void _line(std::string_view text);
void _fb(std::string_view text);

}  // namespace velmora::MyUtil
