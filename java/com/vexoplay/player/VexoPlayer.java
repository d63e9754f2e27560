package com.vexoplay.player;

import android.app.Activity;

/** A desktop stand-in for the phone's host class: it holds the activity the game runs in. */
public class VexoPlayer {
    public static Activity currentActivity = new Activity("com.vexoplay.lumensalon");
}
