#pragma once

namespace platform {

/// What a rewarded video is watched for. The code waits in `UIGlobalData::m_videoPlace`; a finished video
/// replaces it by the code plus one, an abandoned one by -1. A finished `Shop` video goes to `PaidResults`.
enum class VideoRequest {
    None = -1,
    Home = 1,
    Shop = 3,
    FreeGift = 4,
    InGame = 6,
    DailyDouble = 10,
    FreeGiftDouble = 12,
    LockTrial = 14,
    ThemeTrial = 16,
    VideoTip = 18,
    Hint = 20,
    LevelComplete = 22,
    MiniGame = 24,
    MiniGameOver = 26,
};

/// The kind of screen that asks, as the ad service knows it. It waits in `UIGlobalData::m_videoRequest`.
enum class VideoPlace { None, Home, Shop, Play, Double, Try, Over, Hit, End, Sub, SubOver };

/// The kind of button that offers a video.
enum class VideoButton { Home, Shop, Play, Double, Try, Over, Hit, End };

}  // namespace platform
