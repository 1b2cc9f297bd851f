// The catalogue objects of a scene, made from the text files under assets/words/ (see
// word_lists.h): the letters with their sprites and pictures, the word lists with their
// pictures, and on each catalogue a CatalogueSpeech that gives them their clips after the
// scene's first frame.
#pragma once

#include <vector>

#include "words/word_lists.h"

namespace sprout {

class Engine;
class Transform;
class EnglishLetters;
class EnglishWords;

// An object "EnglishLetters" under `parent` (the scene's root when null) with one child per
// letter, named after it. Sprites are made at `pixelsPerUnit` texels a world unit.
EnglishLetters* BuildEnglishLetters(Engine& engine, const std::vector<LetterLine>& letters,
                                    float pixelsPerUnit, Transform* parent = nullptr);
// The same from assets/words/letters.txt.
EnglishLetters* BuildEnglishLetters(Engine& engine, float pixelsPerUnit,
                                    Transform* parent = nullptr);

// An object "EnglishWords" under `parent` with children "Words1" and "Words2", one object per
// word under them.
EnglishWords* BuildEnglishWords(Engine& engine, const std::vector<WordLine>& words1,
                                const std::vector<WordLine>& words2, float pixelsPerUnit,
                                Transform* parent = nullptr);
// The same from assets/words/words1.txt and words2.txt.
EnglishWords* BuildEnglishWords(Engine& engine, float pixelsPerUnit, Transform* parent = nullptr);

}  // namespace sprout
