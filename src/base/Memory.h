#pragma once

/// Gives the pages that the allocator holds free, in every thread's arena, back to the system. Freed memory otherwise
/// stays with the process for its next allocation, and a large piece of work leaves its peak behind it.
void releaseFreeMemory();

/// Has the allocator give large blocks, as pictures are, pages of their own that go back to the system when freed, and
/// keep few arenas: left to itself it puts pictures among small things and keeps the holes, and gives each of the
/// many threads of a graphics driver an arena with free memory of its own. For a process that shows the game.
void keepAllocatorLean();
