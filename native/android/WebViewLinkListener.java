package com.quorvix.game;

import com.wendlecraft.nativebridgeplugin.CustomWebView;

// The listener handed to the plug-in's web view: a link click in the page
// closes the view (the game calls HideWebView through the bridge's native
// method). The address itself is not used.
public class WebViewLinkListener implements CustomWebView.OnWebViewListener {
    private static native void onLinkClickNative();

    @Override
    public void onLinkClick(String url) {
        onLinkClickNative();
    }
}
