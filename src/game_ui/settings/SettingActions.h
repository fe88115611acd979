#pragma once

/// What the rows and switches of the settings page do.
namespace game_ui::settings {

/// Starts the login, or asks whether to sign out.
void loginFunc();

void openLanguages();
void openThemes();
void openDetails();
void openPrivacyChoices();
void rate();
/// The invitation, from its button and from the rest of its row.
void share();
void shareFromRow();
void sendMail();
void openSocialPage();

/// One switch serves sound and music.
bool isSoundOn();
void switchSound(bool on);

/// On only when both the player and the system allow them.
bool areNotificationsOn();
void switchNotifications(bool on);

}  // namespace game_ui::settings
