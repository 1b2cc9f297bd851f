// The exercise controller of an arithmetic scene: builds the exercise list of its level once per
// scene visit, shows the exercises one after another in a shuffled order (walked cyclically,
// forward or back), writes every right answer into its slot and celebrates a solved exercise.
//
// A board has operand numbers (FixedNumber, below this object, listed by `index`), one slot
// manager whose slots are numbered 0, 1, ... in answering order, and usually a number rail. Each
// level is one generator; the addition, comparison and subtraction generators live in
// levels_addition.cpp, levels_comparison.cpp and levels_subtraction.cpp.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/next_previous.h"
#include "arithmetic/number_game_type.h"
#include "board/draggable_letters_slider.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/random.h"
#include "platform/sequence.h"
#include "platform/sprite.h"
#include "sound/fire_works.h"
#include "sound/sound_effects.h"

namespace sprout {

class DraggableLetter;

class LetterGameManager : public INextPrevious {
  SPROUT_COMPONENT(LetterGameManager)
 public:
  // Waits two frames, then shows the first exercise.
  Sequence Begin();
  // Stops the celebration, runs the level's generator (forward when `_next`) and rebuilds the rail.
  void GenerateNewGame(bool _next);
  // The next exercise of the list.
  void GoNext() override;
  // The previous exercise of the list.
  void GoPrevious() override;
  // Same as GenerateNewGame(true).
  void ResetGame();
  // Rebuilds the rail's tiles, when there is a rail.
  void InitialiseSlider();
  // Moves coupleIndex by `next`, wrapping around the list.
  void IncrementIndex();
  // After a right answer in slot `from`: writes it into the slot as the level wants.
  void LetterSlotsManager_OnActivateNextSlot(int from, int to, DraggableLetter* l);
  // The last slot was answered: calls OnGameComplete.
  void LetterSlotsManager_OnGameComplete(int index);
  // Freezes the rail, plays the fireworks for 10 s and the cheering after 0.1 s.
  void OnGameComplete();
  // Writes the number of exercises, then each one, to the log.
  void LogCouples();

  // --- Level generators (one per NumberGameType; multiplication and division come later) -----
  void Generate_Add_Levl1();
  void Generate_Add_Levl1b();
  void Generate_Add_Levl2();
  void Generate_Add_Levl2b();
  void Generate_Add_Levl3();
  void Generate_Add_Levl4();
  void Generate_Add_Levl5();
  void Generate_Add_Levl6();
  void Generate_Add_Levl7();
  void GenerateComp1();
  void GenerateComp2();
  void GenerateComp3();
  void GenerateComp4();
  void GenerateComp5();
  void Generate_Sub_Levl1();
  void Generate_Sub_Levl2();
  void Generate_Sub_Levl3();
  void Generate_Sub_Levl4();
  void Generate_Sub_Levl5();
  void Generate_Sub_Levl6();

  void Inspect(Inspector& in) override;

  Rng r;                                             // private generator, seeded at start
  Ref<DraggableLettersSlider> slider;                // the number rail, found in the scene
  NumberGameType Type = NumberGameType::Add_level1;  // the level of this scene
  Ref<LetterSlotsManager> letterSlotsManager;        // found in the scene
  std::vector<Ref<FixedNumber>> numbers;  // operand numbers below this object, by `index`
  Ref<SoundEffects> soundEffects;         // found in the scene
  Ref<FireWorks> fireWorks;               // found in the scene
  int next = 1;                           // direction of the last move: +1 or -1
  std::vector<couple> list;               // not used by any level
  bool coupleGenerated = false;           // the list of this visit is built
  std::vector<couple> couples;            // the exercise list, de-duplicated and shuffled
  int coupleIndex = 0;                    // position in `couples` of the exercise shown

 protected:
  void Start() override;
  void OnDisable() override;

  // --- Helpers of the generators -------------------------------------------------------------
  using CoupleFill = std::function<void(std::vector<couple>&)>;

  // The protocol of the list levels: sets the rail range; builds the list once per visit
  // (`fill` appends to an empty list, duplicates removed when asked, then shuffled); then
  // IncrementIndex. The current couple, or nothing when the list is empty.
  std::optional<couple> DrawFromList(int railStart, int railEnd, const CoupleFill& fill,
                                     bool removeDuplicates = true);
  // The same for a level that leaves the rail's range as it is.
  std::optional<couple> DrawFromList(const CoupleFill& fill, bool removeDuplicates = true);
  // Sets the rail's StartNumber and EndNumber, when there is a rail.
  void SetRailRange(int start, int end);
  // Integer in [a, b) from the private generator (a when b <= a).
  int R(int a, int b) { return r.Next(a, b); }
  // Integer in [a, b) from the shared source (a when b <= a).
  static int U(int a, int b);
  // Exchanges number1 and number2 of `c` when U[0, 100) > 50.
  static void MaybeSwitch(couple& c);
  // The counting picture of this exercise: U[0, count) of the scene's SpritesList, or null.
  std::shared_ptr<Sprite> ChoosePicture() const;
  // Operand k, or null when the board has none.
  FixedNumber* Number(int k) const;
  // Sets operand k's `number` (when present).
  void SetNumber(int k, int value);
  // Operands first .. first + columns - 1 show `value` digit by digit, units first, the last
  // column taking what is left; with `blankLeading` a column beyond the value's digits shows
  // nothing (a shorter bottom number of a column sum).
  void SetColumns(int first, int columns, int value, bool blankLeading);
  // Slots 0 .. columns - 1 expect `value` digit by digit, the last taking what is left.
  void SetSlotColumns(int columns, int value);
  // Sets operand k's `DrawSprites` (when present).
  void SetDrawSprites(int k, bool on);
  // Initializes every operand with `picture` (null: no counting pictures).
  void InitializeNumbers(const std::shared_ptr<Sprite>& picture);
  // Operand k's realNumber after Initialize (0 when absent).
  int Real(int k) const;
  // The slot manager's Initialise(true), when there is one.
  void InitialiseSlots();
  // Slot k (its list position equals its Index), or null.
  LetterSlot* Slot(int k) const;
  // Sets slot k's NumberValue (when present).
  void SetSlotValue(int k, int value);
  // Slot k's NumberValue (0 when absent).
  int SlotValue(int k) const;
  // Slot k's double box and this object's SingleDouble layout, both to `on`.
  void ActivateDouble(int k, bool on);

 private:
  // Runs the generator of Type.
  void Generate();
  // Operands 0 and 2 without pictures, 1 and 3 with, redrawn; the pictures of 3 and 1 mirrored.
  void ReinitialiseTwoColumnOperands();
  void CollectNumbers();

  Connection activateNextConnection_;
  Connection gameCompleteConnection_;
};

}  // namespace sprout
