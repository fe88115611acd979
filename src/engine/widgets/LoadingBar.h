#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

/// A picture that fills its size from the left.
class LoadingBar : public ImageView {
public:
    static Ref<LoadingBar> create(const std::string& picture = {});

    /// Kept within 0 to 100; 100 at first.
    void setPercent(float percent);
    float percent() const { return m_percent; }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    float m_percent = 100;
};

}  // namespace engine
