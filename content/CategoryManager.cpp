/*
 * Works out from the category list and the player's record which categories can be played, are
 * used up, or open at the current level. UpdateCategoryPile stores the piles and the early offer
 * in members; GetActiveCategories and UnlockAvailableCategory read that stored state, so it has to
 * run before them and again after progress changes. IsOfferable decides whether a category may be
 * shown, and Remaining supplies its question count; both may load questions into the shared
 * QuestionCache on the way. Unlocks and resets change storage_.GameData first and are then saved
 * through storage_.
 */
#include "content/CategoryManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <unordered_set>

#include "content/AssetDownloadManager.h"
#include "content/CategoryInstall.h"
#include "content/EventSchedule.h"
#include "content/PlayedIdSet.h"
#include "content/QuestionCache.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/WaitFrames.h"
#include "engine/task/WaitSeconds.h"
#include "foundation/prefs/NativeData.h"
#include "foundation/session/Constants.h"
#include "foundation/save/StorageManager.h"
#include "foundation/util/RandomIndex.h"
#include "play/LevelManager.h"

namespace {
// A category with this many unasked questions or fewer is used up.
constexpr int CompletedAtOrBelow = 4;
// Hard mode offers a category only with this many hard questions left.
constexpr int HardModeMinimum = 6;
}  // namespace

// Only references are kept, so the three objects must outlive this manager.
CategoryManager::CategoryManager(AssetDownloadManager& content, StorageManager& storage, LevelManager& levels)
    : content_(content), storage_(storage), levels_(levels) {}

// Defined here because deleting played_ needs the full PlayedIdSet type, which the header only
// declares.
CategoryManager::~CategoryManager() = default;

// Compares the current text with the one the set was built from. The returned reference holds
// until a later call finds changed text and replaces the set, so take it anew after changing
// PlayedGameIds.
const PlayedIdSet& CategoryManager::PlayedIds() {
    static const std::string none;
    const std::string& text = storage_.GameData.PlayedGameIds ? *storage_.GameData.PlayedGameIds : none;
    if (!played_ || text != played_->Text()) played_ = std::make_unique<PlayedIdSet>(text);
    return *played_;
}

bool CategoryManager::IsOnDevice(const CategoryData& category) {
    // Questions in the cache were read from a valid file this run; otherwise
    // a file that reads and parses is loaded now. During a listed pass a
    // category without a folder has no file to look for.
    if (QuestionCache::Instance().Contains(category.Name)) return true;
    // A null contentFolders_ means that no pass is running, and the lookup then goes straight to
    // the file. Folders go by Key, whereas the cache goes by Name.
    if (contentFolders_ && !contentFolders_->count(category.Key)) return false;
    return QuestionCache::Instance().LoadLevelsFromJson(category);
}

class CategoryManager::ContentFolderListing {
public:
    // With the error code, a content folder that cannot be opened gives an empty set, and
    // categories not yet cached then count as absent. Keep one listing at a time: an inner one
    // would drop the outer one's set when it ends.
    explicit ContentFolderListing(CategoryManager& manager) : manager_(manager) {
        auto folders = std::make_unique<std::unordered_set<std::string>>();
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(Constants::CategoryRemoteAssetPath(), ec))
            folders->insert(entry.path().filename().string());
        manager_.contentFolders_ = std::move(folders);
    }
    // Dropping the set lets later lookups see folders that were added after the pass.
    ~ContentFolderListing() { manager_.contentFolders_.reset(); }
    ContentFolderListing(const ContentFolderListing&) = delete;
    ContentFolderListing& operator=(const ContentFolderListing&) = delete;

private:
    CategoryManager& manager_;
};

int CategoryManager::Remaining(const CategoryData& category, const PlayedIdSet& played) {
    if (!IsOnDevice(category)) return NotDownloadedPuzzleCount;
    return QuestionCache::Instance().PuzzleRemainCount(category.Name, played, false);
}

bool CategoryManager::IsOpen(const CategoryData& category) const {
    return storage_.GameData.IsCategoryIndexExists(category.Index);
}

