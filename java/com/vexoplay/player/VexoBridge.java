package com.vexoplay.player;

import lumen.host.HostMessages;

/**
 * A desktop stand-in for the phone's bridge and billing class: it answers every call the game makes, records the
 * calls, and sends back the messages a phone would. Its switches are plain fields so a test can set them.
 */
public class VexoBridge {
    public static boolean adReady = true;
    public static boolean eu = false;
    public static boolean debug = false;
    public static boolean useSdk = true;
    public static String network = "stand-in";

    private static final StringBuilder calls = new StringBuilder();
    private static Thread player;

    static synchronized void record(String line) {
        calls.append(line).append('\n');
    }

    /** The calls since the last time, one a line. */
    public static synchronized String takeCalls() {
        String text = calls.toString();
        calls.setLength(0);
        return text;
    }

    /** Waits for the advert that is playing, if any, to end. */
    public static void awaitAdvert() throws InterruptedException {
        Thread t;
        synchronized (VexoBridge.class) {
            t = player;
        }
        if (t != null) t.join();
    }

    private static void send(String method, String argument) {
        HostMessages.send("VexoBridge", method, argument);
    }

    public boolean isRewardAdLoaded(String page) {
        record("isRewardAdLoaded(" + page + ")");
        return adReady;
    }

    /** The advert plays on the network's own thread and reports from there, as a real one does. */
    public int showRewardAd(String page) {
        record("showRewardAd(" + page + ")");
        Thread t = new Thread(() -> {
            send("OnAdPlatformName", network);
            send("OnAdsShow", network);
            send("OnAdsComplete", network);
            send("OnRewardGet", "watched");
        });
        synchronized (VexoBridge.class) {
            player = t;
        }
        t.start();
        return 1;
    }

    public void QueryHistoryInApp() {
        record("QueryHistoryInApp()");
        send("OnPurchaseHistoryResponse", "{\"skus\":\"[vt_tovr120584002.noadspack.1599]\"}");
    }

    public boolean IsEu() {
        record("IsEu()");
        return eu;
    }

    public boolean requestConfig(String hello) {
        record("requestConfig(" + hello + ")");
        return debug;
    }

    public boolean requestUseSdkConfig(String hello) {
        record("requestUseSdkConfig(" + hello + ")");
        return useSdk;
    }

    public static void comment() {
        record("comment()");
    }

    public static void OnPay(String sku) {
        record("OnPay(" + sku + ")");
        if (sku.isEmpty()) throw new IllegalArgumentException("no product to buy");
        send("PaySuccessCallBack", sku);
        send("OnPurchaseSuccess", "0|" + sku + "|4,99|EUR|order-1|1");
    }
}
