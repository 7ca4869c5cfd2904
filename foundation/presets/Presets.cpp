/*
 * Keeps the live tuning records by name and hands out references and pointers to them, so a later
 * Apply or Reset is seen by everyone holding a record. The first access fills the registry from
 * the preset file's content. Records are overwritten in place and nothing here erases them; as map
 * elements they also keep their address when further names are added.
 */
#include "foundation/presets/Presets.h"

#include "engine/core/Log.h"
#include "foundation/presets/PresetFile.h"

Presets::Registry& Presets::Records() {
    static Registry* registry = [] {
        auto* made = new Registry();
        // Calls Fill directly, because Apply goes through Records() and would re-enter this
        // initialiser before it has finished.
        Fill(*made, PresetFile::Resource().Values);
        return made;
    }();
    return *registry;
}

std::string Presets::ArrayEntryName(const std::string& name, std::size_t index) {
    return name + "[" + std::to_string(index) + "]";
}

void Presets::Apply(const PresetValues& values) { Fill(Records(), values); }

void Presets::Fill(Registry& registry, const PresetValues& values) {
    auto set = [](auto& records, const std::string& name, const auto& value) {
        // Creates the record on first use and reuses it afterwards, which keeps references held
        // elsewhere valid.
        auto& record = records[name];
        record.Name = name;
        record.Value = value;
    };
    for (auto& [name, value] : values.Ints) set(registry.ints, name, value);
    for (auto& [name, entries] : values.IntArrays) {
        // BaseGemValuesPreset gives size 4 and the integer records "BaseGemValuesPreset[0]" = 2 up
        // to "BaseGemValuesPreset[3]" = 20.
        registry.arraySizes[name] = entries.size();
        for (std::size_t i = 0; i < entries.size(); ++i)
            set(registry.ints, ArrayEntryName(name, i), entries[i]);
    }
    for (auto& [name, value] : values.Bools) set(registry.bools, name, value);
    for (auto& [name, value] : values.Floats) set(registry.floats, name, value);
    for (auto& [name, value] : values.Strs) set(registry.strs, name, value);
}

// Puts back the values the preset content gives; records under other names keep what they hold.
void Presets::Reset() { Apply(PresetFile::Resource().Values); }

template <typename Record>
Record& Presets::Find(std::map<std::string, Record>& records, const std::string& name,
                      const char* kind) {
    auto found = records.find(name);
    if (found != records.end()) return found->second;
    Engine::Log::Error(std::string("No ") + kind + " preset named \"" + name + "\"");
    // An unknown name still yields a usable record, with a zero, false or empty value. It stays
    // registered, so the error is logged only on the first lookup.
    auto& record = records[name];
    record.Name = name;
    return record;
}

PresetDataSO& Presets::Int(const std::string& name) {
    return Find(Records().ints, name, "integer");
}

PresetDataBoolSO& Presets::Bool(const std::string& name) {
    return Find(Records().bools, name, "boolean");
}

PresetDataFloatSO& Presets::Float(const std::string& name) {
    return Find(Records().floats, name, "float");
}

PresetDataStrSO& Presets::Str(const std::string& name) {
    return Find(Records().strs, name, "text");
}

std::vector<PresetDataSO*> Presets::IntArray(const std::string& name) {
    Registry& registry = Records();
    std::vector<PresetDataSO*> entries;
    auto size = registry.arraySizes.find(name);
    // An unknown array gives an empty list and, unlike Find, adds nothing, so each such request is
    // logged.
    if (size == registry.arraySizes.end()) {
        Engine::Log::Error("No integer array preset named \"" + name + "\"");
        return entries;
    }
    for (std::size_t i = 0; i < size->second; ++i)
        entries.push_back(&registry.ints[ArrayEntryName(name, i)]);
    return entries;
}
