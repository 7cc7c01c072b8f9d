#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace tolvam {

// Bytes for many small texts that go in order and leave from the end (the list's rows): handed out
// from slabs of 64 KiB, so that a retrieval asks for memory once in some 500 rows, and a row costs
// its bytes and nothing beside them. At most a slab's room is kept unused at the end.
class TextArena {
public:
    static constexpr std::size_t kSlabBytes = 64 * 1024;

    // `size` bytes (not 0), uninitialised, where they stay until released.
    char* Allocate(std::size_t size);
    // What `first` (as Allocate returned it) and everything allocated after it held is given back.
    void ReleaseFrom(const char* first);

private:
    struct Slab {
        std::unique_ptr<char[]> bytes;
        std::size_t size;
        std::size_t used;
    };
    std::vector<Slab> slabs_;
};

} // namespace tolvam
