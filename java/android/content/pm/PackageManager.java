package android.content.pm;

import android.content.Intent;
import com.vexoplay.player.Calls;

/** A desktop stand-in for the platform's package manager: it knows the launch intent of any package. */
public class PackageManager {
    public Intent getLaunchIntentForPackage(String packageName) {
        Calls.record("getLaunchIntentForPackage(" + packageName + ")");
        return new Intent(packageName);
    }
}
