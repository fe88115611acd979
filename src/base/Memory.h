#pragma once

/// Gives the pages that the allocator holds free, in every thread's arena, back to the system. Freed memory otherwise
/// stays with the process for its next allocation, and a large piece of work leaves its peak behind it.
void releaseFreeMemory();
