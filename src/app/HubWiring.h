#pragma once

namespace app {

/// Gives the home screen the mini-game hub's tab page, and its two start pop-ups: the offer to go on with the last
/// mini game, and the daily coins.
void addHubRows();
void removeHubRows();

}  // namespace app
