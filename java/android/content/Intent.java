package android.content;

/** A desktop stand-in for the platform's intent: the package it launches and its flags. */
public class Intent {
    private final String packageName;
    private int flags;

    public Intent(String packageName) {
        this.packageName = packageName;
    }

    public Intent setFlags(int flags) {
        this.flags = flags;
        return this;
    }

    public int getFlags() {
        return flags;
    }

    @Override
    public String toString() {
        return packageName + " flags=0x" + Integer.toHexString(flags);
    }
}
