#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// An object that lives for as long as a `Ref` holds it. Counting is for the engine's thread only.
class Counted {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    /// Expires when this object's destruction begins.
    std::weak_ptr<const void> lifetime() const;

protected:
    Counted() = default;
    virtual ~Counted() = default;

    bool isDying() const { return m_count >= kDying; }

private:
    template <class T>
    friend class Ref;

    /// The count during destruction, so that a passing `Ref` to the object cannot destroy it again.
    static constexpr int kDying = 1 << 30;

    void hold() const { ++m_count; }
    void drop() const;

    mutable int m_count = 0;
    mutable std::shared_ptr<const void> m_lifetime;
};

/// An owning handle. Plain pointers to nodes own nothing: use them for a child that stays, `Weak` for one that may go.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object), m_counted(object) {
        if (m_counted) m_counted->hold();
    }
    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted) {
        if (m_counted) m_counted->hold();
    }
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_counted(std::exchange(other.m_counted, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_counted) m_counted->drop();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    friend bool operator==(const Ref& ref, const T* object) { return ref.m_object == object; }

private:
    T* m_object = nullptr;
    /// Kept apart so that a header may hold a `Ref` to a class that it only declares.
    const Counted* m_counted = nullptr;
};

/// A handle that turns null when its object goes.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : m_object(object) {
        if (object) m_lifetime = object->lifetime();
    }

    T* get() const { return m_lifetime.expired() ? nullptr : m_object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_lifetime;
};

/// Constructs a T, then calls its public `bool init()` if it has one. Null when that fails.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    if constexpr (requires { object->init(); }) {
        if (!object->init()) return nullptr;
    }
    return object;
}

/// Wraps each call from the engine into the game. Whatever is removed inside stays alive until the outermost call
/// returns, so a handler may remove its own node, or any above it, and carry on.
class CallScope {
public:
    CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    ~CallScope();

    /// Lets go of `object` when the outermost call returns; at once outside any call.
    static void releaseLater(Ref<const Counted> object);
};

}  // namespace engine
