#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace stage {

/// Tells work that runs later whether its owner still wants it.
struct Life {
    bool ended = false;
    std::shared_ptr<const Life> parent;

    bool alive() const { return !ended && (!parent || parent->alive()); }
};

/// Who a handler is: its owner and its member function. A lambda has no name, and so equals no other handler.
struct Identity {
    using Name = std::array<std::byte, 2 * sizeof(void*)>;

    std::shared_ptr<const Life> life;
    Name name{};

    bool sameAs(const Identity& other) const { return life == other.life && name == other.name && name != Name{}; }
};

template <class... Event>
struct Handler {
    Identity identity;
    std::function<void(Event...)> call;
};

/// The handlers of one event. They run in the order of attaching; one attached during a delivery waits for the next,
/// and one detached during it does not run. Attach to it with Owner::listen.
template <class... Event>
class Signal {
public:
    void attach(Handler<Event...> handler) {
        sweep();
        for (const auto& slot : slots_) {
            if (slot->live() && slot->handler.identity.sameAs(handler.identity)) return;
        }
        slots_.push_back(std::make_unique<Slot>(Slot{std::move(handler)}));
    }

    void detach(const Identity& identity) {
        for (const auto& slot : slots_) slot->detached |= slot->handler.identity.sameAs(identity);
    }

    void detachAllOf(const Life& life) {
        for (const auto& slot : slots_) slot->detached |= slot->handler.identity.life.get() == &life;
    }

    bool heard() const {
        for (const auto& slot : slots_) {
            if (slot->live()) return true;
        }
        return false;
    }

    void send(Event... event) {
        ++deliveries_;
        for (std::size_t i = 0, count = slots_.size(); i < count; ++i) {
            if (slots_[i]->live()) slots_[i]->handler.call(event...);
        }
        --deliveries_;
        sweep();
    }

private:
    struct Slot {
        Handler<Event...> handler;
        bool detached = false;

        bool live() const { return !detached && handler.identity.life->alive(); }
    };

    void sweep() {
        if (deliveries_ == 0) std::erase_if(slots_, [](const auto& slot) { return !slot->live(); });
    }

    std::vector<std::unique_ptr<Slot>> slots_;
    int deliveries_ = 0;
};

}  // namespace stage
