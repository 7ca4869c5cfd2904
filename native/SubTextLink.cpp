/*
 * Lays out a row of text pieces, some of them links, and opens the page of the link that is
 * tapped. The constructor makes one text node per piece, and a release inside the row is matched
 * against those nodes to find the link id, its address and then the browser.
 */
#include "native/SubTextLink.h"

#include "engine/files/Settings.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Text.h"
#include "foundation/log/Debug.h"
#include "engine/system/SystemBrowser.h"
#include "shell/Style.h"

SubTextLink::SubTextLink(std::string name, std::vector<Piece> pieces, float fontSize)
    : Node(std::move(name)), pieces_(std::move(pieces)) {
    float total = 0;
    for (const auto& piece : pieces_) total += piece.width;
    sizeDelta = {total, fontSize * 1.6f};
    // The row is centred on the node: widths 300, 70 and 340 make 710, so it starts at -355 and
    // the pieces are centred at -205, -20 and 185.
    float left = -total / 2;
    for (const auto& piece : pieces_) {
        auto text = AddNew<Engine::Text>(piece.id.empty() ? "Text" : piece.id, piece.text, fontSize, !piece.id.empty());
        text->sizeDelta = {piece.width, fontSize * 1.6f};
        text->anchoredPosition = {left + piece.width / 2, 0};
        text->wrap = false;
        text->color = piece.id.empty() ? Style::TextDark : Style::Link;
        // Kept in step with pieces_, since TapAt uses one index for both lists.
        texts_.push_back(text.get());
        left += piece.width;
    }
}

std::string SubTextLink::PrivacyPolicyLink() const {
    return Engine::Settings::Instance().Text("WebSiteHost") + "/privacy_policy.php";
}

std::string SubTextLink::LicenseAgreementLink() const {
    return Engine::Settings::Instance().Text("WebSiteHost") + "/license-agreement.php";
}

std::string SubTextLink::AddressOf(const std::string& id) const {
    if (id == "PP") return PrivacyPolicyLink();
    if (id == "LA") return LicenseAgreementLink();
    // An unknown id has no address, and TapAt then opens nothing.
    return "";
}

void SubTextLink::OnPointerUp(const Engine::PointerEvent& event, bool inside) {
    if (inside) TapAt(event.position);
}

std::string SubTextLink::TapAt(Engine::Vec2 canvasPoint) {
    int linkIndex = -1;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].id.empty()) continue;
        // Counts only the pieces that are links, so the third piece after a separator is link 1.
        // The number is used just for the log.
        ++linkIndex;
        if (!texts_[i]->ContainsCanvasPoint(canvasPoint)) continue;
        const std::string address = AddressOf(pieces_[i].id);
        Debug::Log("URL clicked: linkInfo[" + std::to_string(linkIndex) + "].id=" + pieces_[i].id +
                   "   ==>   url=" + address);
        if (address.empty()) return "";
        // The address is returned only if the browser took it; a miss, an unknown id and a failed
        // opening all give an empty text.
        return Engine::SystemBrowser::Open(address) ? address : "";
    }
    return "";
}
