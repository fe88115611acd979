#pragma once

#include <optional>
#include <string>
#include <utility>

#include <fmt/core.h>

/// Why something could not be done, in words fit for the log.
struct Failure {
    std::string reason;
};

/// `return fail("cell {} is off the board", cell);`
template <class... Args>
Failure fail(fmt::format_string<Args...> format, Args&&... args) {
    return {fmt::format(format, std::forward<Args>(args)...)};
}

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_failure(std::move(failure)) {}

    explicit operator bool() const { return m_value.has_value(); }
    T& operator*() & { return m_value.value(); }
    T operator*() && { return std::move(m_value.value()); }
    const T& operator*() const& { return m_value.value(); }
    T* operator->() { return &m_value.value(); }
    const T* operator->() const { return &m_value.value(); }

    const std::string& error() const { return m_failure.reason; }
    /// For handing the failure on as a result of another type.
    const Failure& failure() const { return m_failure; }

private:
    std::optional<T> m_value;
    Failure m_failure;
};

/// Success, written `return {};`, or the reason for a failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : m_ok(false), m_failure(std::move(failure)) {}

    explicit operator bool() const { return m_ok; }
    const std::string& error() const { return m_failure.reason; }
    const Failure& failure() const { return m_failure; }

private:
    bool m_ok = true;
    Failure m_failure;
};
