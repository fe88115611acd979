/*
 * Fixes the text of each notification in one place, so that a sender and a listener that know
 * nothing of each other agree on it. A mistyped constant fails to compile, while a mistyped
 * literal would simply go unheard. The texts here are all different, and a new one must differ
 * from them too, or two events would merge into one. `inline` lets many source files include the
 * definitions and still share one array for each.
 */
#pragma once

/// The notifications by which screens talk to each other.
namespace msg {

// Coins
inline constexpr char kShopCoinsUpdate[] = "MSG_SHOPCOINS_UPDATE";
// This text and those of kUpdateCoinsPause and kUpdateLanguage begin with MSG_UPDATA, so a text
// search for MSG_UPDATE finds only kUpdateGameCoins.
inline constexpr char kUpdateCoinsInStart[] = "MSG_UPDATA_COINS_INSTART";
inline constexpr char kUpdateCoinsPause[] = "MSG_UPDATA_COINS_PAUSE";
inline constexpr char kUpdateGameCoins[] = "MSG_UPDATE_GAMECOINS";

// Looks and language
inline constexpr char kHalloweenTreeIn[] = "MSG_HALLOWEEN_TREE_IN";
// The tree's entry and exit have separate names, so a listener that follows both must register for
// both.
inline constexpr char kHalloweenTreeOut[] = "MSG_HALLOWEEN_TREE_OUT";
inline constexpr char kThemeChange[] = "MSG_THEME_CHANGE";
inline constexpr char kUpdateLanguage[] = "MSG_UPDATA_LANGIAGE";

// Moving between screens and refreshing them
inline constexpr char kBackToHome[] = "MSG_BACKTO_HOME";
inline constexpr char kGameToMain[] = "MSG_GAME_TO_MAIN";
inline constexpr char kGotoItemInStart[] = "MSG_GOTOITEM_INSTART";
inline constexpr char kHideMissionGetTip[] = "MSG_HIDE_MISSION_GET_TIP";
inline constexpr char kMissionGotoLast[] = "MSG_MISSION_GOTO_LAST";
inline constexpr char kNewBoardToModel[] = "MSG_NEWBOARD_TO_MODEL";
inline constexpr char kRefreshSetLayer[] = "MSG_REFRESH_SETLAYER";
inline constexpr char kSetZyGameNew[] = "MSG_SET_ZY_GAMENEW";
inline constexpr char kShowHomeLevel[] = "MSG_SHOW_HOME_LEVEL";

// Locks and trials
inline constexpr char kOpenUnlockLevel[] = "MSG_OPEN_UNLOCK_LEVEL";
inline constexpr char kTryGame[] = "MSG_TRY_GAME";
inline constexpr char kTryPackage[] = "MSG_TRY_PACKAGE";
// The text of kTryPackage is a prefix of this one. Names must be compared whole: a prefix test for
// MSG_TRY_PACKAGE would accept MSG_TRY_PACKAGE_EX as well.
inline constexpr char kTryPackageEx[] = "MSG_TRY_PACKAGE_EX";
inline constexpr char kUnlockAllGame[] = "MSG_UNLOCKALLGAME";
// This name and the next two share the stem MSG_UNLOCKGAME_, as does kUnlockGameBack further down.
// Only the ending tells them apart.
inline constexpr char kUnlockGameGotoStart[] = "MSG_UNLOCKGAME_GOTO_START";
inline constexpr char kUnlockGameInPackage[] = "MSG_UNLOCKGAME_INPACKAGE";
inline constexpr char kUnlockGameInStart[] = "MSG_UNLOCKGAME_INSTART";
inline constexpr char kUnlockAllExtension[] = "MSG_UNLOCK_ALL_EXTENSION";

// Offers and videos
inline constexpr char kExtraBoxTimeout[] = "MSG_EXTRA_BOX_TIMEOUT";
inline constexpr char kHideExtraBox[] = "MSG_HIDE_EXTRA_BOX";
inline constexpr char kNoNewPlayerBox[] = "MSG_NO_NEW_PLAYER_BOX";
inline constexpr char kRefreshVideo[] = "MSG_REFRESH_VIDEO";
inline constexpr char kResumeHideNative[] = "MSG_RESUME_HIDE_NATIVE";
inline constexpr char kShowExtraBox[] = "MSG_SHOW_EXTRA_BOX";
inline constexpr char kShowNewPlayerBox[] = "MSG_SHOW_NEW_PLAYER_BOX";
// This text and ToShop have no MSG_ prefix, nor have flow_not_fill and sokoban_hint below, so a
// filter on that prefix would drop these four.
inline constexpr char kSuccessNoAds[] = "successNoads";
inline constexpr char kToShop[] = "ToShop";

// Account, consent and network
inline constexpr char kAppleLoginSuccess[] = "MSG_APPLE_LOGIN_SUCCESS";
inline constexpr char kAtt[] = "MSG_ATT";
inline constexpr char kFbLoginSuccess[] = "MSG_FB_LOGIN_SUCCESS";
inline constexpr char kFbSignOut[] = "MSG_FB_SIGNOUT";
// Not to be confused with kLogoutBack, which belongs to the back key. kNetTip and kNetTipBack are
// split in the same way.
inline constexpr char kLogout[] = "MSG_LOGOUT";
inline constexpr char kNetTip[] = "MSG_NETTIP";
inline constexpr char kYoungPlayerCnEnter[] = "MSG_YOUNG_PLAYER_CN_ENTER";

// Puzzles
inline constexpr char kSokobanErrorReplay[] = "MSG_SOKOBANERROR_REPLAY";
// Lower case matters here, because string comparison is case-sensitive.
inline constexpr char kFlowNotFill[] = "flow_not_fill";
inline constexpr char kSokobanHint[] = "sokoban_hint";

// Start pop-ups
inline constexpr char kStartPop1[] = "MSG_STARTLARY_POP1";
// The eight pop-up texts differ only in their last digit, which counts from 1. Code that builds
// the name from an index starting at 0 must add one: index 0 gives MSG_STARTLARY_POP1 and index 7
// gives MSG_STARTLARY_POP8.
inline constexpr char kStartPop2[] = "MSG_STARTLARY_POP2";
inline constexpr char kStartPop3[] = "MSG_STARTLARY_POP3";
inline constexpr char kStartPop4[] = "MSG_STARTLARY_POP4";
inline constexpr char kStartPop5[] = "MSG_STARTLARY_POP5";
inline constexpr char kStartPop6[] = "MSG_STARTLARY_POP6";
inline constexpr char kStartPop7[] = "MSG_STARTLARY_POP7";
inline constexpr char kStartPop8[] = "MSG_STARTLARY_POP8";

// The back key, as each screen hears it
inline constexpr char kBoxPanelBack[] = "MSG_BOXPANEL_BACK";
// Each screen has its own name instead of one shared back event, so a key press can be addressed
// to a single layer while those beneath it stay as they are. Two screens that used the same text
// would both react to one press.
inline constexpr char kChristmasBack[] = "MSG_CHRISTMAS_BACK";
inline constexpr char kCloudManagerBack[] = "MSG_CLOUDMANAGER_BACK";
// Together with kExitLayer and kPolicyLayer, this is a name in the group that does not end in
// _BACK, so that ending cannot be used to pick out the back-key events.
inline constexpr char kDeleteLayer[] = "MSG_DETELE_LAYER";
inline constexpr char kDetailBack[] = "MSG_DETIAL_BACK";
inline constexpr char kEveryDayBack[] = "MSG_EVERYDAY_BACK";
inline constexpr char kExitLayer[] = "MSG_EXIT_LAYER";
inline constexpr char kFirstVideoBack[] = "MSG_FIRST_VIDEO_BACK";
inline constexpr char kGameOverBack[] = "MSG_GAMEOVER_BACK";
inline constexpr char kGameBack[] = "MSG_GAME_BACK";
inline constexpr char kGetBoxBack[] = "MSG_GETBOX_BACK";
inline constexpr char kGetCoinBack[] = "MSG_GETCOIN_BACK";
inline constexpr char kGameErrorLayerBack[] = "MSG_GMAE_ERROR_LAYER_BACK";
inline constexpr char kGameTipsLayerBack[] = "MSG_GMAE_TIPS_LAYER_BACK";
inline constexpr char kHalloweenBack[] = "MSG_HALLOWEEN_BACK";
inline constexpr char kHelpBack[] = "MSG_HELP_BACK";
inline constexpr char kHitErrorBack[] = "MSG_HITERROR_BACK";
inline constexpr char kHitToVideoBack[] = "MSG_HITTOVIDEO_BACK";
inline constexpr char kIfContinueBack[] = "MSG_IFCONTINUE_BACK";
inline constexpr char kInfoBoxBack[] = "MSG_INFOBOX_BACK";
inline constexpr char kInGameBoxBack[] = "MSG_INGAMEBOX_BACK";
inline constexpr char kLanguageLayerBack[] = "MSG_LANGUAHE_LAYER_BACK";
inline constexpr char kLevelBack[] = "MSG_LEVEL_BACK";
inline constexpr char kLockGameLevelBack[] = "MSG_LOCKGAMELEVEL_BACK";
inline constexpr char kLockGameNewsBack[] = "MSG_LOCKGAMENEWS_BACK";
inline constexpr char kLockGameBack[] = "MSG_LOCKGAME_BACK";
inline constexpr char kLockThemeBack[] = "MSG_LOCKTHEME_BACK";
inline constexpr char kLogoutBack[] = "MSG_LOGOUT_BACK";
inline constexpr char kMissionLayerBack[] = "MSG_MISSION_LAYER_BACK";
inline constexpr char kNetTipBack[] = "MSG_NETTIP_BACK";
inline constexpr char kSaveTroubleBack[] = "MSG_SAVE_TROUBLE_BACK";
inline constexpr char kNewsBack[] = "MSG_NEWS_BACK";
inline constexpr char kNewPlayerBoxBack[] = "MSG_NEW_PLAYER_BOX_BACK";
inline constexpr char kOtherMissionBack[] = "MSG_OTHERMISSION_BACK";
inline constexpr char kOtherShopBack[] = "MSG_OTHERSHOP_BACK";
inline constexpr char kPauseBack[] = "MSG_PAUSE_BACK";
inline constexpr char kPolicyLayer[] = "MSG_POLICY_LAYER";
inline constexpr char kPreviewThemeBack[] = "MSG_PREVIEWTHEME_BACK";
inline constexpr char kRateStarsMailBack[] = "MSG_RATESTARSMAIL_BACK";
inline constexpr char kRateStarsBack[] = "MSG_RATESTARS_BACK";
inline constexpr char kSelectLevelBack[] = "MSG_SELECT_LEVEL_BACK";
inline constexpr char kThemeLayerBack[] = "MSG_THEME_LAYER_BACK";
inline constexpr char kThemeTipBack[] = "MSG_THEME_TIP_BACK";
inline constexpr char kUnlockGameBack[] = "MSG_UNLOCKGAME_BACK";
inline constexpr char kVideoTipBack[] = "MSG_VIDEOTIP_BACK";

// The mini-game hub
inline constexpr char kGotoSubMain[] = "MSG_GOTO_SUB_MIAN";
// Failure and success are two names, so code that waits for the outcome has to listen for both.
inline constexpr char kSub1010HelpFail[] = "MSG_SUB_1010_HELP_FAIL";
inline constexpr char kSub1010HelpSuc[] = "MSG_SUB_1010_HELP_SUC";
inline constexpr char kSubContinueBack[] = "MSG_SUB_CONTINUE_BACK";
inline constexpr char kSubDailyBack[] = "MSG_SUB_DAILY_BACK";
inline constexpr char kSubGameOverBack[] = "MSG_SUB_GAMEOVER_BACK";
// The MSG_SUB_ stem keeps this apart from kGameBack, so a listener for one does not hear the
// other.
inline constexpr char kSubGameBack[] = "MSG_SUB_GAME_BACK";
// Differs from kSubGameOverBack in more than the ending: this text has GAME_OVER, the other
// GAMEOVER, so one cannot be made from the other by adding _BACK.
inline constexpr char kSubGameOver[] = "MSG_SUB_GAME_OVER";
inline constexpr char kSubPauseBack[] = "MSG_SUB_PAUSE_BACK";
inline constexpr char kSubReviveBack[] = "MSG_SUB_REVIVE_BACK";
inline constexpr char kSubShowGameBot[] = "MSG_SUB_SHOW_GAME_BOT";

}  // namespace msg
