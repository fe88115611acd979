#pragma once

namespace platform {

/// Something that is tried every five seconds until it works, such as loading an ad.
class RepeatedAttempt {
public:
    /// Arms it, or gives it up.
    void setPending(bool pending) { m_pending = pending; }
    /// Arms it for the very next frame.
    void restart() { *this = {}; }

    /// Lets time pass. True when an attempt is to be made now; one that works must end with `setPending(false)`.
    bool isDue(float dt) {
        if (!m_pending) return false;
        m_wait -= dt;
        if (m_wait > 0) return false;
        m_wait = kRetrySeconds;
        return true;
    }

private:
    static constexpr float kRetrySeconds = 5;

    bool m_pending = true;
    float m_wait = 0;
};

}  // namespace platform
