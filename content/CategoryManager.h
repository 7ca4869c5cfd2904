#pragma once
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "bingo/BingoCellData.h"
#include "content/CategoryData.h"

namespace Engine {
class Task;
}

class AssetDownloadManager;
class LevelManager;
class PlayedIdSet;
class StorageManager;

// Turns the category list and the player's progress into what the screens
// offer: the active pile (open categories with questions left), the completed
// pile, the category offered for early unlocking, the categories that open
// by themselves as the player's level rises, the browsable pool, the rolled
// choices, and this weekend's event category.
class CategoryManager {
public:
    using Time = std::chrono::system_clock::time_point;

    // Questions a category counts when its content is not on the device yet.
    static constexpr int NotDownloadedPuzzleCount = 200;

    CategoryManager(AssetDownloadManager& content, StorageManager& storage, LevelManager& levels);
    ~CategoryManager();
    CategoryManager(const CategoryManager&) = delete;
    CategoryManager& operator=(const CategoryManager&) = delete;

    // Opens every category whose UnlockLevel is 0, saves, yields a frame.
    Engine::Task ResetCategories();
    // Loads every category's questions and builds the piles, yields a frame.
    Engine::Task LoadAllCategoryJSON();
    // Keeps, ends or chooses the weekend event, yields a frame.
    Engine::Task LoadEventIfAvailable();

    // Rebuilds both piles and opens the categories the player's level has
    // reached; also chooses the category offered for early unlocking.
    void UpdateCategoryPile();
    // The categories the category screen lets the player browse.
    std::vector<CategoryData> GetAvailableCategories();
    // The active pile, or in hard mode the part of it with at least six
    // unasked questions of intensity 3 and above.
    std::vector<CategoryData> GetActiveCategories(bool hardmode);
    // Up to `count` categories drawn at random from `categoryList`, the one
    // just won on the pass first and `skipCat` left out. With fewer than
    // `count` candidates, all of them are returned (shuffled).
    std::vector<CategoryData> GetRandomActiveCategories(const std::vector<CategoryData>& categoryList, int count,
                                                        const CategoryData* skipCat);
    // Opens the offered category and clears the offer.
    void UnlockAvailableCategory();
    // Opens the given category (through the offer when it is the offered one).
    void UnlockCategory(const CategoryData& data);
    // Makes a used-up category playable again: its played ids, stars and
    // chests are cleared and the record is saved at once.
    void ResetCompletedCategory(const CategoryData& category);

    // The Monday nearest to a "dd/MM/yyyy" date; none when it is not one.
    static std::optional<Time> GetMonday(const std::string& SpecificDateRun);
    // A random permutation of 0..count-1.
    static std::vector<int> Shuffle(int count);

    // --- the daily bingo board (CategoryManagerBingo.cpp) ---
    // Makes a new board from the active pile, stores and installs it; with
    // too few playable questions there is no board and nothing is stored.
    void CreateBingoBoard();
    // Rebuilds BingoArray from the stored board text; a damaged text is
    // logged and replaced by a new board.
    void LoadBingoBoard();
    // After a finished ordinary level: fills the chosen or the first open
    // cell of `categoryData`, checks for a full line and stores the board.
    void UpdateBingoBoard(const CategoryData& categoryData);
    // Writes BingoArray to the stored board text.
    void SaveBingoBoard();
    // True when a line is full; `arr` then holds its five cell numbers.
    bool IsItBingo(std::array<int, 5>& arr) const;
    // The board, 5 rows of 5 cells; empty when there is none.
    BingoBoard BingoArray;

    const std::optional<CategoryData>& AvailableToUnlockCatgory() const { return _avalableToUnlockCategory; }
    const std::vector<CategoryData>& CompletedCategories() const { return _completedCategoryPile; }

    // Told when a category is used up for the first time since it was last
    // active (its Name), and when the player's level opens a category; the
    // start-up connects these to the analytics catalogue.
    std::function<void(const std::string& name)> OnCategoryCompleted;
    // Told when a finished level completes a line of the bingo board.
    std::function<void()> OnBingoCompleted;
    std::function<void()> OnCategoryUnlockedByLevel;

private:
    // Unasked normal questions of a category; 200 when its questions are not
    // on the device (so it stays playable and is fetched when played).
    int Remaining(const CategoryData& category, const PlayedIdSet& played);
    // Whether the category's questions are on the device (and loaded).
    bool IsOnDevice(const CategoryData& category);
    // Lists the content folder for one pass over the whole list (the names
    // of the category folders present), so categories without a folder are
    // known to be absent without a file lookup each; ends with the scope.
    class ContentFolderListing;
    // The played-id set of PlayedGameIds, rebuilt only when the text changed.
    const PlayedIdSet& PlayedIds();
    bool IsOpen(const CategoryData& category) const;
    // Whether a Release category's release moment (its release Monday,
    // midnight on the event clock) has passed; true for every other category.
    bool IsReleased(const CategoryData& category) const;
    // Whether the category may be offered, rolled or sold at all: released,
    // and its content on the device or installable (built in, or a storage
    // host to fetch it from).
    bool IsOfferable(const CategoryData& category);
    void Open(const CategoryData& category);
    // The open category indexes of the player record as a set, made once for
    // a pass over the whole list so the pass stays linear in its length.
    std::unordered_set<int> OpenIndexSet() const;
    // Opens a category during such a pass, keeping `open` in step.
    void OpenInPass(const CategoryData& category, std::unordered_set<int>& open);
    void RememberNewUnlock(const CategoryData& category);

    // The event date: the event clock, or in DEBUG the stored test date.
    Time EventNow() const;
    // Midweek: a played release event opens for good, then the event ends.
    void EndEvent();
    // Friday to Monday: keeps the stored event or chooses this weekend's.
    void KeepOrChooseEvent(Time now);

    AssetDownloadManager& content_;
    StorageManager& storage_;
    LevelManager& levels_;

    std::vector<CategoryData> _activeCategoryPile;
    std::vector<CategoryData> _completedCategoryPile;
    std::optional<CategoryData> _avalableToUnlockCategory;

    std::unique_ptr<PlayedIdSet> played_;
    // The category folders present, while a pass has them listed.
    std::unique_ptr<std::unordered_set<std::string>> contentFolders_;
};
