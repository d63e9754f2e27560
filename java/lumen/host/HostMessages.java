package lumen.host;

/**
 * Carries the host's messages to the game: the object they are for, the method name and one text. Any thread may
 * send; the game takes them up on its main thread. Sent while no game listens, a message is dropped.
 */
public final class HostMessages {
    private static long receiver;

    private HostMessages() {}

    public static synchronized void attach(long game) {
        receiver = game;
    }

    public static synchronized void detach(long game) {
        if (receiver == game) receiver = 0;
    }

    public static synchronized boolean send(String target, String method, String argument) {
        if (receiver == 0) return false;
        deliver(receiver, target, method, argument);
        return true;
    }

    private static native void deliver(long game, String target, String method, String argument);
}
