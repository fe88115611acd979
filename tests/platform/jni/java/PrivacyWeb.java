package com.orbilax.privacywebtoolsC;

import probe.Probe;

class WebViewToolsWrapper {
    static void openPrivacyWeb(String a, String b, String c, String d) { Probe.saw("openPrivacyWeb", a, b, c, d); }
    static void closeHtml() { Probe.saw("closeHtml"); }

    static native void openWebState(String a);
    static native void deletePlayerData(String a);
    static native void openEmail(String a);
}
