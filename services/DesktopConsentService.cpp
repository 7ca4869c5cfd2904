/*
 * Keeps the player's consent answer in a small JSON record and derives from it the status and the
 * permission for ads. RequestInfoUpdate loads the record through StoredAnswer; LoadForm hands out
 * a PanelForm around the one shared panel. When that form is shown, a click on the panel reaches
 * Answer, which changes the state and writes the record. Until RequestInfoUpdate or Answer has set
 * them, the status is Unknown and ads are refused.
 */
#include "services/DesktopConsentService.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/core/IsoTime.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Settings.h"
#include "engine/scene/Node.h"
#include "engine/storage/AtomicFile.h"
#include "engine/time/Clock.h"
#include "services/ConsentPanel.h"

namespace {
namespace fs = std::filesystem;
constexpr std::uintmax_t LargestRecord = 64 * 1024;

// The answer in the record file: agreed, declined, or none. `error` is set
// when the record exists but cannot be read at all.
std::optional<bool> StoredAnswer(std::optional<ConsentError>& error) {
    const fs::path path = DesktopConsentService::RecordPath();
    std::error_code status;
    // A missing record is the normal first run, so it gives no answer and no error.
    if (!fs::exists(path, status)) return std::nullopt;
    // If the size cannot be read, file_size returns the largest possible value, so that failure is
    // caught by the same limit test.
    if (!fs::is_regular_file(path, status) || fs::file_size(path, status) > LargestRecord) {
        error = ConsentError{1, "the consent record " + path.string() + " is not a readable file"};
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = ConsentError{1, "the consent record " + path.string() + " cannot be opened"};
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON yields a discarded value that is not an object and
    // so ends at the damage message below.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_object() && json.contains("answer") && json["answer"].is_string()) {
        const std::string answer = json["answer"].get<std::string>();
        if (answer == "agreed" || answer == "declined") return answer == "agreed";
    }
    // `error` stays unset here, so the status becomes Required and the next answer overwrites the
    // damaged record.
    Engine::Log::Error("The consent record " + path.string() + " is damaged; the player is asked again");
    return std::nullopt;
}

// The panel as the consent service's form.
class PanelForm : public ConsentForm {
public:
    PanelForm(ConsentPanel& panel, DesktopConsentService& service) : panel_(panel), service_(service) {}
    void Show(std::function<void(std::optional<ConsentError>)> onDismissed) override {
        // The form may be replaced while this runs, so nothing of it is captured.
        DesktopConsentService* service = &service_;
        // The answer is applied before `onDismissed`, so the callback already sees the new status.
        // Closing without an answer leaves the status as it was.
        panel_.Open([service, onDismissed](std::optional<bool> answer) {
            if (answer) service->Answer(*answer);
            onDismissed(std::nullopt);
        });
    }

private:
    ConsentPanel& panel_;
    DesktopConsentService& service_;
};
}  // namespace

DesktopConsentService::DesktopConsentService(Engine::Node& dialogsLayer) : dialogsLayer_(dialogsLayer) {}

std::string DesktopConsentService::RecordPath() { return (Engine::DataFolder::Path() / "consent.json").string(); }

void DesktopConsentService::RequestInfoUpdate(bool, std::function<void(std::optional<ConsentError>)> onUpdated) {
    const bool applies = Engine::Settings::Instance().Flag("ConsentApplies", !Engine::App::Instance().Headless());
    if (!applies) {
        status_ = ConsentStatus::NotRequired;
        canRequestAds_ = true;
        onUpdated(std::nullopt);
        return;
    }
    std::optional<ConsentError> error;
    const std::optional<bool> answer = StoredAnswer(error);
    // An unreadable record leaves status and permission at their earlier values.
    if (error) {
        onUpdated(error);
        return;
    }
    status_ = answer ? ConsentStatus::Obtained : ConsentStatus::Required;
    // Agreed gives Obtained with ads, declined gives Obtained without, and no answer gives
    // Required without.
    canRequestAds_ = answer.value_or(false);
    onUpdated(std::nullopt);
}

void DesktopConsentService::LoadForm(
    std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)> onLoaded) {
    if (!panel_) panel_ = dialogsLayer_.AddNew<ConsentPanel>().get();
    onLoaded(std::make_shared<PanelForm>(*panel_, *this), std::nullopt);
}

void DesktopConsentService::Answer(bool agreed) {
    status_ = ConsentStatus::Obtained;
    canRequestAds_ = agreed;
    nlohmann::ordered_json record;
    record["answer"] = agreed ? "agreed" : "declined";
    // The time is only written; StoredAnswer looks at "answer" alone.
    record["utc"] = Engine::IsoTime::Format(Engine::Clock::Instance().UtcNow());
    std::string error;
    if (!Engine::AtomicFile::Write(RecordPath(), record.dump(2) + "\n", error))
        Engine::Log::Error("The consent answer could not be kept (" + error + "); it holds for this run only");
}
