#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

/// Calls `work` with every index below `count`, on `jobs` threads, and returns when all are done.
inline void forEachIndex(int count, int jobs, const std::function<void(int)>& work) {
    std::atomic<int> next = 0;
    const auto drain = [&] {
        for (int index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::jthread> threads;
    for (int job = 1; job < jobs; ++job) threads.emplace_back(drain);
    drain();
}
