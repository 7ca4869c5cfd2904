#pragma once
#include <map>
#include <string>

#include "foundation/prefs/PrefKeys.h"
#include "foundation/prefs/PrefValueText.h"

namespace Engine {
class PreferenceStore;
}

// The game's typed key-value store for small settings and flags outside the
// player record. Every value is stored as text in the engine's preference
// store; a PrefKeys member is stored under PrefixString + base name +
// SuffixString, an id-suffixed value under that key, "_" and the id, and a
// plain text key unchanged. Reads of text that does not convert to the asked
// type raise PrefConversionError to the caller.
class NativeData {
public:
    static inline const std::string PrefixString = "qvx_trivia_";
    static inline const std::string SuffixString = "1";

    // The single shared instance over the engine's process-wide store,
    // created on first request (purging the store when the game preset's
    // PURGE_GAME_DATA is set) and never destroyed.
    static NativeData& Instance();

    // An instance over a given store; `purgeStore` erases every key of it
    // first, as the shared instance does under PURGE_GAME_DATA.
    NativeData(Engine::PreferenceStore& store, bool purgeStore);

    NativeData(const NativeData&) = delete;
    NativeData& operator=(const NativeData&) = delete;

    bool HasKey(PrefKeys key) const;
    bool HasKey(const std::string& key) const;

    template <typename T>
    void SetKey(PrefKeys key, T value) {
        WriteText(StoredKey(key), PrefValueText::ToText(value));
    }
    template <typename T>
    void SetKey(const std::string& key, T value) {
        WriteText(key, PrefValueText::ToText(value));
    }
    template <typename T>
    void SetKey(PrefKeys key, const std::string& id, T value) {
        WriteText(StoredKey(key, id), PrefValueText::ToText(value));
    }

    // Reads without a default: absent keys read as empty text.
    template <typename T>
    T GetKey(PrefKeys key) const {
        return PrefValueText::FromText<T>(ReadText(StoredKey(key)));
    }
    template <typename T>
    T GetKey(const std::string& key) const {
        return PrefValueText::FromText<T>(ReadText(key));
    }

    // Reads with a default: absent keys give the default unchanged.
    template <typename T>
    T GetKey(PrefKeys key, T defaultValue) const {
        return ReadOrDefault(StoredKey(key), std::move(defaultValue));
    }
    template <typename T>
    T GetKey(const std::string& key, T defaultValue) const {
        return ReadOrDefault(key, std::move(defaultValue));
    }
    template <typename T>
    T GetKey(PrefKeys key, const std::string& id, T defaultValue) const {
        return ReadOrDefault(StoredKey(key, id), std::move(defaultValue));
    }

    void DeleteKey(PrefKeys key);
    void DeleteKey(const std::string& key);

    // The stored key of every member, filled when the instance is created.
    const std::map<PrefKeys, std::string>& PrefDic() const { return prefDic; }

    // The stored key of a member, and of a member with an object id.
    const std::string& StoredKey(PrefKeys key) const;
    std::string StoredKey(PrefKeys key, const std::string& id) const;

private:
    template <typename T>
    T ReadOrDefault(const std::string& storedKey, T defaultValue) const {
        std::string text;
        if (!TryReadText(storedKey, text)) return defaultValue;
        return PrefValueText::FromText<T>(text);
    }

    std::string ReadText(const std::string& storedKey) const;
    bool TryReadText(const std::string& storedKey, std::string& text) const;
    void WriteText(const std::string& storedKey, const std::string& text);

    Engine::PreferenceStore& store;
    std::map<PrefKeys, std::string> prefDic;
};
