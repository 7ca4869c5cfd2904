#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace Engine {
class Text;
}

// A line of text with tappable links in it: plain words and links laid out in
// one row, each link marked with an id. A tap finds the link under the tap
// point; "PP" opens the privacy-policy page and "LA" the licence-agreement
// page on the maker's web site (the "WebSiteHost" setting); any other id
// opens nothing.
class SubTextLink : public Engine::Node {
public:
    // One piece of the line: `id` empty for plain text.
    struct Piece {
        std::string text;
        std::string id;
        float width;
    };
    SubTextLink(std::string name, std::vector<Piece> pieces, float fontSize);

    std::string PrivacyPolicyLink() const;
    std::string LicenseAgreementLink() const;

    bool TakesPointer() const override { return true; }
    void OnPointerUp(const Engine::PointerEvent& event, bool inside) override;
    // The tap at a canvas point: logs and opens the link there, if any.
    // Returns the address opened, or an empty text.
    std::string TapAt(Engine::Vec2 canvasPoint);

private:
    std::string AddressOf(const std::string& id) const;
    std::vector<Piece> pieces_;
    std::vector<Engine::Text*> texts_;
};
