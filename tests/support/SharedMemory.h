#pragma once

#include <new>

#include <sys/mman.h>

/// A plain value that this process shares with those it forks, and that outlives them.
template <class T>
class SharedMemory {
public:
    SharedMemory() = default;
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    ~SharedMemory() { munmap(m_value, sizeof(T)); }

    T& operator*() const { return *m_value; }

private:
    T* m_value = new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T{};
};
