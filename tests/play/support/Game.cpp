#include "play/support/Game.h"

#include <algorithm>

namespace velmora::test {

namespace {

double numberIn(const engine::StoreValue& value, std::string_view key)
{
    if (const auto number = value.number())
        return *number;
    throw std::runtime_error{"the save file holds no such number under " + std::string{key}};
}

}  // namespace

Game::Game(const Save& save, drive::Options initial) : Driver(std::move(initial))
{
    save.writeTo(storeFolder());
    launch();
}

Game& Game::restart()
{
    kill();
    launch();
    return *this;
}

bool Game::logged(std::string_view line) const
{
    return std::ranges::find(record.log, line) != record.log.end();
}

double Game::storedNumber(std::string_view key)
{
    return numberIn(stored(key), key);
}

double Game::storedNumber(std::string_view key, int galaxy)
{
    return numberIn(stored(key)[galaxy], key);
}

double Game::storedNumber(std::string_view key, int galaxy, int planet)
{
    return numberIn(stored(key)[galaxy][planet], key);
}

}  // namespace velmora::test
