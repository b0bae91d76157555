#pragma once

// The program's memory, as the system sees it.

/// Hands back to the system what the program has freed. The allocator keeps freed blocks for later ones, and blocks
/// that outlive their neighbours keep whole pages: a page or list that was let go would still count against the
/// process. Takes a few milliseconds on a large heap.
void returnFreedMemory();
