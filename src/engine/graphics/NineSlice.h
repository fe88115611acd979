#pragma once

#include <optional>

#include "engine/graphics/Sprite.h"

namespace engine {

/// A sprite whose corners keep their size while its edges and middle stretch. When it is smaller than its corners,
/// they shrink evenly, so that a round end stays round. Without insets it stretches like any sprite.
class NineSlice : public Sprite {
public:
    /// Uses the insets that the sheet gives the picture.
    static Ref<NineSlice> create(const std::string& picture, Size size);

    /// Holds for this and later pictures, in place of their own insets.
    void setInsets(Insets insets);
    Insets insets() const { return m_insets.value_or(frame().insets); }
    /// Changes the picture and keeps the size.
    void replacePicture(const std::string& picture);

    void draw(Renderer& renderer, const Affine& world) override;

private:
    std::optional<Insets> m_insets;
};

}  // namespace engine
