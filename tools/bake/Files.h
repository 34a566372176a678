#pragma once

// Small file and text helpers that the baker's parts share. All of them throw on failure.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace bake {

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view content);

// Every file in and below the folder, sorted; none when there is no such folder.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

// The error of a file that is not well-formed gives the line.
pugi::xml_document readXml(const std::filesystem::path& file);

std::string digest(std::string_view content);
std::vector<std::string> splitWords(const std::string& text);
double parseNumber(std::string_view text);

}  // namespace bake
