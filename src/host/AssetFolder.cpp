/*
 * Finds the asset folder, reads its index once into maps by name, and answers look-ups of pictures
 * and sounds from them, while texts are read from disk on each request. `locate` picks a path fit
 * for the constructor, which fails unless the whole index can be read.
 */
#include "host/AssetFolder.h"

#include "host/Files.h"
#include "host/Owned.h"
#include "host/PictureFile.h"

#include <SDL_filesystem.h>
#include <nlohmann/json.hpp>

namespace host {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kIndexName = "index.json";

engine::Picture pictureFrom(const std::string& name, const json& entry, const fs::path& folder)
{
    // `at` throws for a missing key, so one incomplete entry fails the whole opening.
    return std::make_shared<engine::Image>(engine::Image{
        .name = name,
        .width = entry.at("width"),
        .height = entry.at("height"),
        .pixelWidth = entry.at("pixelWidth"),
        .pixelHeight = entry.at("pixelHeight"),
        .pixels = PictureFile{folder / entry.at("file").get<std::string>(),
                              {entry.at("pixelWidth").get<int>(), entry.at("pixelHeight").get<int>()}},
    });
}

}  // namespace

fs::path AssetFolder::locate()
{
    const Owned<char, SDL_free> base{SDL_GetBasePath()};
    // From /opt/game/bin/ this gives /opt/game/, so the candidates are /opt/game/share/velmora and
    // /opt/game/assets; the installed one wins if both hold an index.
    const auto above = (fs::path{base ? base.get() : "."} / "..").lexically_normal();
    const auto installed = above / "share/velmora";
    const auto built = above / "assets";
    for (const auto& folder : {installed, built}) {
        if (fs::exists(folder / kIndexName))
            return folder;
    }
    throw std::runtime_error{"the assets are missing: they are neither in " + installed.string() + " nor in " +
                             built.string()};
}

AssetFolder::AssetFolder(fs::path folder) : folder_(std::move(folder))
{
    try {
        readIndex();
    } catch (const json::exception&) {
        // Bad syntax, a missing key and a wrong type all arrive here as JSON exceptions and become
        // one message with the path.
        throw std::runtime_error{"the index of the assets is missing or damaged: " + (folder_ / kIndexName).string()};
    }
}

void AssetFolder::readIndex()
{
    // A file that gives no text fails to parse, and so ends in the same error.
    const auto index = json::parse(text(kIndexName).value_or(""));
    for (const auto& [name, entry] : index.at("pictures").items())
        pictures_[name] = pictureFrom(name, entry, folder_);
    for (const auto& [name, entry] : index.at("sounds").items())
        sounds_[name] = {folder_ / entry.at("file").get<std::string>(), entry.at("milliseconds")};
    index.at("symbols").get_to(symbolFiles_);
}

engine::Picture AssetFolder::picture(std::string_view name)
{
    const auto found = pictures_.find(name);
    // An unknown picture is null, while an unknown sound throws.
    return found == pictures_.end() ? nullptr : found->second;
}

std::optional<std::string> AssetFolder::text(std::string_view path) const
{
    return readFile(folder_ / path);
}

const AssetFolder::Sound& AssetFolder::sound(std::string_view name) const
{
    const auto found = sounds_.find(name);
    if (found == sounds_.end())
        throw std::runtime_error{"there is no sound named " + std::string{name}};
    // The map does not change after construction, so the reference stays valid while this object
    // lives.
    return found->second;
}

fs::path AssetFolder::fontFile(bool bold) const
{
    return folder_ / "fonts" / (bold ? "bold.ttf" : "regular.ttf");
}

}  // namespace host
