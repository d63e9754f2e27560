package com.vexoplay.player;

/** The platform stand-ins' record of what the game asked of them, one call a line. */
public final class Calls {
    private static final StringBuilder calls = new StringBuilder();

    private Calls() {}

    public static synchronized void record(String line) {
        calls.append(line).append('\n');
    }

    /** The calls since the last time, one a line. */
    public static synchronized String takeCalls() {
        String text = calls.toString();
        calls.setLength(0);
        return text;
    }
}