bool CategoryManager::IsReleased(const CategoryData& category) const {
    if (!category.Release) return true;
    // A Release category whose date cannot be read has no Monday and stays unreleased. The exact
    // moment of the Monday itself does not count as released yet.
    const auto monday = GetMonday(category.SpecificDateRun);
    return monday && EventSchedule::EventClockNow() > *monday;
}

bool CategoryManager::IsOfferable(const CategoryData& category) {
    if (!IsReleased(category)) return false;
    // Cheapest first: the loaded questions, the setting, then the resources folder.
    return IsOnDevice(category) || CategoryInstall::HasStorageHost() || CategoryInstall::HasBuiltInArchive(category);
}

// Changes the record in memory only; the caller has to save it.
void CategoryManager::Open(const CategoryData& category) {
    storage_.GameData.AddAvailableCategoryIndexes(category.Index);
}

std::unordered_set<int> CategoryManager::OpenIndexSet() const {
    // Parts that are not whole numbers match no category, as in IsOpen.
    std::unordered_set<int> open;
    const std::string& text = storage_.GameData.CategoryIndexes ? *storage_.GameData.CategoryIndexes : std::string();
    for (size_t start = 0; start < text.size();) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        int value = 0;
        const auto parsed = std::from_chars(text.data() + start, text.data() + comma, value);
        // A part counts only if the number uses it up completely: "3,,7x,12" gives 3 and 12. A
        // value too large for int sets parsed.ec and is dropped as well.
        if (comma > start && parsed.ec == std::errc() && parsed.ptr == text.data() + comma) open.insert(value);
        start = comma + 1;
    }
    return open;
}

void CategoryManager::OpenInPass(const CategoryData& category, std::unordered_set<int>& open) {
    // The insert tells whether the index is new, so the record gets it at most once in a pass.
    // Saving is left to the caller.
    if (open.insert(category.Index).second) storage_.GameData.AppendCategoryIndex(category.Index);
}

// Unlocks share this one key, so when several categories open in one pass they all write to the
// same place.
void CategoryManager::RememberNewUnlock(const CategoryData& category) {
    NativeData::Instance().SetKey(PrefKeys::NEW_UNLOCK_CATEGORY, category.Name);
}

Engine::Task CategoryManager::ResetCategories() {
    std::unordered_set<int> open = OpenIndexSet();
    for (const CategoryData& category : content_.Categories())
        if (category.UnlockLevel == 0) OpenInPass(category, open);
    // Categories opened earlier stay open, as this method only adds indexes. It saves even if
    // nothing was added.
    storage_.SaveData();
    co_await Engine::NextFrame();
}

Engine::Task CategoryManager::LoadAllCategoryJSON() {
    for (const CategoryData& category : content_.Categories()) QuestionCache::Instance().LoadLevelsFromJson(category);
    UpdateCategoryPile();
    co_await Engine::NextFrame();
}

