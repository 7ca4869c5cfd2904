#pragma once
#include <optional>
#include <string>

#include "content/CategoryData.h"

// The addresses of the remote content: the category list on the content
// server and the archives on the object-storage host, both taken from the
// settings ("ContentHost", "StorageHost"). A host setting is a host name
// ("content.example.com", reached over HTTPS) or a base address with a
// scheme; plain "http://" is accepted only for the loopback address, where
// the development server `quorvix-content serve` listens. Every address ends
// in a fresh "rnd=" text so no cache between us and the server answers.
class ContentEndpoints {
public:
    // The list request's address; none when the content host is not set or
    // not acceptable (logged without naming it).
    static std::optional<std::string> CategoryListUrl();
    // One category's archive: .../quorvix/{Index}/{Key}.zip
    static std::optional<std::string> CategoryArchiveUrl(const CategoryData& category);
    // The icon archive: .../quorvix/icons.zip
    static std::optional<std::string> IconArchiveUrl();

    // The access token sent with the list request under "Authentication";
    // none unless the setting is 64 lower-case hexadecimal characters.
    static std::optional<std::string> AccessToken();

    // `text` with the configured hosts and the token replaced by neutral
    // names, for error messages that reach the log.
    static std::string Redact(const std::string& text);

    // Whether a host setting names the loopback machine (no network needed).
    static bool IsLoopback(const std::string& setting);

    // The base address for a host setting value; none when unusable.
    static std::optional<std::string> BaseUrl(const std::string& setting);

private:
    static std::optional<std::string> HostBase(const char* settingName);
};
