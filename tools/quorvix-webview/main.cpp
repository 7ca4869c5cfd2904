// quorvix-webview: the desktop game's in-app web view. A borderless window
// with a WebKit view, placed by the game over its own window. The game sends
// one command per line on standard input; the view answers with one event per
// line on standard output (texts escaped so each event stays on one line).
//
// Commands: "geometry X Y W H", "load URL", "eval SCRIPT", "show", "hide", "quit".
// Events:   "initialized", "started URL", "loaded URL", "error TEXT",
//           "httperror CODE URL", "hooked URL", "message TEXT".
//
// The page may only be an http or https page: navigations to any other
// scheme and new windows are refused (and reported as "hooked"); nothing is
// kept between runs (an ephemeral context: no cookies, no storage on disk).
// The page's messages reach the game through window.Unity.call(text) or
// window.webkit.messageHandlers.quorvix.postMessage(text).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {
GtkWidget* window = nullptr;
WebKitWebView* view = nullptr;

// One event line on standard output: backslash, line end and return escaped.
void Emit(const std::string& kind, const std::string& text = "") {
    std::string line = kind;
    if (!text.empty()) {
        line += ' ';
        for (char c : text) {
            if (c == '\\') line += "\\\\";
            else if (c == '\n') line += "\\n";
            else if (c == '\r') line += "\\r";
            else line += c;
        }
    }
    line += '\n';
    fwrite(line.data(), 1, line.size(), stdout);
    fflush(stdout);
}

bool IsWebScheme(const char* uri) {
    if (!uri) return false;
    return g_ascii_strncasecmp(uri, "http://", 7) == 0 || g_ascii_strncasecmp(uri, "https://", 8) == 0 ||
           g_ascii_strcasecmp(uri, "about:blank") == 0;
}

void OnMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    gchar* text = jsc_value_to_string(value);
    Emit("message", text ? text : "");
    g_free(text);
}

gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        auto* response = webkit_response_policy_decision_get_response(WEBKIT_RESPONSE_POLICY_DECISION(decision));
        const guint status = webkit_uri_response_get_status_code(response);
        if (status >= 400 && webkit_response_policy_decision_is_main_frame_main_resource(WEBKIT_RESPONSE_POLICY_DECISION(decision)))
            Emit("httperror", std::to_string(status) + " " + webkit_uri_response_get_uri(response));
        return FALSE;  // the default: show it
    }
    auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION || !IsWebScheme(uri)) {
        Emit("hooked", uri ? uri : "");
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    return FALSE;
}

void OnLoadChanged(WebKitWebView* webView, WebKitLoadEvent event, gpointer) {
    const char* uri = webkit_web_view_get_uri(webView);
    if (event == WEBKIT_LOAD_STARTED) Emit("started", uri ? uri : "");
    if (event == WEBKIT_LOAD_FINISHED) Emit("loaded", uri ? uri : "");
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer) {
    Emit("error", std::string(error ? error->message : "load failed") + " " + (uri ? uri : ""));
    return FALSE;
}

void Command(const std::string& line) {
    const auto space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (verb == "geometry") {
        int x = 0, y = 0, w = 0, h = 0;
        if (sscanf(rest.c_str(), "%d %d %d %d", &x, &y, &w, &h) == 4 && w > 0 && h > 0) {
            gtk_window_move(GTK_WINDOW(window), x, y);
            gtk_window_resize(GTK_WINDOW(window), w, h);
        }
    } else if (verb == "load") {
        if (IsWebScheme(rest.c_str())) webkit_web_view_load_uri(view, rest.c_str());
        else Emit("hooked", rest);
    } else if (verb == "eval") {
        webkit_web_view_evaluate_javascript(view, rest.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
    } else if (verb == "show") {
        gtk_widget_show_all(window);
        gtk_window_present(GTK_WINDOW(window));
    } else if (verb == "hide") {
        gtk_widget_hide(window);
    } else if (verb == "quit") {
        gtk_main_quit();
    }
}

gboolean OnInput(GIOChannel* channel, GIOCondition condition, gpointer) {
    if (condition & (G_IO_HUP | G_IO_ERR)) {
        gtk_main_quit();
        return FALSE;
    }
    gchar* line = nullptr;
    gsize length = 0;
    const GIOStatus status = g_io_channel_read_line(channel, &line, &length, nullptr, nullptr);
    if (status == G_IO_STATUS_EOF || status == G_IO_STATUS_ERROR) {
        gtk_main_quit();
        return FALSE;
    }
    if (line) {
        std::string text(line, length);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        g_free(line);
        Command(text);
    }
    return TRUE;
}
}  // namespace

int main(int argc, char** argv) {
    if (!gtk_init_check(&argc, &argv)) {
        Emit("error", "no display for the web view");
        return 1;
    }
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    webkit_user_content_manager_register_script_message_handler(content, "quorvix");
    g_signal_connect(content, "script-message-received::quorvix", G_CALLBACK(OnMessage), nullptr);
    WebKitUserScript* bridge = webkit_user_script_new(
        "window.Unity = { call: function (m) { window.webkit.messageHandlers.quorvix.postMessage(String(m)); } };",
        WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, bridge);
    view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content, nullptr));
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_write_console_messages_to_stdout(settings, FALSE);
    webkit_settings_set_zoom_text_only(settings, TRUE);
    webkit_web_view_set_zoom_level(view, 1.0);
    g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), nullptr);
    g_signal_connect(view, "load-changed", G_CALLBACK(OnLoadChanged), nullptr);
    g_signal_connect(view, "load-failed", G_CALLBACK(OnLoadFailed), nullptr);

    // A popup window is placed exactly where the game asks and stays above
    // the game's window, with or without a window manager.
    window = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_window_set_default_size(GTK_WINDOW(window), 400, 600);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    gtk_widget_realize(window);

    GIOChannel* input = g_io_channel_unix_new(0);
    g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnInput, nullptr);
    Emit("initialized");
    gtk_main();
    return 0;
}
