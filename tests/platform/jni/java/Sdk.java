package com.dvxr.sdk.base;

import probe.Probe;

class QLSDK {
    static void iBNav(String[] a, int b, int c, int d) { Probe.saw("initBannerNav", a, b, c, d); }
    static void iB(String[] a, int b, int c, int d) { Probe.saw("initBanner", a, b, c, d); }
    static int iSFB() { Probe.saw("ifSucFetchBanner"); return Probe.INT; }
    static void shB() { Probe.saw("showBanner"); }
    static void hdB() { Probe.saw("hideBanner"); }
    static void rvB() { Probe.saw("removeBanner"); }
    static int gBHPxHP() { Probe.saw("getBannerHeightPxHavePad"); return Probe.INT; }
    static int gBHPx() { Probe.saw("getBannerHeightPx"); return Probe.INT; }
    static void rhPmtBr(String a) { Probe.saw("reachPlacementBanner", a); }
    static void sLdVT(String a) { Probe.saw("setAdLoadingViewText", a); }
    static void iIWA(String[] a) { Probe.saw("initInterstitial", (Object) a); }
    static void iIG(String[] a) { Probe.saw("initInterstitialGroup", (Object) a); }
    static int iCSIWA() { Probe.saw("isCanShowInterstitial"); return Probe.INT; }
    static int iCSIG() { Probe.saw("isCanShowInterstitialGroup"); return Probe.INT; }
    static int iCSIWAI(int a) { Probe.saw("isCanShowInterstitialInterval", a); return Probe.INT; }
    static int iCSIGI(int a) { Probe.saw("isCanShowInterstitialGroupInterval", a); return Probe.INT; }
    static String shIWA() { Probe.saw("showInterstitial"); return Probe.text; }
    static String shIG() { Probe.saw("showInterstitialGroup"); return Probe.text; }
    static String shIWAI(int a) { Probe.saw("showInterstitialInterval", a); return Probe.text; }
    static String shIGI(int a) { Probe.saw("showInterstitialGroupInterval", a); return Probe.text; }
    static String shIG(String a) { Probe.saw("showInterstitialGroupWithName", a); return Probe.text; }
    static void rhPmtIl(String a) { Probe.saw("reachPlacementInterstitial", a); }
    static void trPmtInl(String a) { Probe.saw("triggerPlacementInterstitial", a); }
    static void iRVWA(String[] a) { Probe.saw("initRewardVideo", (Object) a); }
    static void iRVG(String[] a) { Probe.saw("initRewardVideoGroup", (Object) a); }
    static int isRVHP() { Probe.saw("isRewardVideoHP"); return Probe.INT; }
    static int iCSRVWA() { Probe.saw("isCanShowRewardvideo"); return Probe.INT; }
    static int iCSRVG() { Probe.saw("isCanShowRewardVideoGroup"); return Probe.INT; }
    static void shRVWA() { Probe.saw("showRewardvideo"); }
    static void shRVG() { Probe.saw("showRewardVideoGroup"); }
    static void shRVG(String a) { Probe.saw("showRewardVideoGroupWithName", a); }
    static void rhPmtReo(String a) { Probe.saw("reachPlacementRewardVideo", a); }
    static void trPmtReo(String a) { Probe.saw("triggerPlacementRewardVideo", a); }
    static void iAzn(String a, String b, String c) { Probe.saw("initAmazon", a, b, c); }
    static void iAznVo(String a, String b, String c, String d) { Probe.saw("initAmazonVideo", a, b, c, d); }
    static void iNA(String a, int b, int c, float d) { Probe.saw("initNativeAds", a, b, c, d); }
    static int iNACS() { Probe.saw("isCanShowNativeAds"); return Probe.INT; }
    static void sNA() { Probe.saw("showNativeAds"); }
    static void hNA() { Probe.saw("hideNativeAds"); }
    static void hARNA() { Probe.saw("hideAndRefreshNativeAds"); }
    static void hARNAI(int a) { Probe.saw("hideAndRefreshNativeAdsInterval", a); }
    static void itLlV(String a, int b, int c) { Probe.saw("initLocalVideo", a, b, c); }
    static int iScLV() { Probe.saw("ifSucFetchLocalVideo"); return Probe.INT; }
    static void swLV() { Probe.saw("showLocalVideo"); }
    static void QLpae(String a, int b) { Probe.saw("purchase", a, b); }
    static void dcNCP(String[] a, int b) { Probe.saw("declareNoneConsumableProducts", a, b); }
    static void queryUnconsumedPurchases() { Probe.saw("queryUnconsumedPurchases"); }
    static void consumePurchase(String a) { Probe.saw("consumePurchase", a); }
    static void gAPIN(String[] a, int b, String[] c, int d) { Probe.saw("getAllProductsInfo", a, b, c, d); }
    static int iFAlL() { Probe.saw("isFacebookAlreadyLogin"); return Probe.INT; }
    static void QLLgFb() { Probe.saw("loginFacebook"); }
    static void QLLgFbWFd() { Probe.saw("loginFacebookWithFriends"); }
    static void QLLtFb() { Probe.saw("logoutFacebook"); }
    static void rqPshPs() { Probe.saw("requestPublishPermission"); }
    static void gFbFdIg(String a) { Probe.saw("getFacebookFriendsImage", a); }
    static void gFBUGFd(String a) { Probe.saw("getFacebookUserGameFriends", a); }
    static String gFbUId() { Probe.saw("getFacebookUserID"); return Probe.text; }
    static String gFbUNa() { Probe.saw("getFacebookUserName"); return Probe.text; }
    static void QLIvFb(String a, String b) { Probe.saw("inviteFacebook", a, b); }
    static void QLSaFb(String a, String b, String c) { Probe.saw("shareFacebook", a, b, c); }
    static String gGgUId() { Probe.saw("getGoogleUserID"); return Probe.text; }
    static String gGgUNa() { Probe.saw("getGoogleUserName"); return Probe.text; }
    static void ulFiF(String a, String b, String c) { Probe.saw("uploadFirebaseFile", a, b, c); }
    static void fUlFiF(String a, String b, String c) { Probe.saw("forceUploadFirebaseFile", a, b, c); }
    static void dlFiF(String a, String b, String c) { Probe.saw("downloadFirebaseFile", a, b, c); }
    static void fDlFiF(String a, String b, String c) { Probe.saw("forceDownloadFirebaseFile", a, b, c); }
    static int clDlFiF() { Probe.saw("cancelDownloadFirebaseFile"); return Probe.INT; }
    static void iNDlFiF(String a, String b) { Probe.saw("isNeedDownloadFirebaseFile", a, b); }
    static void gtFiMD(String a, String b, String c) { Probe.saw("getFirebaseMetaData", a, b, c); }
    static void sFiRpDC() { Probe.saw("setFirebaseReplaceDataComplete"); }
    static void deFiFe(String a, String b) { Probe.saw("deleteFirebaseFile", a, b); }
    static int reF(String a, String b) { Probe.saw("renameFile", a, b); return Probe.INT; }
    static String gtFiDBD(String a) { Probe.saw("getFireBaseDBData", a); return Probe.text; }
    static String gtFiRkI() { Probe.saw("getFirebaseRankID"); return Probe.text; }
    static void smFiS(String a, int b) { Probe.saw("submitFireBaseScore", a, b); }
    static void gtFiS(String a) { Probe.saw("getFireBaseScores", a); }
    static void gtFiSBFBUI(String a, String b) { Probe.saw("getFireBaseScoreByFBUserID", a, b); }
    static void gtFiIbV(String a) { Probe.saw("getFireBaseInfoboxVersion", a); }
    static void gtFiIbU(String a, String b) { Probe.saw("getFireBaseInfoboxUpdate", a, b); }
    static int gIbVe() { Probe.saw("getInfoboxVersion"); return Probe.INT; }
    static void gcahLP() { Probe.saw("authenticateLocalPlayer"); }
    static void sbScTC(int a, String b) { Probe.saw("submitScoreToCatagory", a, b); }
    static void shLb(String a) { Probe.saw("showLeaderboard", a); }
    static void shGC() { Probe.saw("showGameCenter"); }
    static void rtAm(String a) { Probe.saw("reportAchievement", a); }
    static void shAm() { Probe.saw("showAchievements"); }
    static void gGCPCSc(String a) { Probe.saw("getGameCenterPlayerCenteredScores", a); }
    static void gGCTSc(String a) { Probe.saw("getGameCenterTopScores", a); }
    static void gPySc(String a) { Probe.saw("getPlayerScore", a); }
    static void fiE(String a) { Probe.saw("firebaseEvent", a); }
    static void fiEV(String a, String b) { Probe.saw("firebaseEventProperty", a, b); }
    static void fiSUP(String a, String b) { Probe.saw("firebaseSetUserProperty", a, b); }
    static void TGE(String a, String b) { Probe.saw("TGAEvent", a, b); }
    static void setTGEPP(String a) { Probe.saw("setTGAEventPublicProperties", a); }
    static void setTGUP(String a) { Probe.saw("setTGAUserProperties", a); }
    static void setTGUPO(String a) { Probe.saw("setTGAUserPropertiesOnce", a); }
    static void addTGUP(String a) { Probe.saw("addTGAUserProperties", a); }
    static void AoDE(String a, String b) { Probe.saw("KDSEvent", a, b); }
    static void AoDPEPr(String a) { Probe.saw("setKDSEventPublicProperties", a); }
    static void AoDUPr(String a) { Probe.saw("setKDSUserProperties", a); }
    static void fE(String a) { Probe.saw("FacebookEvent", a); }
    static void fEnWVe(String a, double b) { Probe.saw("facebookEventWithValue", a, b); }
    static void tjE(String a) { Probe.saw("tenjinEvent", a); }
    static void tjEWV(String a, int b) { Probe.saw("tenjinEventWithValue", a, b); }
    static void rqImU(String a) { Probe.saw("requestImpressionUrl", a); }
    static void QLOLk(String a) { Probe.saw("oneLink", a); }
    static void IRateEvent() { Probe.saw("irateEvent"); }
    static void gLFi() { Probe.saw("gameLoadFinish"); }
    static void aDStLl() { Probe.saw("addDayStartLevel"); }
    static void aDClLl() { Probe.saw("addDayCompleteLevel"); }
    static void nStLl(int a) { Probe.saw("startLevel", a); }
    static void nFhLl(int a) { Probe.saw("finishLevel", a); }
    static void addESC(String a) { Probe.saw("addEventSentCountry", a); }
    static void sLlETFb() { Probe.saw("sendLevelEventToFB"); }
    static void sAETFb() { Probe.saw("sendAdEventToFB"); }
    static void setIsNeUr(int a) { Probe.saw("setIsNewUser", a); }
    static String getAsDyRee(int a) { Probe.saw("getAdsDayRevenue", a); return Probe.text; }
    static String getFiCS(String a) { Probe.saw("getFireBaseCfgString", a); return Probe.text; }
    static long getFiCL(String a) { Probe.saw("getFireBaseCfgLong", a); return Probe.LONG; }
    static String gFiTV1(int a) { Probe.saw("getFirebaseTestVaule1", a); return Probe.text; }
    static String gFiTV2(int a) { Probe.saw("getFirebaseTestVaule2", a); return Probe.text; }
    static String gFiTGId() { Probe.saw("getFirebaseTestGroupID"); return Probe.text; }
    static String gFiTTId() { Probe.saw("getFirebaseTestTestID"); return Probe.text; }
    static int isGDPRRegion() { Probe.saw("isGDPRRegion"); return Probe.INT; }
    static int gIGROK() { Probe.saw("getIsGDPROK"); return Probe.INT; }
    static void sGRRlt(int a) { Probe.saw("setGDPRResult", a); }
    static void crAlDt() { Probe.saw("clearQLSDKAllData"); }
    static void QLStNca(int a, int b, int c, int d, String e, String f) { Probe.saw("startNotification", a, b, c, d, e, f); }
    static void QLStNcaN(int a, int b, int c, int d, String[] e, String[] f) { Probe.saw("startNotificationNew", a, b, c, d, e, f); }
    static void ccANca() { Probe.saw("cancelAllNotifications"); }
    static void ccNcaBI(int a) { Probe.saw("cancelNotificationById", a); }
    static int QLINcaE() { Probe.saw("isNotificationEnabled"); return Probe.INT; }
    static void QLGTSe() { Probe.saw("goToSet"); }
    static void sRaAp(String a, String b) { Probe.saw("rateAppSystem", a, b); }
    static void QLDZn() { Probe.saw("dianZan"); }
    static void saA(String a, String b, String c, String d) { Probe.saw("shareApp", a, b, c, d); }
    static void saAAU(String a, String b, String c, String d) { Probe.saw("shareAppAllUrl", a, b, c, d); }
    static void saAF(String a, String b, String c, String d) { Probe.saw("shareAppFacebook", a, b, c, d); }
    static void saAT(String a, String b, String c, String d) { Probe.saw("shareAppTwitter", a, b, c, d); }
    static void saAI(String a, String b, String c, String d) { Probe.saw("shareAppInstagram", a, b, c, d); }
    static void mlWA(String a, String b, String c, String d) { Probe.saw("mailWithAttach", a, b, c, d); }
    static void sdMaU(String a, String b, String c, String d) { Probe.saw("sendMailUrl", a, b, c, d); }
    static String gElBd() { Probe.saw("getEmailBody"); return Probe.text; }
    static void QLFB(String a, String b) { Probe.saw("faceBook", a, b); }
    static void QLIg(String a) { Probe.saw("instagram", a); }
    static void QLTt(String a) { Probe.saw("twitter", a); }
    static void QLOpSo() { Probe.saw("openStore"); }
    static void QLOpSoA(String a) { Probe.saw("openStoreApp", a); }
    static void QLOnU(String a) { Probe.saw("openUrl", a); }
    static int iIlS(String a) { Probe.saw("ifInstallSoftware", a); return Probe.INT; }
    static void cpTCbd(String a) { Probe.saw("copyToClipboard", a); }
    static void sIgTPhAm(String a) { Probe.saw("saveImageToPhotoAlbum", a); }
    static void sctFAm() { Probe.saw("selectFromAlbum"); }
    static int QLgVe() { Probe.saw("getVersion"); return Probe.INT; }
    static String QLgVeN() { Probe.saw("getVersionName"); return Probe.text; }
    static long gtTMy() { Probe.saw("getTotalMemory"); return Probe.LONG; }
    static long gtAMy() { Probe.saw("getAvailMemory"); return Probe.LONG; }
    static boolean isZh() { Probe.saw("isLangZh"); return true; }
    static String gtLLua() { Probe.saw("getLocalLanguage"); return Probe.text; }
    static String gtALLua() { Probe.saw("getAllLocalLanguage"); return Probe.text; }
    static String gCnCd() { Probe.saw("getCountryCode"); return Probe.text; }
    static long getNtUTS() { Probe.saw("getNetUTCTimeSec"); return Probe.LONG; }
    static int iNCn() { Probe.saw("isNetworkConnected"); return Probe.INT; }
    static int isPad() { Probe.saw("isPad"); return Probe.INT; }
    static int iIneX() { Probe.saw("isIphoneX"); return Probe.INT; }
    static void cFFATSDC(String a, String b) { Probe.saw("copyFileFromAssetsToSDCard", a, b); }
    static void QLVba(long a) { Probe.saw("vibrate", a); }
    static void setSnTe(int a) { Probe.saw("setSyncType", a); }
    static void QLRqES() { Probe.saw("requestExternalStorage"); }
    static void QLRqCa() { Probe.saw("requestCamera"); }
    static void QLRqAm() { Probe.saw("requestAlbum"); }
    static int QLIPCG() { Probe.saw("isPermissionCameraGranted"); return Probe.INT; }
    static int QLIPAG() { Probe.saw("isPermissionAlbumGranted"); return Probe.INT; }
    static void QLRqP(String a) { Probe.saw("requestPermission", a); }
    static int QLIPG(String a) { Probe.saw("isPermissionGranted", a); return Probe.INT; }
}
