#pragma once
// The cotton-candy level's choices of the current run and the lock flags of its nine item groups,
// all static: shared by everything in the process. The flags have a text form for the
// preferences ("Data1" to "Data9"): the indices of the true entries in ascending order, joined by
// ";". Nothing is really locked: the decoration menu only shows a badge on an item whose flag is
// false, and the defaults hold for every run (nothing loads or saves them).
#include <string>
#include <string_view>
#include <vector>

namespace Games::CottonCandyShop {

class GameData {
 public:
  // ---- the choices of the current run (0: nothing chosen; shapes are numbered from 1; flavour 4
  // is the magic one)
  inline static int SelectedShape = 0;
  inline static int SelectedStick = 0;
  inline static int SelectedFlavor = 0;

  // ---- lock flags per item group (true: unlocked); "Data1" ... "Data9" in this order
  static std::vector<bool> UnlockedPearls;
  static std::vector<bool> UnlockedFruitsCakes;
  static std::vector<bool> UnlockedHeartsFlowers;
  static std::vector<bool> UnlockedCottonBags;
  static std::vector<bool> UnlockedBows;
  static std::vector<bool> UnlockedToys;
  static std::vector<bool> UnlockedBackgrounds;
  static std::vector<bool> UnlockedSticks;
  static std::vector<bool> UnlockedFlavors;

  // The nine groups in key order ("Data1" first).
  static std::vector<std::vector<bool>*> Groups();

  // Loads every group from the preferences.
  static void Init();
  // For n = 1 to 9: merges the string preference "Data<n>" into its group.
  static void GetUnlocekedItems();
  // Merges a text form into the flags: an empty text changes nothing; each piece between ";" is a
  // decimal index (a piece that does not parse counts as 0); an index inside the array sets that
  // entry, one outside is ignored. Flags are only ever set.
  static void SetUnlockedFromString(std::vector<bool>& unlockedItems, std::string_view data);
  // The text form of the flags ("" when none is true).
  static std::string ToText(const std::vector<bool>& unlockedItems);
  // Writes the text form under "Data<dataNo>" at once.
  static void SaveUnlocekedItemsToPP(int dataNo, const std::vector<bool>& unlockedItems);

  // Kept for the scene's buttons; they do nothing.
  static void UnlockItem(int) {}
  static void IncrementButtonBackForwardClickedCount() {}
  static void IncrementButtonHomeClickedCount() {}
  static void IncrementButtonRestartClickedCount() {}
};

// A plain record of an item (nothing builds one).
struct GameItemData {
  std::string name;
  int stars = 0;
  bool unlocked = false;
  std::string code;
  GameItemData() = default;
  GameItemData(std::string name, int stars, std::string code)
      : name(std::move(name)), stars(stars), code(std::move(code)) {}
};

}  // namespace Games::CottonCandyShop
