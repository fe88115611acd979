#pragma once

#include <string_view>

namespace gallery {

/// A label on a screen that stands out too little from its ground, and the least contrast measured for it.
struct KnownFaint {
    std::string_view screen;
    std::string_view path;
    double contrast;
};

/// Labels still to be mended: each stands out too little on its screen in some theme or language, and is listed with
/// the least contrast measured for it in all eight themes and all eleven languages (each language in two themes),
/// and the words that it showed then. Until it is mended, such a label fails only where it stands out less. Most are
/// white words on a strong colour below the size that reads as large, and numbers in how-to-play pictures.
// clang-format off
inline constexpr KnownFaint kKnownFaint[] = {
    {"box-complete", "GameScene/InGameLayer/root/bg/prize/coins", 2.14},  // "+12", 3 wanted
    {"box-hint-offers", "GameScene/InGameLayer/giftroot/gift/newbox/spine/ribbon/words", 3.16},  // "SALE", 4.5 wanted
    {"box-hint-offers", "GameScene/InGameLayer/giftroot/gift/otherbox/spine/ribbon/words", 3.16},  // "SALE", 4.5 wanted
    {"dialogs-news", "GameScene/root/board/ListView_Content/Panel_game1/new/text_newgame", 3.16},  // "Новые уровни", 4.5 wanted
    {"dialogs-news", "GameScene/root/board/ListView_Content/Panel_game2/new/text_newgame", 3.16},  // "Новые уровни", 4.5 wanted
    {"dialogs-news", "GameScene/root/board/ListView_Content/Panel_game3/new/text_newgame", 3.16},  // "Новые уровни", 4.5 wanted
    {"escape-hint", "GameScene/InGameLayer/hit/1/spine/price/num", 2.46},  // "15", 4.5 wanted
    {"home-extension", "GameScene/StartLayer/SelectModelPackage/model_2/coins/num", 2.66},  // "100", 3 wanted
    {"home-extension-end", "GameScene/StartLayer/SelectModelPackage/model_2/coins/num", 2.66},  // "100", 3 wanted
    {"home-offers", "GameScene/StartLayer/extra_box/box/1/present/ribbon/words", 3.16},  // "SALE", 4.5 wanted
    {"home-offers", "GameScene/StartLayer/newplayerbox/box/1/present/ribbon/words", 3.16},  // "SALE", 4.5 wanted
    {"home-two-columns", "GameScene/StartLayer/root/scrollview/UNROLL/medal_1/medalNumAll", 3.97},  // " / 5", 4.5 wanted
    {"home-two-columns", "GameScene/StartLayer/root/scrollview/UNROLL/medal_1/medalNum", 4.11},  // "0", 4.5 wanted
    {"home-two-columns", "GameScene/StartLayer/root/scrollview/PLUMBER/medal_1/medalNum", 4.26},  // "0", 4.5 wanted
    {"home-two-columns", "GameScene/StartLayer/root/scrollview/PLUMBER/medal_1/medalNumAll", 4.26},  // " / 7", 4.5 wanted
    {"home-two-columns", "GameScene/StartLayer/root/scrollview/PLUMBER/medal_2/medalNumAll", 4.26},  // " / 4", 4.5 wanted
    {"home-two-columns", "GameScene/StartLayer/root/scrollview/PLUMBER/medal_2/medalNum", 4.40},  // "0", 4.5 wanted
    {"home-two-columns", "GameScene/StartLayer/root/scrollview/PLUMBER/passlevel/num", 4.40},  // "0/950", 4.5 wanted
    {"home-two-columns", "GameScene/StartLayer/root/scrollview/TANGRAM/medal_1/medalNum", 4.47},  // "0", 4.5 wanted
    {"home-two-columns", "GameScene/StartLayer/root/scrollview/TANGRAM/medal_1/medalNumAll", 4.47},  // " / 7", 4.5 wanted
    {"home-two-columns", "GameScene/StartLayer/root/scrollview/TANGRAM/medal_2/medalNum", 4.47},  // "0", 4.5 wanted
    {"home-two-columns", "GameScene/StartLayer/root/scrollview/TANGRAM/medal_2/medalNumAll", 4.47},  // " / 8", 4.5 wanted
    {"home-two-columns", "GameScene/StartLayer/root/scrollview/TANGRAM/passlevel/num", 4.47},  // "0/1550", 4.5 wanted
    {"hub-game-over", "GameScene/StartLayer/SubGameLayer/root/bg/well/scorestr", 2.83},  // "得分", 3 wanted
    {"hub-list", "GameScene/StartLayer/SubMainLayer/newplayerbox/1/present/ribbon/words", 3.16},  // "SALE", 4.5 wanted
    {"hue-dealing", "GameScene/InGameLayer/hit/1/spine/price/num", 2.46},  // "15", 4.5 wanted
    {"minigames-slices-burst", "GameScene/SubGameStandIn/sub_slices", 1.08},  // "+1", 3 wanted
    {"play-offers", "GameScene/InGameLayer/hit/1/offtime", 2.85},  // "25:00", 3 wanted
    {"play-offers", "GameScene/InGameLayer/giftroot/gift/newbox/spine/ribbon/words", 3.16},  // "SALE", 4.5 wanted
    {"play-offers", "GameScene/InGameLayer/giftroot/gift/otherbox/spine/ribbon/words", 3.16},  // "SALE", 4.5 wanted
    {"play-offers", "GameScene/InGameLayer/hit/1/spine/price/num", 3.16},  // "12", 4.5 wanted
    {"play-share-cards", "GameScene/InGameLayer/package", 3.63},  // "入门 B", 4.5 wanted
    {"play-share-cards", "GameScene/InGameLayer/game", 4.26},  // "Conectar", 4.5 wanted
    {"progression-game-discount", "root/board/offer/discount/Text_off_time", 3.16},  // "11:42:07", 4.5 wanted
    {"progression-missions", "root/scrollview/chain0/root/bt/ok/str", 3.15},  // "Забрать", 4.5 wanted
    {"progression-missions", "root/scrollview/chain9/root/bt/ok/str", 3.15},  // "Забрать", 4.5 wanted
    {"progression-notice-game", "root/board/ok/discount/Text_off_time", 3.16},  // "11:42:07", 4.5 wanted
    {"progression-package-by-level", "root/board/ok/Text_ok", 3.15},  // "Как повысить", 4.5 wanted
    {"raycast-extension-offers", "GameScene/InGameLayer/giftroot/gift/newbox/spine/ribbon/words", 3.16},  // "SALE", 4.5 wanted
    {"raycast-extension-offers", "GameScene/InGameLayer/giftroot/gift/otherbox/spine/ribbon/words", 3.16},  // "SALE", 4.5 wanted
    {"regions-painting-mosaic", "GameScene/InGameLayer/ask/1/ask", 2.67},  // "求助", 4.5 wanted
    {"regions-help", "GameScene/InGameLayer/root/1/game/clue1/value", 1.92},  // "3", 3 wanted
    {"regions-help", "GameScene/InGameLayer/root/1/game/clue0/value", 2.58},  // "3", 3 wanted
    {"regions-help-chains", "GameScene/InGameLayer/root/1/game/clue2/value", 1.79},  // "3", 3 wanted
    {"regions-help-chains", "GameScene/InGameLayer/root/1/wrongNumber", 1.79},  // "3", 3 wanted
    {"regions-help-chains", "GameScene/InGameLayer/root/1/game/clue1/value", 1.90},  // "3", 3 wanted
    {"rewards-gift-boxes", "GameScene/root/board/table/g2/numroot/discount/price/num", 3.16},  // "12", 4.5 wanted
    {"rewards-gift-discount", "GameScene/root/board/table/g1/numroot/discount/price/num", 3.16},  // "12", 4.5 wanted
    {"settings-page", "GameScene/StartLayer/root/scrollview/root/action/btstr", 3.32},  // "Поделиться", 4.5 wanted
    {"settings-page-end", "GameScene/StartLayer/root/scrollview/root/action/btstr", 3.32},  // "Поделиться", 4.5 wanted
    {"shop-coins", "GameScene/root/scrollview/root/shop_hot/num", 3.16},  // "ВЫГОДА", 4.5 wanted
    {"shop-coins", "GameScene/root/scrollview/root/free", 3.26},  // "20% extra + sem an…", 4.5 wanted
    {"shop-coins", "GameScene/root/scrollview/root/shop_button/use", 3.32},  // "Выбрать", 4.5 wanted
    {"shop-offers", "GameScene/root/scrollview/root/shop_hint/ribbon/words", 3.16},  // "SALE", 4.5 wanted
    {"shop-offers", "GameScene/root/scrollview/root/shop_button/use", 3.32},  // "Выбрать", 4.5 wanted
    {"sudoku-conflict", "GameScene/InGameLayer/puzzle", 1.80},  // "4", 3 wanted
    {"unicursal-hint", "GameScene/InGameLayer/hit/1/spine/price/num", 2.46},  // "15", 4.5 wanted
    {"unroll-hint", "GameScene/InGameLayer/hit/1/spine/price/num", 2.46},  // "15", 4.5 wanted
    {"weave-hint-offers", "GameScene/InGameLayer/giftroot/gift/newbox/spine/ribbon/words", 3.16},  // "SALE", 4.5 wanted
    {"weave-hint-offers", "GameScene/InGameLayer/giftroot/gift/otherbox/spine/ribbon/words", 3.16},  // "SALE", 4.5 wanted
};
// clang-format on

}  // namespace gallery
