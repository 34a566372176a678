#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Events. A listener stays connected for as long as its handle lives, so an object that keeps its handles as members
// is never called after its death. Listeners may connect, disconnect and destroy things in the middle of a dispatch.
namespace engine {

class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept
    {
        disconnect();
        slot_ = std::move(other.slot_);
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect()
    {
        if (const auto slot = std::exchange(slot_, nullptr))
            slot->connected = false;
    }
    bool connected() const { return slot_ != nullptr; }

private:
    template <class...>
    friend class Signal;

    struct Slot {
        bool connected = true;
    };
    explicit Connection(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}

    std::shared_ptr<Slot> slot_;
};

template <class... Args>
class Signal {
public:
    Connection connect(std::function<void(Args...)> listener)
    {
        std::erase_if(slots_, [](const auto& slot) { return slot.expired(); });
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        slots_.push_back(slot);
        return Connection{std::move(slot)};
    }

    // Calls the listeners of this moment in the order in which they connected, skipping those that go meanwhile.
    void emit(Args... args) const
    {
        for (const auto snapshot = slots_; const auto& weak : snapshot) {
            if (const auto slot = weak.lock(); slot && slot->connected)
                slot->listener(args...);
        }
    }

private:
    struct Slot : Connection::Slot {
        std::function<void(Args...)> listener;
    };
    std::vector<std::weak_ptr<Slot>> slots_;
};

// Calls a one-shot callback, if there is one. It is forgotten first, so it may set a new one or destroy its owner.
inline void callOnce(std::function<void()>& callback)
{
    if (const auto call = std::exchange(callback, nullptr))
        call();
}

}  // namespace engine
