#include "engine/graphics/DrawList.h"

#include <algorithm>

namespace engine {

PixelBox PixelBox::intersection(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

int DrawList::drawCalls() const {
    size_t calls = batches.size();
    int stencilled = kNoMask;
    for (const Batch& batch : batches) {
        if (batch.clip.mask == kNoMask || batch.clip.mask == stencilled) continue;
        stencilled = batch.clip.mask;
        for (int mask = stencilled; mask != kNoMask; mask = masks[mask].parent) calls += masks[mask].shape.size();
    }
    return static_cast<int>(calls);
}

}  // namespace engine
