#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

class Sprite;

/// A knob on a track. A tap flips it; after a sideways drag, the side where the finger lifts decides.
class Switch : public Widget {
public:
    Switch();
    static Ref<Switch> create(const std::string& off, const std::string& on, const std::string& knob);

    /// The switch takes the size of `off`.
    void setPictures(const std::string& off, const std::string& on, const std::string& knob);

    bool isOn() const { return m_on; }
    /// Reports to the handler, also when nothing changes.
    void setOn(bool on, bool animated = false);
    void onChange(std::function<void(bool on)> handler) { m_onChange = std::move(handler); }

protected:
    /// The picture of either state. The one for on fades in over the other.
    Sprite& track(bool on) const { return on ? *m_onTrack : *m_offTrack; }

    void touched(TouchPhase phase, const Touch& touch) override;
    void onResized() override;

private:
    /// From 0, off, to 1, on.
    void placeKnob(float place);
    void slideKnob(bool animated);

    Sprite* m_offTrack;
    Sprite* m_onTrack;
    Sprite* m_knob;
    float m_place = 0;
    bool m_on = false;
    bool m_dragged = false;
    std::function<void(bool)> m_onChange;
};

}  // namespace engine
