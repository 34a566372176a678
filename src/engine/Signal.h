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
    // A muted listener keeps its place among the others, and dispatches pass it by until it is unmuted.
    void mute(bool muted)
    {
        if (slot_)
            slot_->muted = muted;
    }

private:
    template <class...>
    friend class Signal;

    struct Slot {
        bool connected = true;
        bool muted = false;
    };
    explicit Connection(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}

    std::shared_ptr<Slot> slot_;
};

template <class... Args>
class Signal {
public:
    Signal() = default;
    // A copy has the same listeners, in a list of its own.
    Signal(const Signal& other) : state_(other.state_ ? std::make_shared<State>(other.state_->slots) : nullptr) {}
    Signal& operator=(const Signal& other)
    {
        if (this != &other)
            state_ = other.state_ ? std::make_shared<State>(other.state_->slots) : nullptr;
        return *this;
    }
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;
    ~Signal() = default;

    Connection connect(std::function<void(Args...)> listener)
    {
        if (!state_)
            state_ = std::make_shared<State>();
        state_->dropGone();
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        state_->slots.push_back(slot);
        return Connection{std::move(slot)};
    }

    // Calls the listeners of this moment in the order in which they connected, skipping those that go meanwhile.
    // The list is walked in place, without a copy, and lives on until the walk is done, for a listener may destroy the
    // signal's owner.
    void emit(Args... args) const
    {
        if (!state_)
            return;
        const auto state = state_;
        Dispatch dispatch{*state};
        for (std::size_t i = 0, count = state->slots.size(); i < count; ++i) {
            if (const auto slot = state->slots[i].lock(); !slot || !slot->connected)
                dispatch.metGone = true;
            else if (!slot->muted)
                slot->listener(args...);
        }
    }

private:
    struct Slot : Connection::Slot {
        std::function<void(Args...)> listener;
    };
    struct State {
        // Those that went are dropped only while nobody walks the list, whose places must stay where they are.
        void dropGone()
        {
            if (dispatches == 0)
                std::erase_if(slots, [](const auto& slot) { return slot.expired(); });
        }

        std::vector<std::weak_ptr<Slot>> slots;
        int dispatches = 0;
    };
    struct Dispatch {
        explicit Dispatch(State& walked) : state(walked) { ++state.dispatches; }
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;
        ~Dispatch()
        {
            --state.dispatches;
            if (metGone)
                state.dropGone();
        }

        State& state;
        bool metGone = false;
    };

    std::shared_ptr<State> state_;  // made by the first listener
};

// Calls a one-shot callback, if there is one. It is forgotten first, so it may set a new one or destroy its owner.
inline void callOnce(std::function<void()>& callback)
{
    if (const auto call = std::exchange(callback, nullptr))
        call();
}

}  // namespace engine
