/*
 * Reads, writes and lists files, and turns text into XML, words, numbers and a digest. The
 * functions share no state, and a failed open, write or parse ends in an exception whose message
 * names the file or the text at fault. readXml goes through readFile, so the text is still at hand
 * when an error position has to become a line number.
 */
#include "bake/Files.h"

#include <glib.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace bake {

std::string readFile(const fs::path& file)
{
    std::ifstream stream{file, std::ios::binary};
    if (!stream)
        throw std::runtime_error{"cannot read " + file.string()};
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

void writeFile(const fs::path& file, std::string_view content)
{
    fs::create_directories(file.parent_path());
    std::ofstream stream{file, std::ios::binary};
    // Flushing here brings out errors of buffered bytes, such as a full disk, which the stream's
    // destructor would swallow.
    if (!(stream << content).flush())
        throw std::runtime_error{"cannot write " + file.string()};
}

std::vector<fs::path> filesBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator{folder})
            if (entry.is_regular_file())
                files.push_back(entry.path());
    // Directory iteration has no set order; sorting gives the same list at every run.
    std::ranges::sort(files);
    return files;
}

pugi::xml_document readXml(const fs::path& file)
{
    const std::string text = readFile(file);
    constexpr auto kOptions = pugi::parse_default | pugi::parse_ws_pcdata;  // the spaces between spans of text count
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size(), kOptions); !result) {
        const auto before = std::string_view{text}.substr(0, static_cast<std::size_t>(result.offset));
        throw std::runtime_error{std::string{result.description()} + " in line " +
                                 std::to_string(std::ranges::count(before, '\n') + 1) + " of " +
                                 file.filename().string()};
    }
    return document;
}

std::string digest(std::string_view content)
{
    const std::unique_ptr<gchar, decltype(&g_free)> sum{
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(content.data()), content.size()),
        g_free};
    return sum.get();
}

std::vector<std::string> splitWords(const std::string& text)
{
    std::istringstream stream{text};
    return {std::istream_iterator<std::string>{stream}, {}};
}

double parseNumber(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12px" fails the test of the
    // end. It also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        throw std::runtime_error{"\"" + std::string{text} + "\" is not a number"};
    return value;
}

}  // namespace bake
