#pragma once

#include "engine/widgets/Panel.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// A window onto larger content, moved by a drag or the wheel, with inertia and bounce. It has no scroll bar.
class ScrollView : public Panel {
public:
    ScrollView();
    static Ref<ScrollView> create() { return make<ScrollView>(); }

    /// What scrolls is added here.
    Node& content() const { return *m_content; }

    void setAxis(Axis axis) { m_axis = axis == Axis::Horizontal ? 0 : 1; }
    void setBounces(bool bounces) { m_bounces = bounces; }

    /// The content is never smaller than the view. Setting its size shows its top left.
    Size innerSize() const { return m_content->size(); }
    void setInnerSize(Size size);

    /// Of the content's bottom left corner: y is 0 with the bottom in view and negative with the top in view.
    Vec2 contentPosition() const { return m_content->position(); }
    void setContentPosition(Vec2 position);

    /// 0 is the top or left, 100 the other end. It slows towards the end; with no time it jumps.
    void scrollToPercent(float percent, float seconds = 0);
    /// Scrolls at once just far enough to show a node of the content.
    void reveal(const Node& node);
    bool isScrolling() const { return m_dragging || m_speed != 0 || m_content->hasActions(); }

    /// Called whenever the content has moved.
    void onScroll(std::function<void()> handler) { m_onScroll = std::move(handler); }

protected:
    bool drag(TouchPhase phase, const Touch& touch) override;
    bool turnWheel(float notches) override;
    void update(float seconds) override;
    void onResized() override;

private:
    float offset() const { return m_content->position()[m_axis]; }
    void setOffset(float offset);
    /// The least offset; the greatest is 0.
    float lowest() const { return size().corner()[m_axis] - innerSize().corner()[m_axis]; }
    float clamped(float offset) const;
    void pull(float distance);
    void coast(float seconds);
    void glideTo(float offset, float seconds);
    void halt();

    Node* m_content;
    Size m_askedInnerSize;
    /// The index of the moving coordinate.
    int m_axis = 1;
    bool m_bounces = true;
    bool m_dragging = false;
    /// Units a second.
    float m_speed = 0;
    float m_draggedThisTick = 0;
    float m_glideTarget = 0;
    std::function<void()> m_onScroll;
};

}  // namespace engine
