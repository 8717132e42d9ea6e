#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

// A notification several objects subscribe to. Subscribing hands back a token that
// unsubscribes when it goes (or when reset), so an object that is freed never
// stays subscribed. Handlers may subscribe or unsubscribe while it is being raised;
// one removed during a raise is not called afterwards.
template <typename... Args>
class GameEvent {
public:
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept : owner(std::move(other.owner)), id(other.id) { other.id = 0; }
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Reset();
                owner = std::move(other.owner);
                id = other.id;
                other.id = 0;
            }
            return *this;
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { Reset(); }

        void Reset() {
            if (auto list = owner.lock()) {
                for (auto& entry : list->entries) {
                    if (entry.id == id) entry.handler = nullptr;
                }
            }
            owner.reset();
            id = 0;
        }
        explicit operator bool() const { return id != 0 && !owner.expired(); }

    private:
        friend class GameEvent;
        Subscription(std::weak_ptr<typename GameEvent::List> list, uint64_t token) : owner(std::move(list)), id(token) {}
        std::weak_ptr<typename GameEvent::List> owner;
        uint64_t id = 0;
    };

    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> handler) {
        uint64_t token = ++list->nextId;
        list->entries.push_back({token, std::move(handler)});
        return Subscription(list, token);
    }

    void Invoke(Args... args) {
        // Entries added meanwhile wait for the next raise.
        auto keep = list;  // the event may go while a handler runs
        ++keep->raising;
        const size_t count = keep->entries.size();
        for (size_t i = 0; i < count && i < keep->entries.size(); ++i) {
            if (keep->entries[i].handler) {
                auto handler = keep->entries[i].handler;  // a handler may unsubscribe itself
                handler(args...);
            }
        }
        if (--keep->raising == 0) std::erase_if(keep->entries, [](const Entry& e) { return !e.handler; });
    }

    int Count() const {
        return static_cast<int>(std::count_if(list->entries.begin(), list->entries.end(),
                                              [](const Entry& e) { return static_cast<bool>(e.handler); }));
    }

private:
    struct Entry {
        uint64_t id;
        std::function<void(Args...)> handler;
    };
    struct List {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        int raising = 0;  // nested raises: entries are only compacted by the outermost
    };
    std::shared_ptr<List> list = std::make_shared<List>();
};

}  // namespace game
