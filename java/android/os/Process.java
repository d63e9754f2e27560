package android.os;

import com.vexoplay.player.Calls;

/** A desktop stand-in for the platform's process calls: ending the process is recorded, not done. */
public class Process {
    public static int myPid() {
        return 4242;
    }

    public static void killProcess(int pid) {
        Calls.record("killProcess(" + pid + ")");
    }
}
