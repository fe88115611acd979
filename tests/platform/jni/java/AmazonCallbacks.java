package com.dvxraws.sdk.base;

class CallBackInterfaceForVelmarch {
    static native void nativeGetProductPrice(String a, String b, String c, boolean d);
    static native void nativePurchaseID(String a, boolean b, boolean c);
}
