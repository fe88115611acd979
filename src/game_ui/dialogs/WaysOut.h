#pragma once

/// What takes the player out of the game.
namespace game_ui {

/// Open the maker's pages in the browser. The site's address is the setting "web.site".
void openTermsOfService();
void openPrivacyPolicy();

/// Writes the save file and ends the application.
void quitGame();

}  // namespace game_ui
