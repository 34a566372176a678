#pragma once

#include "engine/Store.h"

#include <map>
#include <string>

namespace velmora::test {

// A store without a file. It keeps what was flushed apart from what was only set, so a test can see what a kill loses.
class MemoryStore : public engine::Store {
public:
    using Values = std::map<std::string, engine::StoreValue, std::less<>>;

    engine::StoreValue get(std::string_view key) const override
    {
        const auto found = values.find(key);
        return found == values.end() ? engine::StoreValue{} : found->second;
    }
    void set(std::string_view key, engine::StoreValue value) override { values[std::string{key}] = std::move(value); }
    void flush() override
    {
        flushed = values;
        ++flushes;
    }

    Values values;
    Values flushed;
    int flushes = 0;
};

}  // namespace velmora::test
