/*
 * Compares the record's text with the last one parsed; the reference handed out ends with the next
 * rebuild.
 */
#include "play/PlayedIdsOfMode.h"

#include "foundation/save/GameData.h"

const PlayedIdSet& PlayedIdsOfMode::Of(const GameData& record) {
    const auto& field = mode_ == GameType::EVENT ? record.EventGameIds : record.PlayedGameIds;
    const std::string& text = field ? *field : std::string();
    // The null test covers a first call with an empty record, whose text equals the initial text_.
    if (!set_ || text != text_) {
        text_ = text;
        set_ = std::make_unique<PlayedIdSet>(text_);
    }
    return *set_;
}
