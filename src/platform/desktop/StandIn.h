#pragma once

/// Answers in place of the Java side, so that every feature can be reached on a desktop. No money is taken, no
/// program is started and nothing leaves the machine. docs/platform.md lists its settings and panels.
namespace platform::desktop {

/// Its folder inside the writable folder, and the log of events there: one JSON object a line.
inline constexpr char kFolder[] = "standin/";
inline constexpr char kEventLog[] = "standin/events.jsonl";
inline constexpr char kStateFile[] = "standin/state.txt";

/// The names of its nodes on the stage's overlay. Each panel has the button "cancel", which the back key presses too.
inline constexpr char kStorePanel[] = "standInStore";  // also "ok"
inline constexpr char kLoginPanel[] = "standInLogin";  // also "ok"
inline constexpr char kVideoPanel[] = "standInVideo";  // ends by itself
inline constexpr char kInterstitialPanel[] = "standInInterstitial";
inline constexpr char kPrivacyPanel[] = "standInPrivacy";  // also "mail" and "delete"
inline constexpr char kDeletePanel[] = "standInDelete";    // also "ok"
inline constexpr char kBanner[] = "standInBanner";
inline constexpr char kNotice[] = "standInNotice";

/// Makes the stand-in the transport. Call it once the writable folder is open and the settings are loaded.
void install();

}  // namespace platform::desktop
