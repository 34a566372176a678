#pragma once

#include "engine/Ports.h"

#include <filesystem>
#include <map>

namespace host {

// The folder of baked assets, read through its index. Opening it decodes nothing.
class AssetFolder final : public engine::Assets {
public:
    struct Sound {
        std::filesystem::path file;
        double milliseconds = 0;
    };

    // Where the assets lie, seen from the running executable: in a build tree or in an installed one. Throws if they
    // are in neither.
    static std::filesystem::path locate();

    explicit AssetFolder(std::filesystem::path folder);

    engine::Picture picture(std::string_view name) override;
    std::vector<std::string> symbolFiles() const override { return symbolFiles_; }
    std::optional<std::string> text(std::string_view path) const override;

    // Throws for a sound that does not exist.
    const Sound& sound(std::string_view name) const;
    std::filesystem::path fontFile(bool bold) const;

private:
    void readIndex();

    std::filesystem::path folder_;
    std::map<std::string, engine::Picture, std::less<>> pictures_;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::vector<std::string> symbolFiles_;
};

}  // namespace host
