/*
 * Turns the host settings into complete request addresses and keeps those settings out of log
 * texts. Each address function asks HostBase, which reads one setting and lets BaseUrl judge it;
 * an empty result is passed straight on, so callers must be ready for no address. Nothing is
 * cached here: the settings are read again on each call.
 */
#include "content/ContentEndpoints.h"

#include <cctype>

#include "content/AssetDownloadManager.h"
#include "engine/core/Log.h"
#include "engine/files/Settings.h"

namespace {

constexpr const char* ArchiveFolder = "/quorvix-externaldata/qvx-static-assets/quorvix/";

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Whether the authority of an "http://" address is the loopback machine.
bool IsLoopbackAuthority(const std::string& rest) {
    // The character after the name must end the host, so "localhost:8080/list" matches and
    // "localhost.example.com" does not.
    for (const char* host : {"127.0.0.1", "localhost", "[::1]"}) {
        const std::string name(host);
        if (StartsWith(rest, name) && (rest.size() == name.size() || rest[name.size()] == ':' ||
                                       rest[name.size()] == '/'))
            return true;
    }
    return false;
}

// Colon and brackets admit a port and an IPv6 literal; a slash is refused, so a setting without a
// scheme cannot carry a path. The cast is needed because isalnum is undefined for negative char
// values.
bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
}

// Continues after the inserted text, so a replacement is not searched again. An empty search text,
// as from an empty setting, would match at every position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The host part of a setting value, as it may appear in an error text.
std::string HostPart(const std::string& setting) {
    std::string host = setting;
    if (auto scheme = host.find("://"); scheme != std::string::npos) host = host.substr(scheme + 3);
    if (auto slash = host.find('/'); slash != std::string::npos) host = host.substr(0, slash);
    if (auto colon = host.rfind(':'); colon != std::string::npos && host.find(']') == std::string::npos)
        host = host.substr(0, colon);
    return host;
}

}  // namespace

bool ContentEndpoints::IsLoopback(const std::string& setting) {
    std::string rest = setting;
    if (auto scheme = rest.find("://"); scheme != std::string::npos) rest = rest.substr(scheme + 3);
    return IsLoopbackAuthority(rest);
}

std::optional<std::string> ContentEndpoints::BaseUrl(const std::string& setting) {
    if (setting.empty()) return std::nullopt;
    std::string base;
    if (StartsWith(setting, "https://")) {
        base = setting;
    } else if (StartsWith(setting, "http://")) {
        if (!IsLoopbackAuthority(setting.substr(7))) return std::nullopt;
        base = setting;
    } else if (setting.find("://") != std::string::npos) {
        return std::nullopt;
    } else {
        for (char c : setting)
            if (!IsHostCharacter(c)) return std::nullopt;
        base = "https://" + setting;
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// An empty setting gives none quietly, while an unusable one is logged by the setting's name and
// not its value.
std::optional<std::string> ContentEndpoints::HostBase(const char* settingName) {
    const std::string setting = Engine::Settings::Instance().Text(settingName);
    if (setting.empty()) return std::nullopt;
    auto base = BaseUrl(setting);
    if (!base)
        Engine::Log::Error(std::string("The setting ") + settingName +
                           " is neither a host name nor an https address (plain http only for the loopback address)");
    return base;
}

std::optional<std::string> ContentEndpoints::CategoryListUrl() {
    auto base = HostBase("ContentHost");
    if (!base) return std::nullopt;
    return *base + "/api/assets/quorvix?app_folder=quorvix&rnd=" + AssetDownloadManager::RandomAlpha();
}

std::optional<std::string> ContentEndpoints::CategoryArchiveUrl(const CategoryData& category) {
    auto base = HostBase("StorageHost");
    if (!base) return std::nullopt;
    return *base + ArchiveFolder + std::to_string(category.Index) + "/" + category.Key +
           ".zip?rnd=" + AssetDownloadManager::RandomAlpha();
}

std::optional<std::string> ContentEndpoints::IconArchiveUrl() {
    auto base = HostBase("StorageHost");
    if (!base) return std::nullopt;
    return *base + ArchiveFolder + "icons.zip?rnd=" + AssetDownloadManager::RandomAlpha();
}

std::optional<std::string> ContentEndpoints::AccessToken() {
    const std::string token = Engine::Settings::Instance().Text("AccessToken");
    // Unlike a bad host setting, a token of the wrong shape is dropped without a log line;
    // upper-case hexadecimal counts as wrong.
    if (token.size() != 64) return std::nullopt;
    for (char c : token)
        if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'a' && c <= 'f')) return std::nullopt;
    return token;
}

std::string ContentEndpoints::Redact(const std::string& text) {
    std::string redacted = text;
    const auto& settings = Engine::Settings::Instance();
    // Whole addresses first, then the bare host names they contain.
    ReplaceAll(redacted, settings.Text("ContentHost"), "<content host>");
    // Were the bare hosts replaced first, a setting with a scheme or port would no longer be found
    // whole, and those parts would stay in the text.
    ReplaceAll(redacted, settings.Text("StorageHost"), "<storage host>");
    ReplaceAll(redacted, HostPart(settings.Text("ContentHost")), "<content host>");
    ReplaceAll(redacted, HostPart(settings.Text("StorageHost")), "<storage host>");
    ReplaceAll(redacted, settings.Text("AccessToken"), "<access token>");
    return redacted;
}
