/*
 * Expands a compact table into the map from effect ids to asset names, and looks names up in it. A
 * row stands either for one file or for a run of consecutive ids with numbered files. The maps are
 * built once at start-up and are constant afterwards; playing, stopping and preloading by id all
 * resolve their paths here.
 */
#include "core/sound/SoundFiles.h"

namespace {

struct EffectRow {
    // The id of the row's only file, or the lowest id of its run.
    Sfx first;
    // The path without number and extension, both of which are added when the map is built.
    const char* stem;
    int numberedFiles = 0;  ///< A run of ids whose file names end in 1, 2, 3 and so on.
};

// A run takes as many ids as it has files, so these must not reach into the next row: ColourTone1
// starts at 58 and has 20 files, which fills 58 to 77, and LinkUp1 follows at 78. On an overlap
// the later row would silently replace the earlier entry. Several ids may share a file, as the
// three link-up rows do.
constexpr EffectRow kEffects[] = {
    {Sfx::LevelButton, "soundOgg/audio_btn_Small_checkpoint"},
    {Sfx::SignOut, "soundOgg/audio_btn_Sign_out"},
    {Sfx::GiftBox, "soundOgg/audio_Gift_box"},
    {Sfx::Victory, "soundOgg/audio_victory"},
    {Sfx::ChestOut, "soundOgg/audio_chest_out"},
    {Sfx::ChestIn, "soundOgg/audio_chest_in"},
    {Sfx::GiftBoxIn, "soundOgg/audio_Gift_box_in"},
    {Sfx::GiftBoxOut, "soundOgg/audio_Gift_box_out"},
    {Sfx::Button, "soundOgg/audio_btn"},
    {Sfx::Close, "soundOgg/audio_Close"},
    {Sfx::Staple, "soundOgg/audio_Staple"},
    {Sfx::Slide, "soundOgg/audio_Slide"},
    {Sfx::ChestOk, "soundOgg/audio_chest_ok"},
    {Sfx::ChestWatch, "soundOgg/audio_chest_watch"},
    {Sfx::CoinsOut, "soundOgg/audio_coin_out"},
    {Sfx::CoinsIn, "soundOgg/audio_coin_in"},
    {Sfx::ShopButton, "soundOgg/audio_shop_btn"},
    {Sfx::ChestOpen, "soundOgg/audio_chest_open"},
    {Sfx::Hint, "soundOgg/audio_hint"},
    {Sfx::EarnOk, "soundOgg/audio_earn_ok"},
    {Sfx::PauseIn, "soundOgg/audio_pause_in"},
    {Sfx::PauseOut, "soundOgg/audio_pause_out"},
    {Sfx::GameOverIn, "soundOgg/audio_gameover_in"},
    {Sfx::GameOverOut, "soundOgg/audio_gameover_out"},
    {Sfx::GameOverPlus, "soundOgg/audio_gameover_+"},
    {Sfx::UnblockStart1, "gameOgg/audio_unblock_move_start", 2},
    {Sfx::UnblockEnd1, "gameOgg/audio_unblock_move_end", 3},
    {Sfx::UnblockSuccess1, "gameOgg/audio_over", 2},
    {Sfx::ShapeChoose, "gameOgg/audio_shape_Choice"},
    {Sfx::ShapeGiveUp, "gameOgg/audio_shape_give_up"},
    {Sfx::ShapeComplete1, "gameOgg/audio_shape_complete", 3},
    {Sfx::BlockMove, "gameOgg/audio_block_move"},
    {Sfx::BallStart, "gameOgg/audio_ball_start"},
    {Sfx::BallOver, "gameOgg/audio_ball_over"},
    {Sfx::BallMove, "gameOgg/audio_ball_move"},
    {Sfx::Prohibit, "gameOgg/audio_prohibit"},
    {Sfx::ColourTone1, "gameOgg/audio_colour", 20},
    {Sfx::LinkUp1, "gameOgg/audio_link_up"},
    {Sfx::LinkUp2, "gameOgg/audio_link_up"},
    {Sfx::LinkUp3, "gameOgg/audio_link_up"},
    {Sfx::CancelConnection, "gameOgg/audio_Cancel_connection"},
    {Sfx::PipeTurn1, "gameOgg/audio_plumber_move", 3},
    {Sfx::PipeLinkUp, "gameOgg/audio_plumber_link_up"},
    {Sfx::ShikakuMove, "gameOgg/audio_BRIDGE_move"},
    {Sfx::BridgeLink1, "gameOgg/audio_SHIKAKU_link", 2},
    {Sfx::RankRun, "soundOgg/audio_gameover_rankrun"},
    {Sfx::EarnIn, "soundOgg/audio_earn_in"},
    {Sfx::CoinPlus, "soundOgg/audio_coin_+"},
    {Sfx::EarnOut, "soundOgg/audio_earn_out"},
    {Sfx::VideoButton, "soundOgg/audio_video_btn"},
    {Sfx::SmallChestIn, "soundOgg/audio_chest1_in"},
    {Sfx::SmallChestOut, "soundOgg/audio_chest1_out"},
    {Sfx::MedalIn, "soundOgg/audio_Medal_in"},
    {Sfx::Refused, "soundOgg/audio_video_jinzi"},
    {Sfx::TrophyIn, "soundOgg/audio_Trophy_in"},
    {Sfx::SmallChestOpen, "soundOgg/audio_chest1_open"},
    {Sfx::CoinCount, "soundOgg/audio_coin_shuzi"},
    {Sfx::Select, "soundOgg/audio_xuanzhe"},
    {Sfx::Unlock, "soundOgg/unlock"},
    {Sfx::HueClick, "gameOgg/audio_love_click"},
    {Sfx::HuePutDown, "gameOgg/audio_love_putdown"},
    {Sfx::HueDisabled, "gameOgg/audio_love_Disable"},
    {Sfx::FillLink, "gameOgg/audio_fill_link"},
    {Sfx::FillComplete, "gameOgg/audio_fill_complete"},
    {Sfx::LogicLink1, "gameOgg/audio_logic_link", 8},
    {Sfx::LogicCancel, "gameOgg/audio_logic_cancel"},
    {Sfx::LogicComplete, "gameOgg/audio_logic_complete"},
    {Sfx::SokobanMove, "gameOgg/audio_sokoban_case_move"},
    {Sfx::SokobanComplete, "gameOgg/audio_sokoban_case_complete"},
    {Sfx::SokobanClick, "gameOgg/audio_sokoban_qiu_clicke"},
    {Sfx::Undo, "gameOgg/audio_sokoban_ondo"},
    {Sfx::SantaIn, "soundOgg/laoren_in"},
    {Sfx::SantaOut, "soundOgg/laoren_out"},
    {Sfx::ChristmasBox, "soundOgg/lihe"},
    {Sfx::BoxMerge, "gameOgg/audio_vediriz_hecheng"},
    {Sfx::TenFill, "soundOgg/audio_1010_fill"},
    {Sfx::TenError, "soundOgg/audio_1010_error"},
    {Sfx::TenClear1, "soundOgg/audio_1010_clear_", 3},
    {Sfx::SlicesFill, "soundOgg/audio_slices_fill"},
    {Sfx::SlicesError, "soundOgg/audio_slices_error"},
    {Sfx::SlicesBoom, "soundOgg/audio_slices_boom"},
};

SoundFiles listEffects() {
    SoundFiles files;
    for (const EffectRow& row : kEffects) {
        const int first = static_cast<int>(row.first);
        // A std::string is needed here, since two C strings cannot be joined with a plus.
        const std::string stem = row.stem;
        // A row without a count keeps its bare stem, so Button becomes "soundOgg/audio_btn.ogg".
        if (row.numberedFiles == 0) files[first] = stem + ".ogg";
        // Ids count from 0 but file names from 1: PipeTurn1 is 82, so 82, 83 and 84 get
        // "gameOgg/audio_plumber_move1.ogg", "2.ogg" and "3.ogg" on the same stem. With a count of
        // 0 the loop does nothing.
        for (int i = 0; i < row.numberedFiles; ++i) files[first + i] = stem + std::to_string(i + 1) + ".ogg";
    }
    return files;
}

std::string fileIn(const SoundFiles& files, int id) {
    // The map is constant and a missing id must not add an entry, so this uses find instead of the
    // index operator.
    const auto found = files.find(id);
    return found == files.end() ? std::string() : found->second;
}

}  // namespace

// Namespace-scope constants are private to their source file by default; the extern declarations
// in the header make these two visible elsewhere. Being filled during static initialization, they
// should not be read by the initializers of globals in other source files.
const SoundFiles my_soundsEffect = listEffects();
// Tunes have their own map, so their ids may overlap those of the effects.
const SoundFiles my_soundsBg = {{static_cast<int>(Music::Christmas), "soundOgg/christmasBg.ogg"}};

std::string soundFile(Sfx effect) {
    // The lookup goes by number, so an id inside a run needs no enumerator: ColourTone1 + 5 is 63
    // and finds "gameOgg/audio_colour6.ogg".
    return fileIn(my_soundsEffect, static_cast<int>(effect));
}

std::string soundFile(Music music) {
    return fileIn(my_soundsBg, static_cast<int>(music));
}