void CategoryManager::UpdateCategoryPile() {
    _activeCategoryPile.clear();
    _completedCategoryPile.clear();
    NativeData& prefs = NativeData::Instance();
    const PlayedIdSet& played = PlayedIds();
    std::unordered_set<int> openIndexes = OpenIndexSet();
    const ContentFolderListing listing(*this);

    for (const CategoryData& category : content_.Categories()) {
        // Content that cannot be had, or a release still to come, is in
        // neither pile: it is not rolled and cannot be played.
        if (category.ViewDisabled || !IsOfferable(category)) continue;
        const int remaining = Remaining(category, played);
        // With 5 questions left an open category is active and a closed one is in neither pile.
        // With 4 left it goes to the completed pile, open or not.
        if (remaining > CompletedAtOrBelow && openIndexes.count(category.Index)) {
            CategoryData active = category;
            active.RemainingPuzzleCount = remaining;
            _activeCategoryPile.push_back(std::move(active));
            if (prefs.HasKey(category.Name)) prefs.DeleteKey(category.Name);
        } else if (remaining <= CompletedAtOrBelow) {
            _completedCategoryPile.push_back(category);
            // The flag makes each completion reported once, and again only
            // after a reset has made the category active.
            if (!prefs.HasKey(category.Name)) {
                prefs.SetKey(category.Name, true);
                if (OnCategoryCompleted) OnCategoryCompleted(category.Name);
            }
        }
    }

    const int level = storage_.GameData.Level;
    _avalableToUnlockCategory.reset();
    bool openedAny = false;
    for (const CategoryData& category : content_.Categories()) {
        if (category.ViewDisabled || !IsOfferable(category)) continue;
        const bool open = openIndexes.count(category.Index) > 0;
        // The first match in list order becomes the offer. With AvailableLevel 10 and UnlockLevel
        // 20, levels 10 to 19 qualify; at 20 the level opens the category itself.
        if (!_avalableToUnlockCategory && !open && level >= category.AvailableLevel && level < category.UnlockLevel &&
            !category.WeekEndEvent)
            _avalableToUnlockCategory = category;
        // UnlockLevel 0 is excluded because ResetCategories opens those categories. Pass rewards
        // and weekend events do not open by level.
        if (category.UnlockLevel > 0 && !open && level >= category.UnlockLevel && !category.PassReward &&
            !category.WeekEndEvent) {
            RememberNewUnlock(category);
            // Updates the set along with the record, so the same index met again later in this
            // loop counts as open.
            OpenInPass(category, openIndexes);
            openedAny = true;
            CategoryData active = category;
            active.RemainingPuzzleCount = NotDownloadedPuzzleCount;
            _activeCategoryPile.push_back(std::move(active));
            if (OnCategoryUnlockedByLevel) OnCategoryUnlockedByLevel();
        }
    }
    // One save covers every category opened in this pass.
    if (openedAny) storage_.SaveData();
}

std::vector<CategoryData> CategoryManager::GetAvailableCategories() {
    std::vector<CategoryData> pool;
    const PlayedIdSet& played = PlayedIds();
    const std::unordered_set<int> openIndexes = OpenIndexSet();
    const ContentFolderListing listing(*this);
    for (const CategoryData& category : content_.Categories()) {
        if (category.ViewDisabled || !IsOfferable(category)) continue;
        const int remaining = Remaining(category, played);
        // The same limit as CompletedAtOrBelow, seen from the other side: 4 left is used up, 5 is
        // enough.
        if (remaining < 5) continue;
        // Closed categories are listed too, except pass rewards and weekend events, which must be
        // open first.
        if (!openIndexes.count(category.Index) && (category.PassReward || category.WeekEndEvent)) continue;
        pool.push_back(category);
    }
    const Time now = EventSchedule::EventClockNow();
    for (const CategoryData& category : content_.Categories()) {
        if (!category.Release) continue;
        const auto monday = GetMonday(category.SpecificDateRun);
        if (!monday || !(now > *monday) || openIndexes.count(category.Index) || !IsOfferable(category)) continue;
        if (IsOnDevice(category) && Remaining(category, played) < 5) continue;
        pool.push_back(category);
    }
    return pool;
}

std::vector<CategoryData> CategoryManager::GetActiveCategories(bool hardmode) {
    // Returns a copy of the pile as last built, with the counts of that moment. Hard mode counts
    // again, against the current played ids.
    if (!hardmode) return _activeCategoryPile;
    std::vector<CategoryData> hard;
    const PlayedIdSet& played = PlayedIds();
    for (const CategoryData& category : _activeCategoryPile)
        if (QuestionCache::Instance().PuzzleRemainCount(category.Name, played, true) >= HardModeMinimum)
            hard.push_back(category);
    return hard;
}

