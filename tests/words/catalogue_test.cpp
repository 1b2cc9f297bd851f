#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/speech.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "words/catalogue_builder.h"
#include "words/catalogue_speech.h"
#include "words/english_letter.h"
#include "words/english_word.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

TEST(Catalogue, EveryLetterHasBothCasesInBothFormsAndAPicture) {
  Engine engine;
  EnglishLetters* letters = BuildEnglishLetters(engine, 60);
  ASSERT_EQ(letters->Letters.size(), 26u);
  for (char c = 'a'; c <= 'z'; ++c) {
    EnglishLetter* l = letters->GetLetter(c);
    ASSERT_TRUE(l) << c;
    EXPECT_EQ(l->gameObject().name, std::string(1, c));
    for (const auto& s : {l->Uppercase, l->UppercaseT, l->Lowercase, l->LowercaseT, l->Image})
      EXPECT_TRUE(s) << c;
    if (!l->Uppercase || !l->Lowercase) continue;
    EXPECT_EQ(l->Uppercase->name, std::string(1, static_cast<char>(c - 'a' + 'A')));
    EXPECT_EQ(l->Lowercase->name, std::string(1, c));
    // The two forms show the same letter: the tile form is a part of the written one.
    EXPECT_EQ(l->LowercaseT->texture, l->Lowercase->texture);
  }
  // A word strip from the real letters reads left to right without overlaps.
  Transform* strip = letters->ComposeWord("zebra", nullptr, Color::White(), 0, false, 0);
  ASSERT_EQ(strip->childCount(), 5);
  float edge = -1e9f;
  for (Transform* t : strip->children()) {
    const Rect b = t->gameObject().GetComponent<SpriteRenderer>()->bounds();
    EXPECT_NEAR(b.x, std::max(edge, b.x), 1e-4f);
    edge = b.x + b.width;
  }
}

TEST(Catalogue, WordListsComeFromTheFilesWithTheirPictures) {
  Engine engine;
  EnglishWords* words = BuildEnglishWords(engine, 40);
  EXPECT_EQ(words->Words1.size(), LoadWordLines(1).size());
  EXPECT_EQ(words->Words2.size(), LoadWordLines(2).size());
  for (const auto& w : words->Words1) {
    EXPECT_TRUE(w->image) << w->Word;
    EXPECT_EQ(w->gameObject().name, w->Word);
    EXPECT_EQ(w->gameObject().parent()->name, "Words1");
  }
  EXPECT_EQ(words->Words2.front()->gameObject().parent()->name, "Words2");
}

// The word tracer takes words of fewer than six letters, the word composition game fewer than
// eight: the second list has words of six and seven letters that only the latter offers.
TEST(Catalogue, ShorterWordsLeaveOutTheLongOnes) {
  Engine engine;
  EnglishWords* words = BuildEnglishWords(engine, 20);
  const auto traced = words->Shorter(true, 6);
  ASSERT_FALSE(traced.empty());
  for (EnglishWord* w : traced) EXPECT_LT(w->Word.size(), 6u) << w->Word;
  EXPECT_LT(traced.size(), words->Words2.size());
  EXPECT_EQ(words->Shorter(true, 8).size(), words->Words2.size());
  EXPECT_EQ(words->Shorter(false, 6).size(), words->Words1.size());
  // List order is kept.
  EXPECT_EQ(words->Shorter(false, 4).front(), words->Words1.front().get());
}

// Speech in a cache folder of its own, and a small catalogue that uses it.
class CatalogueSpeechTest : public testing::EngineTest {
 protected:
  fs::path folder =
      fs::temp_directory_path() / ("sprout-catalogue-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void TearDown() override { fs::remove_all(folder); }

  EnglishLetters* letters = nullptr;
  EnglishWords* words = nullptr;
  CatalogueSpeech* letterSpeech = nullptr;

  void Build(Speech& speech) {
    engine.BeginBuild();
    letters = BuildEnglishLetters(engine, {{'c', "\xF0\x9F\x90\xB1", "cat"}}, 20);
    words = BuildEnglishWords(engine, {{"cat", "\xF0\x9F\x90\xB1"}}, {}, 20);
    letterSpeech = letters->GetComponent<CatalogueSpeech>();
    letterSpeech->speech = &speech;
    words->GetComponent<CatalogueSpeech>()->speech = &speech;
    engine.EndBuild();
  }
};

TEST_F(CatalogueSpeechTest, ClipsArriveAfterTheFirstFrameAndAreShared) {
  Speech speech(folder.string());
  Build(speech);
  letterSpeech->clipsPerFrame = 1;
  EnglishLetter* c = letters->GetLetter('c');
  EnglishWord* cat = words->Words1.front();
  Frames(1);  // the first frame makes nothing
  EXPECT_FALSE(c->audioClip);
  EXPECT_FALSE(cat->sound);
  Frames(1);  // one new clip a frame for the letters: the name first
  ASSERT_TRUE(c->audioClip);
  EXPECT_EQ(c->audioClip->name, "c");
  EXPECT_FALSE(c->audioClip2);
  ASSERT_TRUE(cat->sound);  // the word list had its own frame budget
  Frames(1);
  ASSERT_TRUE(c->audioClip2);
  EXPECT_EQ(c->audioClip2->name, "cat");
  // One clip for the same text, whoever says it.
  EXPECT_EQ(c->audioClip2, cat->sound);
  EXPECT_EQ(speech.synthesised(), 2);
  EXPECT_TRUE(letterSpeech->pending.empty());
  EXPECT_FALSE(letterSpeech->enabled());
}

TEST_F(CatalogueSpeechTest, WithoutAVoiceTheCatalogueStaysSilentAndComplete) {
  SpeechVoice none;
  none.name = "zz-no-such-voice";
  Speech speech(folder.string(), none);
  Log::TakeRecent();
  Build(speech);
  Frames(4);
  EnglishLetter* c = letters->GetLetter('c');
  EXPECT_FALSE(c->audioClip);
  EXPECT_FALSE(c->audioClip2);
  EXPECT_FALSE(words->Words1.front()->sound);
  EXPECT_TRUE(c->Image);
  EXPECT_TRUE(letterSpeech->pending.empty());
  int speechLines = 0;
  for (const std::string& l : Log::TakeRecent())
    if (l.find("speech:") != std::string::npos) ++speechLines;
  EXPECT_EQ(speechLines, 1);
}

}  // namespace
}  // namespace sprout
