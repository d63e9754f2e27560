package com.vexoplay.player;

/**
 * A desktop stand-in for the phone's analytics class: every event, user property and attribution call is recorded
 * as one line, each argument shown with its kind (i: int, d: double, s: text). With `failing` set every call
 * throws, as a broken analytics SDK would.
 */
public final class KelmEvent {
    public static boolean failing = false;

    private static final StringBuilder calls = new StringBuilder();

    private KelmEvent() {}

    private static synchronized void record(String method, Object... args) {
        if (failing) throw new IllegalStateException("analytics is down");
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(", ");
            Object a = args[i];
            String kind = a instanceof Integer ? "i" : a instanceof Double ? "d" : "s";
            line.append(kind).append(':').append(a);
        }
        calls.append(line).append(")\n");
    }

    /** The calls since the last time, one a line. */
    public static synchronized String takeCalls() {
        String text = calls.toString();
        calls.setLength(0);
        return text;
    }

    public static void Event_guidance_click(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, int steps) {
        record("Event_guidance_click", prestige, bill, coin, gem, coupon, capsule, debug, steps);
    }

    public static void Event_login(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String login_id) {
        record("Event_login", prestige, bill, coin, gem, coupon, capsule, debug, login_id);
    }

    public static void Event_video_ads(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String event_page, String ads_platform, String ads_status) {
        record("Event_video_ads", prestige, bill, coin, gem, coupon, capsule, debug, event_page, ads_platform, ads_status);
    }

    public static void Event_purchase(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String purchase_id, String purchase_handle, double purchase_price, String purchase_currency, String purchase_order_id, double dollar, int purchase_type) {
        record("Event_purchase", prestige, bill, coin, gem, coupon, capsule, debug, purchase_id, purchase_handle, purchase_price, purchase_currency, purchase_order_id, dollar, purchase_type);
    }

    public static void Event_starup(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug) {
        record("Event_starup", prestige, bill, coin, gem, coupon, capsule, debug);
    }

    public static void Event_bill_get(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String res_type, int number) {
        record("Event_bill_get", prestige, bill, coin, gem, coupon, capsule, debug, res_type, number);
    }

    public static void Event_bill_use(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String res_type, int number) {
        record("Event_bill_use", prestige, bill, coin, gem, coupon, capsule, debug, res_type, number);
    }

    public static void Event_coin_get(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String res_type, int number) {
        record("Event_coin_get", prestige, bill, coin, gem, coupon, capsule, debug, res_type, number);
    }

    public static void Event_coin_use(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String res_type, int number) {
        record("Event_coin_use", prestige, bill, coin, gem, coupon, capsule, debug, res_type, number);
    }

    public static void Event_gem_get(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String res_type, int number) {
        record("Event_gem_get", prestige, bill, coin, gem, coupon, capsule, debug, res_type, number);
    }

    public static void Event_gem_use(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String res_type, int number) {
        record("Event_gem_use", prestige, bill, coin, gem, coupon, capsule, debug, res_type, number);
    }

    public static void Event_capsule_get(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String res_type, int number) {
        record("Event_capsule_get", prestige, bill, coin, gem, coupon, capsule, debug, res_type, number);
    }

    public static void Event_capsule_use(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String res_type, int number) {
        record("Event_capsule_use", prestige, bill, coin, gem, coupon, capsule, debug, res_type, number);
    }

    public static void Event_ticket_get(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String res_type, int number) {
        record("Event_ticket_get", prestige, bill, coin, gem, coupon, capsule, debug, res_type, number);
    }

    public static void Event_ticket_use(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String res_type, int number) {
        record("Event_ticket_use", prestige, bill, coin, gem, coupon, capsule, debug, res_type, number);
    }

    public static void Event_task(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String task_id, String task_name, String task_type, String task_state) {
        record("Event_task", prestige, bill, coin, gem, coupon, capsule, debug, task_id, task_name, task_type, task_state);
    }

    public static void Event_build_up(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String area, int item_level, String item) {
        record("Event_build_up", prestige, bill, coin, gem, coupon, capsule, debug, area, item_level, item);
    }

    public static void Event_unlock_up(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String class_type, String res_id, String up_type, int res_level) {
        record("Event_unlock_up", prestige, bill, coin, gem, coupon, capsule, debug, class_type, res_id, up_type, res_level);
    }

    public static void Event_npc_game(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, String npc_id, String npc_game_type) {
        record("Event_npc_game", prestige, bill, coin, gem, coupon, capsule, debug, npc_id, npc_game_type);
    }

    public static void Event_turntable(String prestige, int bill, int coin, int gem, int coupon, int capsule, int debug, int gem_num, int cat, String reward_content) {
        record("Event_turntable", prestige, bill, coin, gem, coupon, capsule, debug, gem_num, cat, reward_content);
    }

    public static void Event_UserSetOnceDate(String name) {
        record("Event_UserSetOnceDate", name);
    }

    public static void Event_UserSetOnce(String name, double value) {
        record("Event_UserSetOnce", name, value);
    }

    public static void Event_UserSetOnce(String name, String value) {
        record("Event_UserSetOnce", name, value);
    }

    public static void Event_UserSetOnce(String name, int value) {
        record("Event_UserSetOnce", name, value);
    }

    public static void Event_UserAdd(String name, double value) {
        record("Event_UserAdd", name, value);
    }

    public static void Event_UserAdd(String name, int value) {
        record("Event_UserAdd", name, value);
    }

    public static void Event_UserSetDate(String name) {
        record("Event_UserSetDate", name);
    }

    public static void Event_UserSet(String name, int value) {
        record("Event_UserSet", name, value);
    }

    public static void Event_UserSet(String name, String value) {
        record("Event_UserSet", name, value);
    }

    public static void OnEvent(String eventName, String eventValue, String adjustId) {
        record("OnEvent", eventName, eventValue, adjustId);
    }

}
