/*
 * Delivers named posts to their observers through a global map from name to list. subscribe() puts
 * an observer on a list and returns the Subscription that takes it off again, while notify() walks
 * a copy, so handlers may subscribe and unsubscribe freely.
 */
#include "engine/scene/Notifications.h"

#include <map>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

using Observers = std::vector<std::shared_ptr<Subscription::Observer>>;

// The list pointer stays valid because map entries do not move and are not erased, even when their
// list is empty.
struct Subscription::Observer {
    std::function<void(const std::string&)> handler;
    /// The list this is on; null once the subscription has ended.
    Observers* list = nullptr;
};

namespace {

// Never destroyed: subscriptions held by other statics end at exit.
auto& observersByName() {
    static auto& map = *new std::map<std::string, Observers, std::less<>>;
    return map;
}

}  // namespace

Subscription& Subscription::operator=(Subscription other) noexcept {
    // The earlier observer ends when `other` is destroyed.
    std::swap(m_observer, other.m_observer);
    return *this;
}

Subscription::~Subscription() {
    // Nulling the pointer also tells a running notify(), whose copy still holds this observer, to
    // pass it over.
    if (m_observer) std::erase(*std::exchange(m_observer->list, nullptr), m_observer);
}

Subscription subscribe(std::string_view name, std::function<void(const std::string&)> handler) {
    Observers& list = observersByName()[std::string(name)];
    Subscription subscription;
    subscription.m_observer = std::make_shared<Subscription::Observer>(std::move(handler), &list);
    list.push_back(subscription.m_observer);
    return subscription;
}

void notify(std::string_view name, std::string text) {
    const auto found = observersByName().find(name);
    if (found == observersByName().end()) return;
    const CallScope scope;
    for (const auto& observer : Observers(found->second)) {
        if (observer->list) observer->handler(text);
    }
}

bool hasObservers(std::string_view name) {
    const auto found = observersByName().find(name);
    // A name keeps its entry after its last observer has gone, hence the second test.
    return found != observersByName().end() && !found->second.empty();
}

}  // namespace engine
