#pragma once

#include <optional>

/// A library opened while the program runs rather than as it starts, for one that the first moments do not need.
/// It stays open for the life of the process.
class SharedLibrary {
public:
    /// Null if no library by that name can be loaded.
    static std::optional<SharedLibrary> open(const char* name);

    /// Points `function` at the library's function of that name; false, and null, if it has none.
    template <class Function>
    bool find(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }

private:
    explicit SharedLibrary(void* handle) : m_handle(handle) {}
    void* symbol(const char* name) const;

    void* m_handle;
};
