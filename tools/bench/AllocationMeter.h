#pragma once

#include <cstddef>

namespace bench {

/// Counts the heap that the program's `new` takes while it is armed, so that a piece of work can be charged with
/// the memory that it held at its worst. Meant for one measured thread at a time: allocations on other threads count
/// too, so measure with nothing else running.
class AllocationMeter {
public:
    /// Starts counting from the heap in use now.
    AllocationMeter();
    /// Stops counting.
    ~AllocationMeter();
    AllocationMeter(const AllocationMeter&) = delete;
    AllocationMeter& operator=(const AllocationMeter&) = delete;

    /// The most bytes held above the start, at any moment since.
    std::size_t peakBytes() const;
    /// The bytes held now above the start; less than none when more was freed than taken.
    long long heldBytes() const;
};

}  // namespace bench
