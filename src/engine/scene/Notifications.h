#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Posted by the host when the window is minimised, just before the application hears of it.
inline constexpr char kEnteredBackground[] = "engine.background";

/// Keeps an observer registered for as long as it lives. Nodes use `Node::observe` instead.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription other) noexcept;
    ~Subscription();

    struct Observer;

private:
    friend Subscription subscribe(std::string_view, std::function<void(const std::string&)>);
    std::shared_ptr<Observer> m_observer;
};

Subscription subscribe(std::string_view name, std::function<void(const std::string& text)> handler);

/// Calls the observers of `name` at once, in the order they came. One that goes during the delivery is not called,
/// and one that comes waits for the next post. For the engine's thread only.
void notify(std::string_view name, std::string text = {});

bool hasObservers(std::string_view name);

}  // namespace engine
