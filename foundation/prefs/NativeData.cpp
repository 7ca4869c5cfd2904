/*
 * Maps preference keys to stored text keys and moves plain text to and from the engine's store;
 * the typed templates in the header convert values around these calls. The key table is built once
 * in the constructor and only read afterwards.
 */
#include "foundation/prefs/NativeData.h"

#include "engine/storage/PreferenceStore.h"
#include "foundation/presets/GamePreset.h"

NativeData& NativeData::Instance() {
    // Reading the purge switch goes through GamePreset::Instance(), so the first request here also
    // creates the game preset if none is registered yet.
    static NativeData* instance =
        new NativeData(Engine::PreferenceStore::Shared(), GamePreset::Instance().PURGE_GAME_DATA);
    return *instance;
}

NativeData::NativeData(Engine::PreferenceStore& store, bool purgeStore) : store(store) {
    // PLAY_SOUND, for example, becomes "qvx_trivia_play_sound1", and with the id "7" the key is
    // "qvx_trivia_play_sound1_7".
    for (PrefKeys key : AllPrefKeys())
        prefDic.emplace(key, PrefixString + std::string(PrefKeyBaseName(key)) + SuffixString);
    if (purgeStore) store.DeleteAll();
}

const std::string& NativeData::StoredKey(PrefKeys key) const { return prefDic.at(key); }

std::string NativeData::StoredKey(PrefKeys key, const std::string& id) const {
    return StoredKey(key) + "_" + id;
}

bool NativeData::HasKey(PrefKeys key) const { return store.Has(StoredKey(key)); }

bool NativeData::HasKey(const std::string& key) const { return store.Has(key); }

void NativeData::DeleteKey(PrefKeys key) { store.Delete(StoredKey(key)); }

void NativeData::DeleteKey(const std::string& key) { store.Delete(key); }

std::string NativeData::ReadText(const std::string& storedKey) const {
    return store.Get(storedKey).value_or(std::string());
}

// Leaves `text` untouched when the key is absent, so ReadOrDefault can tell an absent key from one
// stored with empty text.
bool NativeData::TryReadText(const std::string& storedKey, std::string& text) const {
    auto value = store.Get(storedKey);
    if (!value) return false;
    text = std::move(*value);
    return true;
}

void NativeData::WriteText(const std::string& storedKey, const std::string& text) {
    // The store logs its own failures; from the game's side a write never fails.
    store.Set(storedKey, text);
}
