#pragma once

namespace engine {
class Node;
}

namespace game_ui {

/// The looks of the kit's buttons. Whatever plays a video has the look `Video`, on every screen.
enum class ButtonLook { Confirm, Plain, Video, Idle };

/// Repaints a button's plate, words and icon. Tags that sit on it keep their colours.
void setButtonLook(engine::Node& button, ButtonLook look);

/// The remote choice to make the video the obvious way on: the button beside it turns plain, and it never says that
/// it is loading.
bool isVideoFirst();

}  // namespace game_ui
