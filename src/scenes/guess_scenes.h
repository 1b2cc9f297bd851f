// The guessing scenes: a prompt at the top, a row of pressable choices across the middle.
#pragma once

namespace sprout {

class Engine;

// A written word; its picture among others ("WordGuess").
void BuildWordGuess(Engine& engine);
// A picture and its spoken letter; the letter among others ("LetterGuess").
void BuildLetterGuess(Engine& engine);
// Counting pictures; their number among others ("NumberGuess").
void BuildNumberGuess(Engine& engine);

}  // namespace sprout
