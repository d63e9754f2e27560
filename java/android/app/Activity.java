package android.app;

import android.content.Intent;
import android.content.pm.PackageManager;
import com.vexoplay.player.Calls;

/** A desktop stand-in for the platform's activity: just what the game's relaunch asks of it, recorded. */
public class Activity {
    private final String packageName;

    public Activity(String packageName) {
        this.packageName = packageName;
    }

    public String getPackageName() {
        return packageName;
    }

    public PackageManager getPackageManager() {
        Calls.record("getPackageManager()");
        return new PackageManager();
    }

    public void startActivity(Intent intent) {
        Calls.record("startActivity(" + intent + ")");
    }

    public void finish() {
        Calls.record("finish()");
    }
}
