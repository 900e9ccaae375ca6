#pragma once

#include <algorithm>

/// A drawer that slides out while it is held, and back in shortly after it is let go.
class DrawerMotion
{
public:
    void Advance(bool held, float height, float seconds)
    {
        m_idleSeconds = held ? 0.0f : m_idleSeconds + seconds;
        const float target = m_idleSeconds < kLingerSeconds ? height : 0.0f;
        // A slow frame must not carry the drawer past its target.
        m_extent += (target - m_extent) * std::min(seconds * kSpeed, 1.0f);
    }

    /// How many pixels of the drawer show.
    float Extent() const { return m_extent; }
    bool IsHidden() const { return m_extent <= 1.0f; }

private:
    static constexpr float kLingerSeconds = 0.3f;
    static constexpr float kSpeed = 10.0f;

    float m_extent = 0.0f;
    float m_idleSeconds = kLingerSeconds;
};
