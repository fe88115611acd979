#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

class Label;

/// A picture that takes taps and gives way under the finger. With a size it needs no picture.
class Button : public ImageView {
public:
    Button();
    static Ref<Button> create(const std::string& picture = {});

    void setPressedPicture(std::string picture) { m_pressedPicture = std::move(picture); }
    void setDisabledPicture(std::string picture);
    /// How small it gets while pressed, apart from its own scale; 1 for no change.
    void setPressZoom(float zoom) { m_pressZoom = zoom; }

    /// The words on it: a child named "title", made on first use.
    Label& title();

protected:
    void stateChanged() override;
    void onResized() override;
    void update(float seconds) override;

private:
    std::string m_pressedPicture;
    std::string m_disabledPicture;
    float m_pressZoom = 0.94f;
    Weak<Label> m_title;
};

}  // namespace engine
