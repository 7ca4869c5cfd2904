#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// The desktop analytics service and the event log of the attribution and
// social services: each event is appended as one JSON line to
// "analytics.jsonl" in the data folder, with its service, name, parameters,
// the kind of each parameter, the UTC time and the session id; attribution
// and social lines also carry their service's token from the settings.
//
// Attribution and social events leave the device on a phone, so they are
// written only while the player's consent allows it; the game's own
// analytics and the services' start and activation records always are.
// The log is rotated to "analytics.1.jsonl" before it passes RotateBytes, so
// at most two files are kept. A line left cut by a crash is closed before
// the next event; a log that cannot be written (a full disk) drops events
// with one warning and play goes on.
class AnalyticsLog {
public:
    // Sends an event of `service` ("analytics", "attribution" or "social").
    static void Send(const std::string& service, const std::string& name,
                     const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object());
    // Writes a record of a service's own working (its start, an app
    // activation), whatever the consent.
    static void Record(const std::string& service, const std::string& name,
                       const nlohmann::ordered_json& parameters = nlohmann::ordered_json::object());

    // Whether the player's consent allows attribution and social events:
    // ConsentManager's answer, false until consent is settled.
    static bool Consent();
    // True for the services whose events need consent.
    static bool NeedsConsent(const std::string& service);

    static std::string FilePath();
    static std::string RotatedPath();
    // The size the log may reach before it is rotated.
    static inline std::uintmax_t RotateBytes = 4 * 1024 * 1024;

    // The kind of a parameter value as the log names it: "text", "integer",
    // "float" or "flag".
    static const char* KindOf(const nlohmann::ordered_json& value);

private:
    static void Write(const std::string& service, const std::string& name, const nlohmann::ordered_json& parameters,
                      const std::string& token, bool withToken);
    static void Append(const std::string& text);
};
