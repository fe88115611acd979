/*
 * Names the product and holds the settings for its pages, mail addresses and ad units, which other
 * code reads at run time. A fixed text is a plain constant, while a `TextSetting` pairs a key with
 * the default written beside it. The two functions at the end build such a setting from a role or
 * name, so a new ad unit or leaderboard needs no new constant here.
 */
#pragma once

#include "core/config/Setting.h"

/// The product's names, and its accounts with outside services. The defaults of the settings are placeholders.
namespace platform::account {

inline constexpr char kPackage[] = "com.tilvermoss.tessarine";
inline constexpr char kTitle[] = "Tessarine";
// `CloudSave` passes this folder to its upload, metadata, download, news and delete calls. With
// another value, those calls would no longer look where earlier uploads went.
inline constexpr char kCloudFolder[] = "tessarine";
inline constexpr char kPromotedPackage[] = "com.fernwick.number.sunquill.free";

inline constexpr core::TextSetting kStoreId{"store.id", "000000000000"};
inline constexpr core::TextSetting kStorePage{"store.page", "https://store.example/app?id=com.tilvermoss.tessarine"};
inline constexpr core::TextSetting kSocialPageId{"social.page_id", "0000000000000000"};
inline constexpr core::TextSetting kInviteLink{"social.invite_link", "https://social.example/invite/tessarine"};
inline constexpr core::TextSetting kPhotoAccount{"social.photo_account", "tilvermoss"};
inline constexpr core::TextSetting kMessageAccount{"social.message_account", "tilvermoss"};
inline constexpr core::TextSetting kSupportMail{"mail.support", "support@tilvermoss.example"};
inline constexpr core::TextSetting kPrivacyMail{"mail.privacy", "privacy@tilvermoss.example"};
inline constexpr core::TextSetting kPrivacyPolicy{"privacy.policy", "https://tilvermoss.example/privacy"};
inline constexpr core::TextSetting kPromotionImpression{"promotion.impression_url",
                                                        "https://track.example/impression/0000000000000000000000"};
inline constexpr core::TextSetting kPromotionClick{"promotion.click_url",
                                                   "https://track.example/click/0000000000000000000000"};

/// The ad unit in the setting "ad_unit.<role>".
inline std::string adUnit(const std::string& role) {
    // `adUnit("banner")` reads "ad_unit.banner" and has "placeholder-banner" as its default, so
    // the default still shows which role was asked for.
    return core::TextSetting{"ad_unit." + role, "placeholder-" + role}.get();
}

/// The leaderboard in the setting "leaderboard.<name>".
inline std::string leaderboard(const std::string& name) {
    return core::TextSetting{"leaderboard." + name, "placeholder-" + name}.get();
}

}  // namespace platform::account
