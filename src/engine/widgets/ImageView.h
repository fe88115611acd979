#pragma once

#include "engine/graphics/SpriteFrame.h"
#include "engine/widgets/Widget.h"

namespace engine {

class NineSlice;

/// A picture stretched to the widget's size, keeping the borders of a nine-slice.
class ImageView : public Widget {
public:
    ImageView();
    static Ref<ImageView> create(const std::string& picture = {});

    /// A frame or a picture file; empty for none. The size follows the picture until it is set to something else.
    void setPicture(const std::string& picture);
    const std::string& picture() const { return m_picture; }
    /// Replaces the borders that pictures bring with them.
    void setInsets(Insets insets);

    void draw(Renderer& renderer, const Affine& world) override;

protected:
    /// Draws another picture in this one's place and size.
    void showPicture(const std::string& picture);
    NineSlice& face() const { return *m_face; }
    void onResized() override;

private:
    Ref<NineSlice> m_face;
    std::string m_picture;
    Size m_pictureSize;
};

}  // namespace engine
