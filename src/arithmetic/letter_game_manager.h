// The exercise controller of an arithmetic scene: builds the exercise list of its level once per
// scene visit, shows the exercises one after another in a shuffled order (walked cyclically,
// forward or back), writes every right answer into its slot and celebrates a solved exercise.
//
// A board has operand numbers (FixedNumber, below this object, listed by `index`), one slot
// manager whose slots are numbered 0, 1, ... in answering order, and usually a number rail. Each
// level is a row of the level table (level_catalogue.h): its generator, its answer rule, its
// board's shape and rail range. The addition, comparison and subtraction generators live in
// levels_addition.cpp, levels_comparison.cpp and levels_subtraction.cpp, the division ones in
// levels_division.cpp.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "arithmetic/board_roles.h"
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
  void Generate_Mult_Level1();
  void Generate_Mult_Level2();
  void Generate_Mult_Level3();
  void Generate_Mult_Level4();
  void Generate_Mult_Level5();
  void Generate_Mult_Level6();
  void Generate_Mult_Level7();
  void Generate_Div_Level1();
  void Generate_Div_Level2();
  void Generate_Div_Level3();
  void Generate_Div_Level4();
  void Generate_Div_Level5();
  void Generate_Div_Level6();
  void Generate_Div_Level7();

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

  // The protocol of the list levels: builds the list once per visit (`fill` appends to an empty
  // list, duplicates removed when asked, then shuffled); then IncrementIndex. The current
  // couple, or nothing when the list is empty. (The rail's range is set from the level's row
  // before its generator runs.)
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

  // The shape of this level's board (from the level table).
  const BoardShape& Board() const;
  // The operand in `role`, or null when the board has none.
  FixedNumber* Number(OperandRole role) const;
  // Sets the `number` of the operand in `role` (when present).
  void SetNumber(OperandRole role, int value);
  // The operands of `row` show `value` digit by digit, units first, the leftmost column taking
  // what is left; with `blankLeading` a column beyond the value's digits shows nothing (a
  // shorter lower number of a column sum).
  void SetRow(Row row, int value, bool blankLeading);
  // The answer slots expect `value` digit by digit, units first, the last taking what is left.
  void SetAnswers(int value);
  // Sets the `DrawSprites` of the operand in `role` (when present).
  void SetDrawSprites(OperandRole role, bool on);
  // Initializes every operand with `picture` (null: no counting pictures).
  void InitializeNumbers(const std::shared_ptr<Sprite>& picture);
  // The realNumber of the operand in `role` after Initialize (0 when absent).
  int Real(OperandRole role) const;
  // The slot manager's Initialise(true), when there is one.
  void InitialiseSlots();
  // The slot that answers `place` (units: the only slot of a one-answer board), or null.
  LetterSlot* Answer(Place place) const;
  // Sets the NumberValue of the slot of `place` (when present).
  void SetAnswer(Place place, int value);
  // The NumberValue of the slot of `place` (0 when absent).
  int Expected(Place place) const;
  // Every answer slot of a column sum expects its column's digits of the first `addends` rows
  // plus the carry of the column to its right.
  void SetColumnSums(int addends);
  // The double box of the slot of `place` and this object's SingleDouble layout, both to `on`.
  void ActivateDouble(Place place, bool on);
  // A one-line exercise: the two numbers of the line, then the slots, which expect `answer`.
  void SetLine(int first, int second, int answer);
  // Operand k (in list order) shows digits[k]; every operand is initialised.
  void SetDigits(std::initializer_list<int> digits);
  // The NumberValue of slot k (when present), and its value (0 when absent).
  void SetSlotValue(int k, int value);
  int SlotValue(int k) const;
  // Shows or hides slot k (when present).
  void ShowSlot(int k, bool shown);
  // The step handler on this object of the class named `name`, or null.
  class MathHandler* StepHandler(std::string_view name) const;
  // "dividend ÷ divisor = [quotient]" on a line board.
  void QuotientLine(int dividend, int divisor, int quotient);
  // A written division: the board at the origin, the next exercise of the list (built by `fill`),
  // fresh slots, and the exercise handed to the board's step handler of class `handler`.
  void WrittenDivision(const CoupleFill& fill, std::string_view handler);

 private:
  // Runs the generator of Type.
  void Generate();
  // The units of both addends without pictures, their tens with, redrawn; the pictures of the
  // bottom and then the top tens mirrored.
  void ReinitialiseTwoColumnOperands();
  // Operand k in list order, or null.
  FixedNumber* NumberAt(int k) const;
  // Slot k (its list position equals its Index), or null.
  LetterSlot* SlotAt(int k) const;
  void CollectNumbers();

  Connection activateNextConnection_;
  Connection gameCompleteConnection_;
};

}  // namespace sprout
