/*
 * Turns the rows of the level table into scenes the engine can load by name. Registration walks
 * the table and hands the engine a small builder for each playable row. That builder finds its row
 * again by type and lets the switch on the board's kind choose the scene function. Written
 * divisions get a second entry, whose builder skips the switch.
 */
#include "scenes/level_scenes.h"

#include <string>

#include "arithmetic/level_catalogue.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "scenes/addition_columns.h"
#include "scenes/addition_scenes.h"
#include "scenes/comparison_scenes.h"
#include "scenes/multiplication_scenes.h"
#include "scenes/division_scenes.h"
#include "scenes/subtraction_scenes.h"
#include "shell/scene_names.h"

namespace sprout {

void BuildLevelScene(Engine& engine, const LevelRow& level) {
  switch (level.board.kind) {
    case BoardKind::Sum:
    case BoardKind::MissingAddend:
      return BuildAdditionLine(engine, level);
    case BoardKind::ColumnSum:
      return BuildColumnSum(engine, level);
    case BoardKind::Difference:
      return BuildDifferenceLine(engine, level);
    case BoardKind::ColumnDifference:
      return BuildColumnDifference(engine, level);
    case BoardKind::Comparison:
    case BoardKind::ComparisonWithSum:
      return BuildComparison(engine, level);
    case BoardKind::Product:
    case BoardKind::MissingFactor:
      return BuildProductLine(engine, level);
    case BoardKind::ColumnProduct:
      return BuildColumnProduct(engine, level);
    case BoardKind::LongProduct:
      return BuildLongProduct(engine, level);
    case BoardKind::Quotient:
      return BuildQuotientLine(engine, level);
    case BoardKind::ShortDivision:
    case BoardKind::LongDivision:
      // False asks for the layout other than the French one; the French one has its own scene name
      // and does not come through this switch.
      return BuildWrittenDivision(engine, level, false);
    // A row without a board builds nothing.
    case BoardKind::None:
      return;
  }
}

void RegisterLevelScenes() {
  for (const LevelRow& level : LevelCatalogue()) {
    if (!level.Playable()) continue;
    // The builders capture this copy of the type, not `level`, so they keep no reference to the
    // loop's row.
    const NumberGameType type = level.type;
    Engine::RegisterScene(AspectRatioSceneName::GetSceneName(EnumName(type)),
                          [type](Engine& e) { BuildLevelScene(e, LevelOf(type)); });
    // A written division also has its French layout, which the menu opens by inserting "_2".
    if (level.board.IsWrittenDivision())
      Engine::RegisterScene(AspectRatioSceneName::GetSceneName(EnumName(type) + "_2"),
                            [type](Engine& e) { BuildWrittenDivision(e, LevelOf(type), true); });
  }
}

}  // namespace sprout
