#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A stored value: a number or a list of values. An absent key, or anything else that a file holds, is neither.
class StoreValue {
public:
    using List = std::vector<StoreValue>;

    StoreValue() = default;
    StoreValue(double number) : value_(number) {}
    StoreValue(List list) : value_(std::move(list)) {}

    std::optional<double> number() const;
    const List* list() const { return std::get_if<List>(&value_); }
    // A list's entry; neither number nor list when this is no list or too short.
    const StoreValue& operator[](std::size_t index) const;
    bool operator==(const StoreValue&) const = default;

private:
    std::variant<std::monostate, double, List> value_;
};

// The port of the local key-value store. Changes live in memory until `flush`, which writes all of them or none. A
// store may write on another thread: what has been flushed survives a kill once `settle` has returned, which the
// runtime calls at the end of every frame.
class Store {
public:
    virtual ~Store() = default;

    virtual StoreValue get(std::string_view key) const = 0;
    virtual void set(std::string_view key, StoreValue value) = 0;
    virtual void flush() = 0;
    // Waits until every flush so far has been written.
    virtual void settle() {}

    // The key's number cut to a whole one; 0 when it holds none.
    std::int64_t integer(std::string_view key) const;
};

}  // namespace engine
