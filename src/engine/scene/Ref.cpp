#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
namespace {

int g_callDepth = 0;

// Never destroyed: nodes held by other statics may still be released at exit.
std::vector<Ref<const Counted>>& removed() {
    static auto& list = *new std::vector<Ref<const Counted>>;
    return list;
}

}  // namespace

std::weak_ptr<const void> Counted::lifetime() const {
    if (!m_lifetime && !isDying()) m_lifetime = std::make_shared<char>();
    return m_lifetime;
}

void Counted::drop() const {
    if (--m_count > 0) return;
    m_count = kDying;
    m_lifetime.reset();
    delete this;
}

CallScope::CallScope() {
    ++g_callDepth;
}

CallScope::~CallScope() {
    // Destructors post notifications whose observers may remove more, so the depth is held until all is gone.
    while (g_callDepth == 1 && !removed().empty()) {
        for (Ref<const Counted>& object : std::exchange(removed(), {})) object = nullptr;
    }
    --g_callDepth;
}

void CallScope::releaseLater(Ref<const Counted> object) {
    if (g_callDepth > 0) removed().push_back(std::move(object));
}

}  // namespace engine
