#include "core/TextArena.h"

#include <algorithm>
#include <functional>

namespace tolvam {

char* TextArena::Allocate(std::size_t size) {
    if (slabs_.empty() || slabs_.back().size - slabs_.back().used < size) {
        // A text longer than a slab gets one of its own size.
        const std::size_t slabSize = std::max(size, kSlabBytes);
        slabs_.push_back({std::unique_ptr<char[]>(new char[slabSize]), slabSize, 0});
    }
    Slab& slab = slabs_.back();
    char* bytes = slab.bytes.get() + slab.used;
    slab.used += size;
    return bytes;
}

void TextArena::ReleaseFrom(const char* first) {
    while (!slabs_.empty()) {
        Slab& slab = slabs_.back();
        const char* begin = slab.bytes.get();
        // std::less orders pointers into different slabs too.
        if (!std::less<const char*>()(first, begin) && std::less<const char*>()(first, begin + slab.used)) {
            slab.used = static_cast<std::size_t>(first - begin);
            if (slab.used == 0)
                slabs_.pop_back();
            return;
        }
        slabs_.pop_back();
    }
}

} // namespace tolvam
