#pragma once

/// The sound effects, by their ids in `my_soundsEffect`.
enum class Sfx {
    LevelButton = 3,
    SignOut = 4,
    GiftBox = 7,
    Victory = 8,
    ChestOut = 9,
    ChestIn = 10,
    GiftBoxIn = 11,
    GiftBoxOut = 12,
    Button = 15,
    Close = 16,
    Staple = 19,
    Slide = 20,
    ChestOk = 24,
    ChestWatch = 25,
    CoinsOut = 26,
    CoinsIn = 27,
    ShopButton = 28,
    ChestOpen = 30,
    Hint = 32,
    EarnOk = 33,
    PauseIn = 35,
    PauseOut = 36,
    GameOverIn = 38,
    GameOverOut = 39,
    GameOverPlus = 40,
    UnblockStart1 = 41,    ///< The first of 2.
    UnblockEnd1 = 43,      ///< The first of 3.
    UnblockSuccess1 = 46,  ///< The first of 2.
    ShapeChoose = 48,
    ShapeGiveUp = 49,
    ShapeComplete1 = 50,  ///< The first of 3.
    BlockMove = 53,
    BallStart = 54,
    BallOver = 55,
    BallMove = 56,
    Prohibit = 57,
    ColourTone1 = 58,  ///< The first of 20.
    LinkUp1 = 78,
    LinkUp2 = 79,
    LinkUp3 = 80,
    CancelConnection = 81,
    PipeTurn1 = 82,  ///< The first of 3.
    PipeLinkUp = 85,
    ShikakuMove = 86,
    BridgeLink1 = 87,  ///< The first of 2.
    RankRun = 90,
    EarnIn = 91,
    CoinPlus = 92,
    EarnOut = 94,
    VideoButton = 95,
    SmallChestIn = 96,
    SmallChestOut = 97,
    MedalIn = 99,
    Refused = 100,
    TrophyIn = 101,
    SmallChestOpen = 105,
    CoinCount = 106,
    Select = 107,
    Unlock = 108,
    HueClick = 109,
    HuePutDown = 110,
    HueDisabled = 111,
    FillLink = 112,
    FillComplete = 113,
    LogicLink1 = 114,  ///< The first of 8.
    LogicCancel = 122,
    LogicComplete = 123,
    SokobanMove = 124,
    SokobanComplete = 125,
    SokobanClick = 126,
    Undo = 127,
    SantaIn = 128,
    SantaOut = 129,
    ChristmasBox = 130,
    BoxMerge = 131,
    TenFill = 132,
    TenError = 133,
    TenClear1 = 134,  ///< The first of 3.
    SlicesFill = 139,
    SlicesError = 140,
    SlicesBoom = 141,
};

/// The effect `steps` ids further on in a run of variants or rising tones.
constexpr Sfx operator+(Sfx first, int steps) {
    return static_cast<Sfx>(static_cast<int>(first) + steps);
}

/// The tunes, by their ids in `my_soundsBg`.
enum class Music { Christmas = 1 };
