package com.dvxraws.sdk.base;

import probe.Probe;

class QLAWSIAP {
    static void QLpae(String a) { Probe.saw("purchase_AMAZON", a); }
    static void gAPI(String[] a, String[] b) { Probe.saw("getAllProductsInfo_AMAZON", a, b); }
}