std::vector<CategoryData> CategoryManager::GetRandomActiveCategories(const std::vector<CategoryData>& categoryList,
                                                                     int count, const CategoryData* skipCat) {
    std::vector<CategoryData> copy = categoryList;
    std::vector<CategoryData> result;
    const std::string passCategory = NativeData::Instance().GetKey<std::string>(PrefKeys::PASS_CATEGORY_UNLOCKED,
                                                                                std::string());
    if (!passCategory.empty()) {
        auto won = std::find_if(copy.begin(), copy.end(), [&](const CategoryData& c) { return c.Name == passCategory; });
        if (won != copy.end()) {
            // Copied before the erase, which invalidates the iterator. Taking it out of the copy
            // keeps it from being drawn a second time.
            result.push_back(*won);
            copy.erase(won);
        }
    }
    // A null skipCat leaves nothing out. The match is by Index, so the caller may pass a separate
    // copy of the category.
    if (skipCat) {
        auto skipped =
            std::find_if(copy.begin(), copy.end(), [&](const CategoryData& c) { return c.Index == skipCat->Index; });
        if (skipped != copy.end()) copy.erase(skipped);
    }
    const std::vector<int> order = Shuffle(static_cast<int>(copy.size()));
    // Positions before the result's size are passed over, as with a full
    // list; with too few categories the draw simply ends with the list.
    for (size_t i = result.size(); i < static_cast<size_t>(std::max(count, 0)) && i < order.size(); ++i)
        result.push_back(copy[order[i]]);
    return result;
}

void CategoryManager::UnlockAvailableCategory() {
    if (!_avalableToUnlockCategory) return;
    RememberNewUnlock(*_avalableToUnlockCategory);
    Open(*_avalableToUnlockCategory);
    storage_.SaveData();
    // Cleared last, since the steps above still read the offer. The piles are not rebuilt here;
    // the category joins the active pile at the next UpdateCategoryPile.
    _avalableToUnlockCategory.reset();
}

void CategoryManager::UnlockCategory(const CategoryData& data) {
    // Going through the offer also clears it, so an opened category does not stay on offer. The
    // return matters because data may refer to the offer itself, which is gone after the call.
    if (_avalableToUnlockCategory && _avalableToUnlockCategory->Index == data.Index) {
        UnlockAvailableCategory();
        return;
    }
    RememberNewUnlock(data);
    Open(data);
    storage_.SaveData();
}

void CategoryManager::ResetCompletedCategory(const CategoryData& category) {
    const std::vector<std::string> ids = QuestionCache::Instance().GetAllLevelIds(category);
    const std::unordered_set<std::string> categoryIds(ids.begin(), ids.end());
    // value_or returns a copy, which this reference keeps alive, so the assignment to
    // PlayedGameIds below does not disturb the text being read.
    const std::string& played = storage_.GameData.PlayedGameIds.value_or(std::string());
    // Every played id of this category goes, whole ids only; the others
    // keep their order.
    std::string kept;
    kept.reserve(played.size());
    size_t start = 0;
    while (start <= played.size() && !played.empty()) {
        size_t comma = played.find(',', start);
        if (comma == std::string::npos) comma = played.size();
        const std::string id = played.substr(start, comma - start);
        // With category ids a1 and a3, the text "a1,b2,a3,a11" becomes "b2,a11". Empty parts
        // between commas are dropped too.
        if (!id.empty() && !categoryIds.count(id)) {
            if (!kept.empty()) kept += ',';
            kept += id;
        }
        start = comma + 1;
    }
    // The changed text makes PlayedIds build a new set on its next call. The next
    // UpdateCategoryPile can then count the category as active and remove its completion flag.
    storage_.GameData.PlayedGameIds = kept;
    // The counters live in the preference store under the category's Key.
    CategoryData counters = category;
    counters.StarsCount(0);
    counters.ChestCount(0);
    // The stars and chests are stored already; the played list must be too,
    // or a quit before the next save would bring the old progress back.
    storage_.SaveData();
}

std::optional<CategoryManager::Time> CategoryManager::GetMonday(const std::string& SpecificDateRun) {
    return EventSchedule::NearestMonday(SpecificDateRun);
}

std::vector<int> CategoryManager::Shuffle(int count) {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(i);
    std::vector<int> result;
    result.reserve(numbers.size());
    for (int i = 0; i < count; ++i) {
        // Draws without putting back, so the upper bound shrinks with the list. For count 3, draws
        // of 1, 1 and 0 take 1 from {0,1,2}, 2 from {0,2} and then 0, giving 1, 2, 0. A count of 0
        // or less skips the loop and gives an empty order.
        const int at = RandomIndex::Between(0, static_cast<int>(numbers.size()) - 1);
        result.push_back(numbers[at]);
        numbers.erase(numbers.begin() + at);
    }
    return result;
}
